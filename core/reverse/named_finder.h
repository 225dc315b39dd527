// Users and roles found by name while a reader rebuilds permissions.
#pragma once

#include <string>
#include <unordered_map>

namespace dravelin {

// Finds users or roles by exact NAME, making a generated one when there is none.
template <class List>
class NamedFinder {
 public:
  explicit NamedFinder(List& list) : list_(list) {
    for (auto& item : list) by_name_.try_emplace(item.NAME.str(), &item);
  }
  auto* FindOrMake(const std::string& name) {
    auto it = by_name_.find(name);
    if (it != by_name_.end()) return it->second;
    auto* item = static_cast<typename List::Element*>(list_.Append(list_.CreateItemWithId()));
    item->NAME = name;
    item->PhysicalName = name;
    item->Generate = true;
    by_name_.emplace(name, item);
    return item;
  }

 private:
  List& list_;
  std::unordered_map<std::string, typename List::Element*> by_name_;
};

}  // namespace dravelin
