// A small model that holds every kind of object, every field set to a value of its own, its lists
// in the order the XML form writes them, so that both file forms and all their round trips can be
// compared field by field.
#pragma once

#include <string>
#include <type_traits>

#include "core/project/projekt.h"

namespace dravelin::testing {

// Gives every field of the object's table a value that differs from its default, except the
// fields named in keep (the links that tie the object into the model).
template <class T>
void FillFields(T& object, int seed, std::initializer_list<std::string_view> keep = {}) {
  int n = seed * 100;
  for (const auto& f : T::Fields().fields()) {
    ++n;
    if (f.stream == StreamEnc::OldFont) continue;
    bool kept = false;
    for (std::string_view k : keep) kept = kept || k == f.name;
    if (kept) continue;
    std::visit(
        [&](auto m) {
          using V = std::remove_reference_t<decltype(object.*m)>;
          if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, KeyFlag>) {
            object.*m = !(object.*m);
          } else if constexpr (std::is_integral_v<V> || std::is_same_v<V, LinkId> ||
                               std::is_same_v<V, LinkKind>) {
            // within the range of the field's stream form
            const bool one_byte = sizeof(V) == 1 || f.stream == StreamEnc::U8;
            object.*m = static_cast<int32_t>(one_byte ? n % 200 + 1 : n);
          } else if constexpr (std::is_same_v<V, TextLines>) {
            object.*m = {"řádek " + std::to_string(n), "", "<a> & ]]> b"};
          } else if constexpr (std::is_same_v<V, TPoint>) {
            object.*m = TPoint{n, -n};
          } else if constexpr (std::is_same_v<V, TFont>) {
            object.*m = TFont{"Font" + std::to_string(n), n % 50, 238, true, false, true, true};
          } else if constexpr (std::is_same_v<V, double>) {
            object.*m = 45000.25 + n;  // a quarter day: survives XML's whole seconds
          } else if constexpr (std::is_same_v<V, Guid>) {
            object.*m = Guid::New();
          } else {
            object.*m = "text " + std::to_string(n) + " žluť & <x>";
          }
        },
        f.member);
  }
}

// Fills the project. The caller keeps the clock fixed if it compares saved stamps.
inline void BuildSampleModel(TProjekt& p) {
  FillFields(p.Stamp, 1);
  p.Stamp.NAME = "stamp";
  p.IDSUBMOD = 5;
  p.ZOOM = 80;
  p.SYNCHRONIZATION = 2;
  p.VARIABLES = {"LFLAG 1", "NOTE text"};
  p.RULETABLENAME = "T_%entname%";
  p.LROLESGENER = p.LVALIDDFD = p.LDROPVIEWSGENER = true;
  p.LVALIDDFD = false;
  p.OPTION1068 = 77;
  p.FONT2 = TFont{"Font2", 11, 238, false, true, false, false};

  FillFields(*p.Dictionary.AddNew(), 2);
  TEntita* e1 = p.Entities.AddNew();
  FillFields(*e1, 3);
  TEntita* e2 = p.Entities.AddNew();
  FillFields(*e2, 4);
  for (int i = 0; i < 3; ++i) {
    TAtribut* a = p.Attributes.AddNew();
    a->NAME = "attr" + std::to_string(i);
    FillFields(*a, 10 + i, {"IDENT"});
    a->IDENT = i < 2 ? e1->ID : e2->ID;
  }
  TAlterKey* key = p.AlterKeys.AddNew();
  FillFields(*key, 20, {"IDENTITA"});
  key->IDENTITA = e1->ID;
  TAlterKeyItem* key_item = p.AlterKeyItems.AddNew();
  FillFields(*key_item, 21, {"IDALTERKEY"});
  key_item->IDALTERKEY = key->ID;
  TRelace* rel = p.Relations.AddRelation(e1->ID, e2->ID);
  FillFields(*rel, 22, {"IDENTFROM", "IDENTTO"});
  TIndex* index = p.Indexes.AddNew();
  FillFields(*index, 23, {"IDENT"});
  index->IDENT = e2->ID;
  TIndex_item* index_item = p.IndexItems.AddNew();
  FillFields(*index_item, 24, {"IDINDEX"});
  index_item->IDINDEX = index->ID;

  TRazitko_item* stamp = p.Stamps.AddNew();
  FillFields(*stamp, 30);
  TFreetext* text = p.FreeTexts.AddNew();
  FillFields(*text, 31);
  for (int id : {0, 5}) {
    TSubmodel* s = p.Submodels.AddNew();
    FillFields(*s, 32 + id);
    s->ID = id;
  }
  auto place = [&](int32_t submodel, int32_t object, uint8_t kind) {
    Tsubmod_item* i = p.SubmodelItems.AddNew();
    FillFields(*i, 40 + p.SubmodelItems.Count(), {"IDSUBMODEL", "IDPARENT", "TYPEOBJ"});
    i->IDSUBMODEL = submodel;
    i->IDPARENT = object;
    i->TYPEOBJ = kind;
  };
  place(0, stamp->ID, kPlacedStamp);
  place(0, text->ID, kPlacedFreeText);
  place(5, e1->ID, kPlacedEntity);
  place(5, e2->ID, kPlacedEntity);
  place(5, rel->ID, kPlacedRelation);

  FillFields(*p.Triggers.AddNew(), 50);
  FillFields(*p.Inherits.AddNew(), 51);
  std::unique_ptr<TRelace> link = p.InheritRelations.AddRelation();
  FillFields(*link, 52);
  p.InheritRelations.Append(std::move(link));
  FillFields(*p.CheckDicts.AddNew(), 53);
  FillFields(*p.DefaultDicts.AddNew(), 54);
  FillFields(*p.UserEdits.AddNew(), 55);
  p.Templates.AddNew()->NAME = "template";
  FillFields(*p.UserRoles.AddNew(), 56);
  FillFields(*p.Users.AddNew(), 57);
  TUserPermiss* perm = p.UserPermissions.AddNew();
  FillFields(*perm, 58, {"ObjectKind"});
  perm->ObjectKind = kPermTable;
  perm->SetExec(false);
  FillFields(*p.UserRoleUsers.AddNew(), 59);

  TProces* top = p.Processes.AddNew();
  FillFields(*top, 60, {"PROCESSPARENT", "MASTERID"});
  TProces* child = p.Processes.AddNew();
  FillFields(*child, 61, {"PROCESSPARENT", "MASTERID"});
  child->PROCESSPARENT = top->ID;
  TProces* second = p.Processes.AddNew();
  FillFields(*second, 62, {"PROCESSPARENT", "MASTERID"});
  TTerminator* t = p.Terminators.AddNew();
  FillFields(*t, 63, {"PROCESSPARENT", "MASTERID"});
  TTerminator* t_copy = p.Terminators.AddNew();
  FillFields(*t_copy, 64, {"PROCESSPARENT", "MASTERID"});
  t_copy->PROCESSPARENT = top->ID;
  t_copy->MASTERID = t->ID;
  TDataStore* d = p.DataStores.AddNew();
  FillFields(*d, 65, {"PROCESSPARENT", "MASTERID"});
  d->PROCESSPARENT = child->ID;
  FillFields(*p.DataFlows.AddNew(), 66);
}

}  // namespace dravelin::testing
