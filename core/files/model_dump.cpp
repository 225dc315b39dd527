/*
 * Flattens a project into text lines by handing callbacks to the property table and to each
 * object's DescribeFields, which supply the names and values, while the code here adds the
 * headings and the indentation.
 */
#include "core/files/model_dump.h"

#include "core/project/project_properties.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

void DumpObject(const TBase& object, const std::string& indent, TextLines& out) {
  out.push_back(indent + "ID=" + std::to_string(object.ID));
  out.push_back(indent + "NAME=" + field_access::DescribeText(object.NAME.str()));
  out.push_back(indent + "GUID=" + object.GuidText());
  object.DescribeFields([&](const char* name, const std::string& value) {
    out.push_back(indent + name + "=" + value);
  });
}

}  // namespace

TextLines DumpModel(TProjekt& p) {
  TextLines out = {"PROP"};
  ProjectProperties().Describe(p, [&](const char* name, const std::string& value) {
    out.push_back("  " + std::string(name) + "=" + value);
  });
  out.push_back("STAMP");
  DumpObject(p.Stamp, "  ", out);
  // The listing follows the order of AllLists, and an empty list still gets its line with count 0,
  // so the headings of two dumps line up.
  for (const TListCleared* list : p.AllLists()) {
    out.push_back(std::string("LIST ") + list->ClassName() + " " + std::to_string(list->Count()));
    for (const TBase* item : list->items()) {
      out.push_back(std::string("  ") + item->ClassName());
      DumpObject(*item, "    ", out);
    }
  }
  return out;
}

}  // namespace dravelin
