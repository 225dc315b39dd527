// Fuzz inputs read as catalogue records: one a line, "T|field|field…", T the record's tag.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace dravelin {

// The fields of one record, read leniently: a missing field is empty or 0.
struct RecordFields {
  std::vector<std::string> f;
  std::string S(size_t i) const { return i < f.size() ? f[i] : std::string(); }
  int32_t I(size_t i) const { return static_cast<int32_t>(std::strtol(S(i).c_str(), nullptr, 10)); }
  bool B(size_t i) const { return I(i) != 0; }
  // A field holding a comma-separated list.
  std::vector<std::string> L(size_t i) const {
    std::vector<std::string> out;
    const std::string s = S(i);
    size_t from = 0;
    for (size_t comma; (comma = s.find(',', from)) != std::string::npos; from = comma + 1)
      out.push_back(s.substr(from, comma - from));
    if (!s.empty()) out.push_back(s.substr(from));
    return out;
  }
};

// Calls add(tag, fields) for every line of the input that has a tag and a bar.
template <class Add>
void ForEachTaggedRecord(const uint8_t* data, size_t size, Add&& add) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.size() < 2 || line[1] != '|') continue;
    RecordFields row;
    size_t from = 2;
    for (size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
      row.f.push_back(line.substr(from, bar - from));
    row.f.push_back(line.substr(from));
    add(line[0], std::move(row));
  }
}

}  // namespace dravelin
