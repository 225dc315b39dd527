/*
 * Keeps an entity's edits apart from the model until they are accepted: the constructor copies the
 * entity and its parts out of the project, the editing methods change only those copies, and
 * Accept moves them back. Columns of indexes and alternate keys sit in flat lists beside their
 * owners and are matched by id, so removing an owner must also remove its columns. Adding,
 * deleting, moving or toggling parts sets Changed, while the entity's own fields are compared with
 * the copy taken at opening. Validate checks the copies against the project and belongs before
 * Accept, which empties the lists.
 */
#include "gui/editors/entity_form.h"

#include <algorithm>
#include <stdexcept>

#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/platforms/name_rules.h"
#include "core/platforms/typ_sady.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

// At most this many messages about duplicate attribute and column names.
constexpr int kMaxDuplicateMessages = 20;

template <class T>
std::unique_ptr<T> CopyOf(const T& item) {
  auto copy = std::make_unique<T>();
  copy->Assign(item);
  return copy;
}

// Reorders the owning pointers, not the objects, so references to items stay valid.
template <class T>
void SortByOrd(WorkingList<T>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->ORD < b->ORD; });
}

// The target is the item's final position, because the item is taken out before it is inserted:
// moving 0 to 2 in A,B,C,D gives B,C,A,D. Positions outside the list change nothing.
template <class T>
void Move(WorkingList<T>& list, int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= static_cast<int>(list.size()) ||
      to >= static_cast<int>(list.size()))
    return;
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(item));
}

// Destroys the matching items. The predicate gets the object itself, so the list must hold no null
// pointers.
template <class T, class Pred>
void EraseIf(WorkingList<T>& list, Pred pred) {
  std::erase_if(list, [&](const std::unique_ptr<T>& item) { return pred(*item); });
}

}  // namespace

bool EditorFlag(const TProjekt& project, const char* name) {
  try {
    return dravelin::PlatformFlag(project, name);
  } catch (const std::runtime_error&) {
    return false;  // a flag that is no number offers nothing
  }
}

// entity_ refers to the model's own object, which must outlive the form because Accept writes into
// it; working_ takes the edits and opened_ stays as the reference for Cancel.
EntityForm::EntityForm(TProjekt& project, int32_t entity)
    : project_(project),
      entity_(*project.Entities.FindById(entity)),
      working_(CopyOf(entity_)),
      opened_(CopyOf(entity_)) {
  for (const TAtribut& a : project.Attributes)
    if (a.IDENT == entity) attributes_.push_back(CopyOf(a));
  SortByOrd(attributes_);
  for (const TIndex& index : project.Indexes)
    if (index.IDENT == entity) {
      indexes_.push_back(CopyOf(index));
      for (const TIndex_item& column : project.IndexItems)
        if (column.IDINDEX == index.ID) index_columns_.push_back(CopyOf(column));
    }
  SortByOrd(indexes_);
  for (const TAlterKey& key : project.AlterKeys)
    if (key.IDENTITA == entity) {
      alter_keys_.push_back(CopyOf(key));
      for (const TAlterKeyItem& column : project.AlterKeyItems)
        if (column.IDALTERKEY == key.ID) alter_key_columns_.push_back(CopyOf(column));
    }
  // Needs both the attributes and the index columns loaded, so it comes last.
  RefreshIndexColumnNames();
}

bool EntityForm::PlatformFlag(const char* name) const {
  return EditorFlag(project_, name);
}

const TAtribut* EntityForm::AttributeById(int32_t id) const {
  for (const auto& a : attributes_)
    if (a->ID == id) return a.get();
  return nullptr;
}

KeyMark EntityForm::KeyMarkOf(const TAtribut& a) {
  if (a.PK) return a.IsForeignKey() ? KeyMark::PrimaryForeign : KeyMark::Primary;
  return a.IsForeignKey() ? KeyMark::Foreign : KeyMark::None;
}

std::string EntityForm::CellText(const TAtribut& a, int column) const {
  switch (column) {
    case kColName:
      return a.RoleOrName();
    case kColColumn:
      return a.COLNAME.str();
    case kColType:
      // A dictionary item takes precedence over the attribute's own type; if its id is not found
      // the cell stays blank and IDTYPE is not tried.
      if (a.IDDICT) {
        const TDict_item* item = project_.Dictionary.FindById(a.IDDICT);
        return item ? item->NAME.str() : std::string();
      }
      if (const TTyp* type = project_.Types ? project_.Types->FindById(a.IDTYPE) : nullptr)
        return type->TypeText(a.LENGTH, a.DECIMAL);
      return {};
    case kColNotNull:
      return a.NOTNULL ? "Not Null" : "";
    case kColDescr:
      return a.DESCR;
    default:
      return {};
  }
}

bool EntityForm::ToggleCell(TAtribut& a, int column) {
  if (column == kColKey) {
    if (a.IsForeignKey()) return false;
    a.PK = !a.PK;
  } else if (column == kColNotNull) {
    if (!PlatformFlag("lAtrNotNullSupp")) return false;
    a.NOTNULL = !a.NOTNULL;
  } else {
    return false;
  }
  // Runs after either toggle. With lPkNotNull set, clearing NOTNULL on a key attribute is undone
  // here, while taking PK away leaves NOTNULL as it was.
  if (a.PK && PlatformFlag("lPkNotNull")) a.NOTNULL = true;
  Changed = true;
  return true;
}

std::unique_ptr<TAtribut> EntityForm::NewAttribute() const {
  std::unique_ptr<TBase> made = project_.Attributes.CreateItemWithId();
  // unique_ptr has no downcast, so ownership is released from the base pointer and taken up at
  // once by the typed one.
  std::unique_ptr<TAtribut> a(static_cast<TAtribut*>(made.release()));
  a->IDENT = entity_.ID;
  return a;
}

void EntityForm::AddAttribute(std::unique_ptr<TAtribut> attribute) {
  attributes_.push_back(std::move(attribute));
  Changed = true;
}

bool EntityForm::QuickAddOffered(const std::string& name) {
  return !Trim(name).empty();
}

// Does not test the name itself; callers ask QuickAddOffered first. The attribute is still added
// when no default type is found, just without type, length or decimals set here.
void EntityForm::QuickAdd(const std::string& name, const std::string& table_name) {
  std::unique_ptr<TAtribut> a = NewAttribute();
  a->NAME = Trim(name);
  // Uses the trimmed name, so surrounding blanks never reach the naming rule.
  a->COLNAME = project_.MakeColumnName(a->NAME.str(), table_name);
  a->PrevValues.COLNAME = a->COLNAME.str();
  if (project_.TypeSet && project_.Types)
    if (const TTyp* type = project_.Types->FindById(project_.TypeSet->DEFAULTTYPEID)) {
      a->IDTYPE = type->ID;
      if (type->LLENGTH) a->LENGTH = type->DEFAULTLENGTH;
      if (type->LDECIMAL) a->DECIMAL = type->DEFAULTDECIMAL;
    }
  AddAttribute(std::move(a));
}

// The first reason found wins. Usage is looked up in the working columns, so an index or key
// already deleted in this form no longer blocks the attribute.
std::string EntityForm::DeleteRefusal(const TAtribut& a) const {
  if (a.IsForeignKey()) return "Cizi klic nemohu mazat";
  if (a.INHERIT) return "Zdedeny atribut nemohu mazat";
  for (const auto& column : index_columns_)
    if (column->IDATR == a.ID)
      return "Atribut " + a.NAME.str() + " je pouzivan v indexu\nNemohu ho smazat";
  for (const auto& column : alter_key_columns_)
    if (column->IDATR == a.ID)
      return FormatMsg(" Atribut %s je používán v indexu.%sNemohu ho smazat", {a.NAME.str(), "\n"});
  return {};
}

bool EntityForm::DeleteAttribute(const TAtribut& a) {
  if (const std::string refusal = DeleteRefusal(a); !refusal.empty()) {
    ShowError(refusal);
    return false;
  }
  // Matches by address, so the argument must be an item of the working list, not a copy. It is
  // destroyed here and the caller's reference is dead after a true result.
  EraseIf(attributes_, [&](const TAtribut& item) { return &item == &a; });
  Changed = true;
  return true;
}

void EntityForm::MoveAttribute(int from, int to) {
  Move(attributes_, from, to);
  Changed = true;
}

void EntityForm::MoveIndex(int from, int to) {
  Move(indexes_, from, to);
  Changed = true;
}

// A column whose attribute is not found keeps the name it had.
void EntityForm::RefreshIndexColumnNames() {
  for (auto& column : index_columns_)
    if (const TAtribut* a = AttributeById(column->IDATR)) column->NAME = a->COLNAME.str();
}

std::vector<std::string> EntityForm::IndexRow(const TIndex& index) const {
  std::string columns;
  if (PlatformFlag("lIndexStandSupp")) {
    // Joins the names stored in the columns, for example A and B to "A,B"; after a column rename
    // they are current only once RefreshIndexColumnNames has run.
    for (const auto& column : index_columns_)
      if (column->IDINDEX == index.ID) columns += (columns.empty() ? "" : ",") + column->NAME.str();
  }
  // an expression index shows its expression; a column-list index keeps its columns even on a
  // platform that offers expressions as well
  if (PlatformFlag("lIndexExprSupp") && !Trim(index.EXPR).empty()) columns = index.EXPR;
  return {index.NAME.str(), columns, index.UNIQUE ? "Unique" : "", index.DESCEND ? "Desc" : "Asc",
          index.CLUSTERED ? "Cluster" : ""};
}

// Looks up each COLNAME afresh, so unlike the index rows it needs no refresh; columns without a
// matching attribute are skipped.
std::string EntityForm::JoinedColumnNames(int32_t key) const {
  std::string names;
  for (const auto& column : alter_key_columns_)
    if (column->IDALTERKEY == key)
      if (const TAtribut* a = AttributeById(column->IDATR))
        names += (names.empty() ? "" : ",") + a->COLNAME.str();
  return names;
}

std::vector<std::string> EntityForm::AlterKeyRow(const TAlterKey& key) const {
  return {key.NAME.str(), JoinedColumnNames(key.ID)};
}

void EntityForm::DeleteIndex(const TIndex& index) {
  // The id is copied first and the columns go before their index, while the reference is still
  // valid. The last erase compares addresses only.
  const int32_t id = index.ID;
  EraseIf(index_columns_, [id](const TIndex_item& c) { return c.IDINDEX == id; });
  EraseIf(indexes_, [&](const TIndex& i) { return &i == &index; });
  Changed = true;
}

void EntityForm::DeleteAlterKey(const TAlterKey& key) {
  const int32_t id = key.ID;
  EraseIf(alter_key_columns_, [id](const TAlterKeyItem& c) { return c.IDALTERKEY == id; });
  EraseIf(alter_keys_, [&](const TAlterKey& k) { return &k == &key; });
  Changed = true;
}

// Reads the project's relations, not working copies. An entity related to itself appears among
// both its parents and its children.
std::vector<std::string> EntityForm::Relatives(bool parents) const {
  std::vector<std::string> names;
  for (const TRelace& r : project_.Relations) {
    const int32_t self = parents ? r.IDENTTO : r.IDENTFROM;
    const int32_t other = parents ? r.IDENTFROM : r.IDENTTO;
    if (self == entity_.ID)
      if (const TEntita* relative = project_.Entities.FindById(other))
        names.push_back(relative->NAME.str());
  }
  return names;
}

ValidationMessages EntityForm::Validate() const {
  ValidationMessages messages;
  const auto same = [](std::string_view a, std::string_view b) {
    return SameText(Trim(a), Trim(b));
  };
  int duplicates = 0;
  // Compares each pair once, with one limit shared by both kinds of message: seven attributes of
  // the same name form 21 pairs, but reporting stops at 20.
  for (size_t i = 0; i < attributes_.size() && duplicates < kMaxDuplicateMessages; ++i)
    for (size_t j = i + 1; j < attributes_.size() && duplicates < kMaxDuplicateMessages; ++j) {
      const TAtribut& first = *attributes_[i];
      const TAtribut& second = *attributes_[j];
      if (same(first.RoleOrName(), second.RoleOrName())) {
        messages.Add(FormatMsg("Duplicitní název atributu \"%s\"", {first.NAME.str()}));
        ++duplicates;
      }
      if (duplicates < kMaxDuplicateMessages && same(first.COLNAME.str(), second.COLNAME.str())) {
        messages.Add(FormatMsg("Duplicitní název sloupce \"%s\" v atributu \"%s\"",
                               {first.COLNAME.str(), first.NAME.str()}));
        ++duplicates;
      }
    }
  const TEntita& w = *working_;
  for (const TEntita& other : project_.Entities)
    if (other.ID != entity_.ID && same(other.NAME.str(), w.NAME.str())) {
      messages.Add("Duplicitní název entity");
      break;
    }
  for (const TEntita& other : project_.Entities)
    if (other.ID != entity_.ID && same(other.PHNAME.str(), w.PHNAME.str())) {
      messages.Add("Duplicitni název tabulky");
      break;
    }
  if (Trim(w.NAME.str()).empty()) messages.Add("Název entity je prázdný");
  if (Trim(w.PHNAME.str()).empty()) messages.Add("Název tabulky je prázdný");
  if (std::string message;
      project_.TypeSet && !ValidateTableName(*project_.TypeSet, w.PHNAME.str(), message))
    messages.Add(message);
  return messages;
}

// Changed is never reset here: flipping PK twice still counts as an edit, whereas an entity field
// typed back to its old value does not.
bool EntityForm::EditsEmpty() const {
  return !Changed && working_->SameAs(*opened_);
}

// Overwrites the variables in both copies, so it has to run before the user edits them.
void EntityForm::OpenWithVariables(const TextLines& variables) {
  working_->VARIABLES = variables;
  opened_->VARIABLES = variables;
}

void EntityForm::Accept() {
  // Numbers from 0 by list position, so ORDs 5,2 become 0,1. Index and alternate-key columns are
  // not renumbered.
  const auto number = [](auto& list) {
    int32_t ord = 0;
    for (auto& item : list) item->ORD = ord++;
  };
  number(attributes_);
  number(indexes_);
  number(alter_keys_);
  const int32_t id = entity_.ID;
  // Has to precede the appends, since the replacements belong to the same entity and would be
  // deleted with the old parts.
  project_.DeleteEntityParts(id, false);
  // Ownership passes to the project; clearing then drops the emptied pointers, which the other
  // methods would dereference.
  const auto append = [](auto& list, auto& target) {
    for (auto& item : list) target.Append(std::move(item));
    list.clear();
  };
  append(attributes_, project_.Attributes);
  append(indexes_, project_.Indexes);
  append(index_columns_, project_.IndexItems);
  append(alter_keys_, project_.AlterKeys);
  append(alter_key_columns_, project_.AlterKeyItems);
  // Assigns in place, so references to the model's entity remain valid.
  entity_.Assign(*working_);
  // the parent's key may have changed: its copies follow into every child, and on down the
  // identifying chains
  project_.MigrateKeys(id, true, false);
  project_.TakeAttributeSnapshots();
  project_.SetModified(true);
}

}  // namespace dravelin::gui
