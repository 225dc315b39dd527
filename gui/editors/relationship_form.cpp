/*
 * Translates a relationship into plain control values and back, so the dialog needs no knowledge
 * of stored codes. It works on two copies: working_ takes the edits and opened_ stays as the state
 * to compare with, while the model's relationship changes only in Accept. The parent's possible
 * keys are collected once at construction, and their order is the meaning of every parent key line
 * passed in or out. Moving the keys into the child is a separate step, run on the accepted
 * relationship.
 */
#include "gui/editors/relationship_form.h"

#include <algorithm>
#include <array>

#include "core/model/alter_key.h"
#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/project/projekt.h"
#include "gui/editors/entity_form.h"

namespace dravelin::gui {

namespace {

// Stored action codes in the order the lists show them.
constexpr std::array<uint8_t, 5> kParentActions{0, 2, 3, 1, 4};
constexpr std::array<uint8_t, 2> kChildActions{0, 2};

// Gives -1 for a code that is not listed. With kParentActions, code 3 is at position 2, while code
// 9 gives -1 and leaves the list without a selection.
template <size_t N>
int PositionOf(const std::array<uint8_t, N>& codes, uint8_t code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

// The reverse of PositionOf. A position outside the list returns the old code, so a stored code
// the lists cannot show survives opening the dialog and pressing OK.
template <size_t N>
uint8_t CodeAt(const std::array<uint8_t, N>& codes, int position, uint8_t old_code) {
  return position >= 0 && position < static_cast<int>(N) ? codes[position] : old_code;
}

// The entity's NAME, or empty when the relationship names none.
std::string EntityName(const TProjekt& project, int32_t id) {
  const TEntita* entity = project.Entities.FindById(id);
  return entity ? entity->NAME.str() : std::string();
}

}  // namespace

int ParentActionPosition(uint8_t code) { return PositionOf(kParentActions, code); }
uint8_t ParentActionCode(int position, uint8_t old_code) {
  return CodeAt(kParentActions, position, old_code);
}
int ChildActionPosition(uint8_t code) { return PositionOf(kChildActions, code); }
uint8_t ChildActionCode(int position, uint8_t old_code) {
  return CodeAt(kChildActions, position, old_code);
}

RelationshipForm::RelationshipForm(TProjekt& project, TRelace& relationship)
    : project_(project),
      relationship_(relationship),
      working_(std::make_unique<TRelace>()),
      opened_(std::make_unique<TRelace>()) {
  working_->Assign(relationship);
  opened_->Assign(relationship);
  parent_name_ = EntityName(project, relationship.IDENTFROM);
  child_name_ = EntityName(project, relationship.IDENTTO);
  const int32_t parent = relationship.IDENTFROM;
  choices_.push_back({kPrimaryKeyChoice, kPrimaryKey, 0});
  for (const TAtribut& a : project.Attributes)
    if (a.IDENT == parent && a.UNIQUE) choices_.push_back({a.NAME.str(), kUniqueAttribute, a.ID});
  for (const TAlterKey& key : project.AlterKeys)
    if (key.IDENTITA == parent) choices_.push_back({key.NAME.str(), kAlternateKey, key.ID});
}

bool RelationshipForm::ActionsOffered() const {
  // Either flag is enough to show the page.
  return EditorFlag(project_, "lDRISupp") || EditorFlag(project_, "lTriggerSupp");
}

RelationshipControls RelationshipForm::LoadControls() const {
  const TRelace& r = *working_;
  RelationshipControls c;
  c.name = r.NAME.str();
  c.physical_name = r.PhysicalName;
  c.description = r.DESCR;
  c.kind = r.TYPEREL;
  c.parent_partial = r.PARC1;
  c.child_partial = r.PARC2;
  c.parent_update = ParentActionPosition(r.INTEGPARUPDATE);
  c.parent_delete = ParentActionPosition(r.INTEGPARDELETE);
  c.child_insert = ChildActionPosition(r.INTEGCHINSERT);
  c.child_update = ChildActionPosition(r.INTEGCHUPDATE);
  // kind and identifier together: an attribute and an alternate key may share an ID
  for (size_t i = 1; i < choices_.size(); ++i)
    if (choices_[i].kind == r.ParentKeyKind && choices_[i].id == r.ParentKeyId)
      c.parent_key = static_cast<int>(i);
  return c;
}

void RelationshipForm::StoreControls(const RelationshipControls& c) {
  TRelace& r = *working_;
  r.NAME = c.name;
  r.PhysicalName = c.physical_name;
  r.DESCR = c.description;
  r.TYPEREL = static_cast<uint8_t>(c.kind);
  r.PARC1 = static_cast<uint8_t>(c.parent_partial);
  r.PARC2 = static_cast<uint8_t>(c.child_partial);
  // The working copy's present code is passed as the old one, so a list without a selection leaves
  // it as it was.
  r.INTEGPARUPDATE = ParentActionCode(c.parent_update, r.INTEGPARUPDATE);
  r.INTEGPARDELETE = ParentActionCode(c.parent_delete, r.INTEGPARDELETE);
  r.INTEGCHINSERT = ChildActionCode(c.child_insert, r.INTEGCHINSERT);
  r.INTEGCHUPDATE = ChildActionCode(c.child_update, r.INTEGCHUPDATE);
  ChooseParentKey(c.parent_key);
}

void RelationshipForm::ChooseParentKey(int line) {
  const ParentKeyChoice& choice =
      line > 0 && line < static_cast<int>(choices_.size()) ? choices_[line] : choices_[0];
  working_->ParentKeyKind = choice.kind;
  working_->ParentKeyId = choice.id;
}

// A forecast for the grid that changes nothing. The kind is a parameter because the dialog's radio
// buttons may be ahead of the working copy; the parent key is read from the working copy, so
// ChooseParentKey must have run first.
std::vector<MigratingColumn> RelationshipForm::MigratingColumns(int kind) const {
  std::vector<MigratingColumn> rows;
  if (kind == kNoMigration) return rows;
  const TRelace& r = *working_;
  // the child attribute a key column becomes: its copy by this relationship, else its own name
  const auto add = [&](int32_t source, std::string parent_text, const std::string& own_name) {
    std::string child = own_name;
    // Both identifiers must match, since another relationship may have copied the same key column.
    // For source 7, an attribute with IDFKATR 7 and this relationship's ID in IDFKREL gives the
    // child name; without one, own_name stays.
    for (const TAtribut& a : project_.Attributes)
      if (a.IDFKATR == source && a.IDFKREL == r.ID) {
        child = a.RoleOrName();
        break;
      }
    rows.push_back({std::move(parent_text), std::move(child)});
  };
  switch (r.ParentKeyKind) {
    case kPrimaryKey:
      for (const TAtribut& a : project_.Attributes)
        if (a.IDENT == r.IDENTFROM && a.PK) add(a.ID, a.RoleOrName(), a.NAME.str());
      break;
    case kUniqueAttribute:
      // The choice was stored by ID, so the attribute is looked up again; if it is gone or no
      // longer unique, there are no rows.
      if (const TAtribut* a = project_.Attributes.FindById(r.ParentKeyId); a && a->UNIQUE)
        add(a->ID, a->RoleOrName(), a->NAME.str());
      break;
    case kAlternateKey:
      // items usually carry no name of their own: they then show their attribute's
      for (const TAlterKeyItem& item : project_.AlterKeyItems) {
        if (item.IDALTERKEY != r.ParentKeyId) continue;
        const TAtribut* a = project_.Attributes.FindById(item.IDATR);
        // An item with its own name shows that name, and so does one whose attribute cannot be
        // found, even if the name is empty.
        if (!item.NAME.empty() || !a)
          add(item.IDATR, item.NAME.str(), item.NAME.str());
        else
          add(a->ID, a->RoleOrName(), a->NAME.str());
      }
      break;
    default:
      break;
  }
  return rows;
}

ValidationMessages RelationshipForm::Validate() const {
  ValidationMessages messages;
  const TRelace& r = *working_;
  // Only an identifying relationship is checked, as it makes the parent's key part of the child's.
  // The two checks below are independent, so one box can list both failures.
  if (r.TYPEREL != kIdentifying) return messages;
  if (r.IDENTFROM == r.IDENTTO) messages.Add("Self relace nemůže být identifikační");
  if (project_.CreatesCycle(r.IDENTTO, r.IDENTFROM, r.ID)) messages.Add("Rekurzivní relace");
  return messages;
}

// Compares with the state at opening, not with the model's relationship, so the variables set by
// OpenWithVariables count as unchanged.
bool RelationshipForm::EditsEmpty() const { return working_->SameAs(*opened_); }

void RelationshipForm::OpenWithVariables(const TextLines& variables) {
  working_->VARIABLES = variables;
  opened_->VARIABLES = variables;
}

void RelationshipForm::Accept() {
  relationship_.Assign(*working_);
  project_.SetModified(true);
}

// Reads both ends from the relationship passed in, so it belongs after Accept. The parent's keys
// migrate before the child's, and the snapshots are taken after both so that they follow the
// migrated attributes.
void MigrateAfterRelationshipEdit(TProjekt& project, const TRelace& relationship) {
  const int32_t parent = relationship.IDENTFROM;
  const int32_t child = relationship.IDENTTO;
  project.MigrateKeys(parent, true, true);
  project.MigrateKeys(child, true, true);
  project.TakeAttributeSnapshots();
  project.SetModified(true);
}

}  // namespace dravelin::gui
