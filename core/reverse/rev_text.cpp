// Text helpers of the catalogue reader.
#include "core/reverse/rev_text.h"

namespace dravelin {

namespace {

bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && SameText(text.substr(0, word.size()), word);
}

}  // namespace

std::string StripDefaultClause(std::string_view source) {
  const std::string upper = UpperCase(source);
  const size_t at = upper.find("DEFAULT");
  if (at == std::string::npos) return Trim(source);
  return Trim(source.substr(at + 7));
}

std::string StripDefaultWord(std::string_view source) {
  return Trim(StartsWithWord(source, "DEFAULT") ? source.substr(7) : source);
}

std::string StripCheckWord(std::string_view source) {
  const std::string_view text = TrimView(source);
  return Trim(StartsWithWord(text, "CHECK") ? text.substr(5) : text);
}

void AppendScript(TextLines& lines, std::string_view text) {
  // every old line already ends with its line break, so only the new text is split
  size_t start = 0;
  for (size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
    lines.emplace_back(text.substr(start, lf - start));
  if (start < text.size()) lines.emplace_back(text.substr(start));
}

}  // namespace dravelin
