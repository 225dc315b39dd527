/*
 * Stores the new flag first, then asks the owning attribute whether a link edit counts.
 */
#include "core/model/key_flag.h"

#include "core/model/atribut.h"

namespace dravelin {

KeyFlag& KeyFlag::operator=(bool value) {
  if (value != value_) {
    value_ = value;
    if (owner_->IsForeignKey()) NoteLinkEdit();
  }
  return *this;
}

}  // namespace dravelin
