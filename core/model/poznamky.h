// TList_poznamky: the notes list, which holds no objects and so adds nothing to a file.
#pragma once

#include "core/model/list_cleared.h"

namespace dravelin {

class TList_poznamky : public TListCleared {
 public:
  using TListCleared::TListCleared;
  const char* ClassName() const override { return "TList_poznamky"; }
  // Throws EAbstractError: notes have no element class.
  std::unique_ptr<TBase> CreateItem() const override;
};

}  // namespace dravelin
