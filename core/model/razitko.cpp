#include "core/model/razitko.h"

#include "core/persist/stream.h"

namespace dravelin {

void TRazitko::Assign(const TBase& source) {
  TBase2::Assign(source);
  const auto& s = static_cast<const TRazitko&>(source);
  PROJECT = s.PROJECT;
  MODEL = s.MODEL;
  AUTHOR = s.AUTHOR;
  COMPANY = s.COMPANY;
  VERSION = s.VERSION;
  CREATED = s.CREATED;
  MODIFIED = s.MODIFIED;
  DESCR = s.DESCR;
  STORAGE = s.STORAGE;
}

void TRazitko_item::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(109); }

}  // namespace dravelin
