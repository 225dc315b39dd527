// The further sources of a foreign-key copy that stands for several (unifying key migration).
// Every change counts as an edit of the links (link_id.h): the copy sits in the migrated-copy list
// of each source's entity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dravelin {

struct FkSource {
  int32_t attribute = 0;
  int32_t relationship = 0;
  bool operator==(const FkSource&) const = default;
};

class FkSourceList {
 public:
  using value_type = FkSource;
  using const_iterator = std::vector<FkSource>::const_iterator;
  using iterator = const_iterator;

  FkSourceList() = default;
  FkSourceList(std::initializer_list<FkSource> sources) : items_(sources) {}
  FkSourceList(const FkSourceList&) = default;
  FkSourceList& operator=(const FkSourceList& other);

  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  bool operator==(const FkSourceList&) const = default;

  // Appends the pair unless it is there already.
  void Add(FkSource source);
  // Every pair whose source attribute is from names to instead.
  void ReplaceSource(int32_t from, int32_t to);
  void clear();

 private:
  std::vector<FkSource> items_;
};

}  // namespace dravelin
