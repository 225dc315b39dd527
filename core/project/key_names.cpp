/*
 * Builds column names and comma-separated name lists from a project's index items, alternate-key
 * items and attributes. The list methods scan a whole list, keep the entries of one owner in list
 * order and return an empty string when nothing matches.
 */
#include "core/project/key_names.h"

#include "core/platform/text.h"
#include "core/project/projekt.h"

namespace dravelin {

std::string DefaultColumnName(std::string_view shown_name) {
  auto separator = [](char c) { return c == ' ' || c == '_' || c == '\t'; };
  std::string out;
  bool pending = false;
  for (char c : shown_name) {
    if (separator(c)) {
      // A separator is only remembered here and written before the next kept character, so " Order
      // _No " gives "Order_No": the leading blank finds out empty, and the trailing one has no
      // character after it.
      pending = !out.empty();
      continue;
    }
    if (pending) out += '_';
    pending = false;
    out += c;
  }
  return Utf8Left(out, 50);
}

std::string TProjekt::IndexColumnNames(int32_t index) const {
  std::string out;
  for (const TIndex_item& item : IndexItems) {
    if (item.IDINDEX != index) continue;
    if (!out.empty()) out += ',';
    out += item.NAME.str();
  }
  return out;
}

std::string TProjekt::AlterKeyColumnNames(int32_t key) const {
  std::string out;
  for (const TAlterKeyItem& item : AlterKeyItems) {
    if (item.IDALTERKEY != key) continue;
    const TAtribut* a = Attributes.FindById(item.IDATR);
    if (!out.empty()) out += ',';
    if (a) out += a->COLNAME.str();
  }
  return out;
}

std::string TProjekt::ParentKeyNames(int32_t relationship) const {
  const TRelace* r = Relations.FindById(relationship);
  std::string out;
  if (!r) return out;
  for (const TAtribut& a : Attributes) {
    if (a.IDENT != r->IDENTFROM || !a.PK) continue;
    if (!out.empty()) out += ',';
    out += a.NAME.str();
  }
  return out;
}

}  // namespace dravelin
