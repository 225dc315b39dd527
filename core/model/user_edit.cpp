#include "core/model/user_edit.h"

#include "core/persist/stream.h"

namespace dravelin {

void TUserEdit::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(125); }

void TList_UserEdit::WriteXmlList(TextLines& lines) const {
  lines.push_back("<USEREDITS>");
  for (const TUserEdit& item : *this) item.WriteXml(lines);
  lines.push_back("</USEREDITS>");
}

}  // namespace dravelin
