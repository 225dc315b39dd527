// The fields that tie model objects together: an attribute's entity, a copy's source, a
// relationship's ends and kind. Assigning one a different value counts as an edit of the links,
// as does any change of a list's items or identifiers, so link lists built from these fields can
// tell whether they still hold without reading every object again.
#pragma once

#include <cstdint>

namespace dravelin {

// Grows with every edit of the links, in any project. Equal answers mean no link changed between
// them.
uint64_t LinkEdits();
// Counts one edit of the links.
void NoteLinkEdit();

// A value that behaves like V and counts an edit of the links whenever it takes a different value.
template <class V>
class TrackedLink {
 public:
  using value_type = V;
  constexpr TrackedLink() = default;
  constexpr TrackedLink(V value) : value_(value) {}  // NOLINT: stands in for a plain V
  TrackedLink(const TrackedLink&) = default;
  TrackedLink& operator=(const TrackedLink& other) { return *this = other.value_; }
  TrackedLink& operator=(V value) {
    if (value != value_) {
      value_ = value;
      NoteLinkEdit();
    }
    return *this;
  }

  operator V() const { return value_; }  // NOLINT: reads like a plain V
  V value() const { return value_; }

 private:
  V value_{};
};

// Identifiers that link objects (entity of an attribute, source of a copy, ends of a relationship).
using LinkId = TrackedLink<int32_t>;
// The kind of a relationship, which decides the key flag of its copies.
using LinkKind = TrackedLink<uint8_t>;

}  // namespace dravelin
