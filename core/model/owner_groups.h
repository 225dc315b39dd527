// Helpers of the XML writers that nest objects under their owners: the items of an owned list
// grouped by their owner's ID, and an element that wraps an object's fields and its children.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/base.h"
#include "core/platform/text.h"

namespace dravelin {

// The items of an owned list by their owner's ID, each group in list order.
template <class List, class Owner>
std::unordered_map<int32_t, std::vector<const typename List::Element*>> GroupBy(const List& list,
                                                                                Owner owner) {
  std::unordered_map<int32_t, std::vector<const typename List::Element*>> groups;
  for (const auto& item : list) groups[item.*owner].push_back(&item);
  return groups;
}

// The group of the owner; empty when it has none.
template <class T>
const std::vector<const T*>& GroupOf(const std::unordered_map<int32_t, std::vector<const T*>>& g,
                                     int32_t owner) {
  static const std::vector<const T*> none;
  auto it = g.find(owner);
  return it == g.end() ? none : it->second;
}

// "<tag>", the object's elements, the children written by body, "</tag>".
template <class Body>
void WriteContainer(TextLines& lines, const TBase& object, Body body) {
  const std::string tag = object.XmlTag();
  lines.push_back("<" + tag + ">");
  object.WriteXmlFields(lines);
  body();
  lines.push_back("</" + tag + ">");
}

}  // namespace dravelin
