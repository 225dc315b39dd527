// The identifier field of model objects. Assigning it tells the owning list, which keeps its
// identifier index in step with the items.
#pragma once

#include <cstdint>

namespace dravelin {

class TBase;

class ObjectId {
 public:
  explicit ObjectId(TBase* self) : self_(self) {}
  ObjectId(const ObjectId&) = delete;
  ObjectId& operator=(const ObjectId& other) { return *this = other.value_; }
  ObjectId& operator=(int32_t value);

  operator int32_t() const { return value_; }
  int32_t value() const { return value_; }

 private:
  int32_t value_ = 0;
  TBase* self_;
};

}  // namespace dravelin
