/*
 * Refuses to create an item, so AddNew throws before anything is appended.
 */
#include "core/model/poznamky.h"

#include "core/platform/errors.h"

namespace dravelin {

std::unique_ptr<TBase> TList_poznamky::CreateItem() const {
  throw EAbstractError("Abstract error: TList_poznamky holds no objects");
}

}  // namespace dravelin
