// The project's automation members: counts and items of its lists by position and by ID, the file
// name and modified state, the before/after scripts, the stamp fields and the view operations.
#include <stdexcept>

#include "core/project/projekt.h"

namespace dravelin {

namespace {

// The cast is unchecked. It holds because the table built here is handed out only by TProjekt, so
// self is a project.
TProjekt& P(Dispatchable& self) { return static_cast<TProjekt&>(self); }

// Only the first argument is read; further ones are ignored.
int32_t Arg(std::span<const Variant> args) {
  if (args.empty()) throw std::invalid_argument("missing argument");
  return args[0].AsInt();
}

// Adds "<name>Count" and "<name>" (item by 0-based position) of a list.
template <typename ListOf>
void AddList(DispatchTable& t, const std::string& name, int32_t count_id, int32_t item_id,
             ListOf list_of) {
  // list_of is captured by value because the handler outlives this call, and it is applied to the
  // project on each access, so one table serves every project. With "Entity", 4 and 5 this adds
  // EntityCount as 4 and Entity as 5.
  t.Add(name + "Count", count_id,
        [list_of](Dispatchable& s, auto) { return Variant(list_of(P(s)).Count()); });
  t.Add(name, item_id, [list_of](Dispatchable& s, std::span<const Variant> args) {
    return Variant(static_cast<Dispatchable*>(list_of(P(s)).Get(Arg(args))));
  });
}

// Adds "<name>ById" (the item of that ID, or nothing) of a list.
template <typename ListOf>
void AddById(DispatchTable& t, const std::string& name, int32_t id, ListOf list_of) {
  t.Add(name + "ById", id, [list_of](Dispatchable& s, std::span<const Variant> args) {
    // An unknown ID gives an empty Variant rather than a null object pointer.
    TBase* b = list_of(P(s)).FindById(Arg(args));
    return b ? Variant(static_cast<Dispatchable*>(b)) : Variant();
  });
}

// Adds a readable and writable stamp text field.
void AddStampText(DispatchTable& t, const char* name, int32_t id, std::string TRazitko::*field) {
  // The field is a pointer to member, resolved against the stamp of the project being called. The
  // setter assigns directly and does not go through SetModified.
  t.Add(
      name, id, [field](Dispatchable& s, auto) { return Variant(P(s).Stamp.*field); },
      [field](Dispatchable& s, const Variant& v) { P(s).Stamp.*field = v.AsString(); });
}

void AddStampDate(DispatchTable& t, const char* name, int32_t id, TDateTime TRazitko::*field) {
  t.Add(
      name, id, [field](Dispatchable& s, auto) { return Variant(P(s).Stamp.*field); },
      [field](Dispatchable& s, const Variant& v) { P(s).Stamp.*field = v.AsReal(); });
}

void AddScript(DispatchTable& t, const char* name, int32_t id, TextLines TProjekt::*field) {
  // Scripts see one string with CR LF between lines, while the project keeps separate lines. A
  // write replaces the whole text.
  t.Add(
      name, id, [field](Dispatchable& s, auto) { return Variant(JoinLines(P(s).*field, "\r\n")); },
      [field](Dispatchable& s, const Variant& v) { P(s).*field = SplitLines(v.AsString()); });
}

void AddViewOperation(DispatchTable& t, int32_t id, void (ProjectView::*op)()) {
  // The number in the name comes from the ID: 21 gives ViewOperation1, 3 gives ViewOperation2 and
  // any other ID gives ViewOperation3. A further operation needs its own case here, and op must be
  // passed to match.
  t.Add("ViewOperation" + std::to_string(id == 21 ? 1 : id == 3 ? 2 : 3), id,
        [op](Dispatchable& s, auto) {
          // Without an attached view the call does nothing; the answer is empty either way.
          if (P(s).View) (P(s).View.get()->*op)();
          return Variant();
        });
}

DispatchTable MakeTable() {
  // IDs here run from 1 to 52 with gaps, clear of 1001, 1002 and the range from 2000 that
  // InvokeDynamic handles. Keep new ones unique and below 1001.
  DispatchTable t;
  AddList(t, "Attribute", 1, 2, [](TProjekt& p) -> TListCleared& { return p.Attributes; });
  AddViewOperation(t, 3, &ProjectView::Operation2);
  AddList(t, "Entity", 4, 5, [](TProjekt& p) -> TListCleared& { return p.Entities; });
  AddList(t, "Relation", 6, 7, [](TProjekt& p) -> TListCleared& { return p.Relations; });
  AddList(t, "Dict", 8, 9, [](TProjekt& p) -> TListCleared& { return p.Dictionary; });
  AddList(t, "Index", 12, 13, [](TProjekt& p) -> TListCleared& { return p.Indexes; });
  AddList(t, "IndexItem", 14, 15, [](TProjekt& p) -> TListCleared& { return p.IndexItems; });
  AddList(t, "Trigger", 16, 17, [](TProjekt& p) -> TListCleared& { return p.Triggers; });
  // Writing changes only the stored name: no file is opened or renamed, and the lock is not
  // touched.
  t.Add(
      "FileName", 18, [](Dispatchable& s, auto) { return Variant(P(s).FileName); },
      [](Dispatchable& s, const Variant& v) { P(s).FileName = v.AsString(); });
  AddViewOperation(t, 21, &ProjectView::Operation1);
  // True is reported as -1, the automation convention for a true boolean. There is no setter, so
  // scripts cannot change the flag through this member.
  t.Add("IsModified", 22,
        [](Dispatchable& s, auto) { return Variant(int32_t{P(s).Modified ? -1 : 0}); });
  // These find an object by its ID, which stays the same when a deletion shifts positions in the
  // list.
  AddById(t, "Entity", 23, [](TProjekt& p) -> TListCleared& { return p.Entities; });
  AddById(t, "Attribute", 24, [](TProjekt& p) -> TListCleared& { return p.Attributes; });
  AddById(t, "Relation", 25, [](TProjekt& p) -> TListCleared& { return p.Relations; });
  AddById(t, "Dict", 26, [](TProjekt& p) -> TListCleared& { return p.Dictionary; });
  AddById(t, "Index", 28, [](TProjekt& p) -> TListCleared& { return p.Indexes; });
  AddById(t, "IndexItem", 29, [](TProjekt& p) -> TListCleared& { return p.IndexItems; });
  AddList(t, "AlterKey", 30, 31, [](TProjekt& p) -> TListCleared& { return p.AlterKeys; });
  AddList(t, "AlterKeyItem", 32, 33,
          [](TProjekt& p) -> TListCleared& { return p.AlterKeyItems; });
  AddScript(t, "SCRIPTBEFORE", 34, &TProjekt::SCRIPTBEFORE);
  AddScript(t, "SCRIPTAFTER", 36, &TProjekt::SCRIPTAFTER);
  AddViewOperation(t, 38, &ProjectView::Operation3);
  AddStampText(t, "MODEL", 40, &TRazitko::MODEL);
  AddStampText(t, "PROJECT", 42, &TRazitko::PROJECT);
  AddStampText(t, "VERSION", 44, &TRazitko::VERSION);
  AddStampText(t, "AUTHOR", 46, &TRazitko::AUTHOR);
  AddStampText(t, "COMPANY", 48, &TRazitko::COMPANY);
  AddStampDate(t, "CREATED", 50, &TRazitko::CREATED);
  AddStampDate(t, "MODIFIED", 52, &TRazitko::MODIFIED);
  return t;
}

}  // namespace

const DispatchTable& TProjekt::GetDispatchTable() const {
  // Built once, on the first call, and then shared by all projects, so a handler must take its
  // project from the parameter and never capture one.
  static const DispatchTable table = MakeTable();
  return table;
}

}  // namespace dravelin
