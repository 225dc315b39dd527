// The primary-key flag of an attribute. On a foreign-key copy the flag follows its relationship's
// kind, which key migration keeps in step; so changing it on a copy counts as an edit of the
// links (link_id.h), and changing it on any other attribute does not.
#pragma once

namespace dravelin {

class TAtribut;

class KeyFlag {
 public:
  using value_type = bool;
  explicit KeyFlag(const TAtribut* owner) : owner_(owner) {}
  KeyFlag(const KeyFlag&) = delete;
  KeyFlag& operator=(const KeyFlag& other) { return *this = other.value_; }
  // Stores the flag; a different value on a foreign-key copy counts as an edit of the links.
  KeyFlag& operator=(bool value);

  operator bool() const { return value_; }  // NOLINT: reads like a plain bool
  bool value() const { return value_; }

 private:
  bool value_ = false;
  const TAtribut* owner_;
};

}  // namespace dravelin
