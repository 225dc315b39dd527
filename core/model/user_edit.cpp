/*
 * Ties user-defined property definitions to their XML and stream encodings and turns their
 * defaults into variables. AddDefaultTo fills a variable list from a definition, reading logical
 * defaults through DefaultAsBool.
 */
#include "core/model/user_edit.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TUserEdit, TBase2>;

const FieldTable<TUserEdit>& TUserEdit::Fields() {
  using U = TUserEdit;
  static const FieldTable<U> table(
      {
          {"CAPTION", XmlEnc::Text, 1002, StreamEnc::String, &U::CAPTION},
          {"TYPE", XmlEnc::Int, 1000, StreamEnc::I32, &U::TYPE},
          {"LEVEL", XmlEnc::Int, 1001, StreamEnc::I32, &U::LEVEL},
          {"DEFAULT", XmlEnc::Text, 1004, StreamEnc::String, &U::DEFAULT},
          {"ORD", XmlEnc::Int, 1005, StreamEnc::I32, &U::ORD},
          {"LENGTH", XmlEnc::Int, 1003, StreamEnc::I32, &U::LENGTH},
      },
      {1000, 1001, 1002, 1003, 1004, 1005});
  return table;
}

void TUserEdit::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(125); }

// Any other text counts as true: " 0 " gives false, while "1", "00" and "no" give true.
bool TUserEdit::DefaultAsBool() const {
  const std::string d = Trim(DEFAULT);
  return !(d.empty() || d == "0");
}

void TUserEdit::AddDefaultTo(TListVars& vars) const {
  // A value already present wins over the default, and the name is not added twice.
  if (vars.HasVar(NAME.str())) return;
  if (TYPE == 0) vars.AddText(NAME.str(), DEFAULT);
  if (TYPE == 1) vars.AddBool(NAME.str(), DefaultAsBool());
}

// An empty list still writes both tags.
void TList_UserEdit::WriteXmlList(TextLines& lines) const {
  lines.push_back("<USEREDITS>");
  for (const TUserEdit& item : *this) item.WriteXml(lines);
  lines.push_back("</USEREDITS>");
}

}  // namespace dravelin
