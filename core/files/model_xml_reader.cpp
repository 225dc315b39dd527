// Reads the XML model into a project. Every object is made with CreateItem of its list, filled by
// its class's ReadXml and appended, so identifiers and references come from the file unchanged;
// unknown elements are skipped and missing ones leave the defaults. A value that does not
// convert stops the load with its message and the path of the object it was in.
#include <set>
#include <vector>

#include "core/format/xml_parser.h"
#include "core/model/entity_tree.h"
#include "core/platform/errors.h"
#include "core/project/project_properties.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Reads the first MODEL element while the document is parsed: the model and its ERD are
// streamed, every other part comes whole.
class XmlModelReader : public TXmlStreamHandler {
 public:
  explicit XmlModelReader(TProjekt& p) : p_(p) {}

  bool found_model() const { return found_model_; }

  bool StreamChildren(int depth, std::string_view name) override {
    if (depth == 1 && name == "MODEL" && !found_model_) {
      found_model_ = true;
      path_ = "MODEL";
      return true;
    }
    if (depth == 2 && name == "ERD") {
      path_ = "MODEL/ERD";
      parts_.insert("ERD");
      return true;
    }
    return false;
  }

  void OnElement(int depth, const TXmlElement& e) override {
    if (depth == 2) {
      parts_.insert(std::string(e.name()));
      ReadModelPart(e, e.name());
    } else if (depth == 3) {
      ReadErdPart(e, e.name());
    }
  }

  // Without its end tag a model is whole only when it holds every part the writer writes; a file
  // cut off between two of them would otherwise load as a smaller model.
  bool MayEndOpen(std::string_view name) override {
    if (name != "MODEL") return true;
    for (const char* part : {"STAMP", "PROP", "ERD", "DFD"})
      if (!parts_.contains(part)) return false;
    return true;
  }

 private:
  template <class Fn>
  static void ForEachChild(const TXmlElement& parent, Fn fn) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      const TXmlElement& child = parent.Child(i);
      if (child.kind() == XmlNodeKind::Element) fn(child, child.name());
    }
  }

  // Runs body; a conversion error gets the path of the element it happened in.
  template <class Body>
  void Guarded(const TXmlElement& e, Body body) {
    try {
      body();
    } catch (const EConvertError& error) {
      throw EConvertError(std::string(error.what()) + " (" + path_ + "/" + std::string(e.name()) +
                          " č. " + std::to_string(++counts_[std::string(e.name())]) + ")");
    }
    ++counts_[std::string(e.name())];
  }

  // Reads one object of the list from the element and appends it.
  TBase* ReadItem(TListCleared& list, const TXmlElement& e) {
    std::unique_ptr<TBase> item = list.CreateItem();
    try {
      item->ReadXml(e);
    } catch (const EConvertError& error) {
      throw EConvertError(std::string(error.what()) + " (" + path_ + "/" + std::string(e.name()) +
                          " ID " + std::to_string(item->ID) + ")");
    }
    return list.Append(std::move(item));
  }

  // Each child element named item_tag becomes an object of the list.
  void ReadItems(TListCleared& list, const TXmlElement& parent, std::string_view item_tag) {
    ForEachChild(parent, [&](const TXmlElement& e, std::string_view name) {
      if (name == item_tag) ReadItem(list, e);
    });
  }

  void ReadProperties(const TXmlElement& prop) {
    ForEachChild(prop, [&](const TXmlElement& e, std::string_view) {
      ProjectProperties().ReadXmlChild(p_, e);
    });
  }

  // A child of MODEL other than ERD.
  void ReadModelPart(const TXmlElement& e, std::string_view name) {
    if (name == "STAMP")
      Guarded(e, [&] { p_.Stamp.ReadXml(e); });
    else if (name == "PROP")
      Guarded(e, [&] { ReadProperties(e); });
    else if (name == "DFD")
      ReadDfd(e);
  }

  void ReadErdPart(const TXmlElement& e, std::string_view name) {
    if (name == "ENT") {
      ReadEntity(e);
      return;
    }
    if (name == "SUBMODEL") {
      ReadItem(p_.Submodels, e);
      ReadItems(p_.SubmodelItems, e, "SUBMODIT");
      return;
    }
    // the list elements the specified form has, then those it leaves out
    const std::pair<const char*, TListCleared*> lists[] = {{"DICTLIST", &p_.Dictionary},
                                                           {"STAMPS", &p_.Stamps},
                                                           {"TEXTES", &p_.FreeTexts},
                                                           {"LISTTRIGGERS", &p_.Triggers},
                                                           {"INHERITS", &p_.Inherits},
                                                           {"LISTINHERITREL", &p_.InheritRelations},
                                                           {"CHECKDICTS", &p_.CheckDicts},
                                                           {"DEFAULTDICTS", &p_.DefaultDicts},
                                                           {"USEREDITS", &p_.UserEdits},
                                                           {"TEMPLATES", &p_.Templates},
                                                           {"ROLES", &p_.UserRoles},
                                                           {"USERS", &p_.Users},
                                                           {"PERMISSIONS", &p_.UserPermissions},
                                                           {"ROLEUSERS", &p_.UserRoleUsers}};
    for (const auto& [tag, list] : lists)
      if (name == tag) ReadItems(*list, e, list->CreateItem()->XmlTag());
  }

  void ReadEntity(const TXmlElement& ent) {
    ReadEntityTree({p_.Entities, p_.Attributes, p_.AlterKeys, p_.AlterKeyItems, p_.Relations,
                    p_.Indexes, p_.IndexItems},
                   ent, [this](TListCleared& list, const TXmlElement& e) { ReadItem(list, e); });
  }

  // Processes nest their decompositions; an object without its own PROCESSPARENT element takes
  // the process it is nested in. Walked with an explicit stack, so no nesting depth can exhaust
  // the call stack. The lists then follow identifier order, which is the order the objects were
  // made in, since the nesting does not keep it.
  void ReadDfd(const TXmlElement& dfd) {
    path_ = "MODEL/DFD";
    struct Level {
      const TXmlElement* element;
      int32_t process;
    };
    std::vector<Level> stack = {{&dfd, 0}};
    while (!stack.empty()) {
      const Level level = stack.back();
      stack.pop_back();
      ForEachChild(*level.element, [&](const TXmlElement& e, std::string_view name) {
        if (name == "PROCESS") {
          auto* x = static_cast<TProces*>(ReadItem(p_.Processes, e));
          if (!e.FindChild("PROCESSPARENT")) x->PROCESSPARENT = level.process;
          stack.push_back({&e, x->ID});
        } else if (name == "TERMINATOR") {
          auto* t = static_cast<TTerminator*>(ReadItem(p_.Terminators, e));
          if (!e.FindChild("PROCESSPARENT")) t->PROCESSPARENT = level.process;
        } else if (name == "DATASTORE") {
          auto* d = static_cast<TDataStore*>(ReadItem(p_.DataStores, e));
          if (!e.FindChild("PROCESSPARENT")) d->PROCESSPARENT = level.process;
        } else if (name == "DATAFLOWS" && level.element == &dfd) {
          ReadItems(p_.DataFlows, e, "DATAFLOW");
        }
      });
    }
    for (TListCleared* list :
         {static_cast<TListCleared*>(&p_.Processes), static_cast<TListCleared*>(&p_.Terminators),
          static_cast<TListCleared*>(&p_.DataStores)}) {
      list->OnCompare = [](const TNewList&, const TBase* a, const TBase* b) {
        return a->ID > b->ID;
      };
      list->Sort();
      list->OnCompare = nullptr;
    }
  }

  TProjekt& p_;
  bool found_model_ = false;
  std::string path_;
  std::unordered_map<std::string, int> counts_;
  std::set<std::string> parts_;  // the children of MODEL read so far
};

}  // namespace

bool TProjekt::ReadXmlModel(std::string text) {
  XmlModelReader reader(*this);
  TXmlParser().Parse(std::move(text), reader);
  return reader.found_model();
}

}  // namespace dravelin
