/*
 * Holds the state of one index edit and applies it in a single step. The constructor picks the
 * given index or makes a new one, copies it into working_ and copies its columns; LoadControls
 * reads from that copy, Validate checks control values without changing anything, and Accept
 * carries them through the copy into the index and the entity editor's lists. Platform flags are
 * read once, in the constructor.
 */
#include "gui/editors/index_form.h"

#include "core/platform/text.h"
#include "core/platforms/name_rules.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

// Members are built in the order the header declares them, and that order matters: index_ refers
// to the given index or to the one in new_index_, and columns_ needs the ID of index_.
IndexForm::IndexForm(EntityForm& entity, TIndex* index)
    : entity_(entity),
      new_index_(NewKeyUnlessGiven<TIndex, &TIndex::IDENT>(index, entity.project().Indexes,
                                                           entity.Entity().ID)),
      index_(index ? *index : *new_index_),
      working_(std::make_unique<TIndex>()),
      stand_supp_(EditorFlag(entity.project(), "lIndexStandSupp")),
      expr_supp_(EditorFlag(entity.project(), "lIndexExprSupp")),
      columns_(entity.IndexColumns(), index_.ID, entity.project().IndexItems) {
  working_->Assign(index_);
  const TProjekt& p = entity.project();
  offer_.mode_switch = stand_supp_ && expr_supp_;
  offer_.unique = EditorFlag(p, "lIndexUniqueSupp");
  offer_.descend = EditorFlag(p, "lIndexDescendSupp");
  offer_.casesensitive = EditorFlag(p, "lIndexCaseSensitiveSupp");
  offer_.clustered = EditorFlag(p, "lIndexClusterSupp");
  offer_.filter = EditorFlag(p, "lIndexFilterSupp");
}

bool IndexForm::AllowedMode(bool column_mode) const {
  // a platform offering neither kind leaves the index as it is
  if (column_mode && !stand_supp_ && expr_supp_) return false;
  if (!column_mode && !expr_supp_ && stand_supp_) return true;
  return column_mode;
}

IndexControls IndexForm::LoadControls() const {
  // The values must follow the field order of IndexControls; the four bools in a row could be
  // swapped without a compile error.
  const TIndex& i = *working_;
  return {i.NAME.str(), i.UNIQUE, i.DESCEND, i.CASESENSITIVE,     i.CLUSTERED,
          i.EXPR,       i.FILTER, i.STORAGE, AllowedMode(i.STAND)};
}

std::vector<std::string> IndexForm::AttributeRow(const TAtribut& attribute) {
  return {attribute.PK ? "K" : "", attribute.RoleOrName()};
}

std::vector<std::string> IndexForm::ColumnRow(const TIndex_item& column) const {
  if (!offer_.descend) return {column.NAME.str()};
  return {column.NAME.str(), column.DESCEND ? "Desc" : "Asc"};
}

void IndexForm::ToggleDescend(int row) {
  if (columns_.Has(row)) columns_.At(row).DESCEND = !columns_.At(row).DESCEND;
}

ValidationMessages IndexForm::Validate(const IndexControls& c) const {
  ValidationMessages messages;
  // a name of fill characters only would be stored empty
  if (Trim(c.name).empty() || StoredName(c.name).empty()) messages.Add("Název indexu je prázdný");
  if (c.column_mode ? columns_.Count() == 0 : Trim(c.expr).empty())
    messages.Add("Index je prázdný");
  const TProjekt& p = entity_.project();
  // A project without a type set has no naming rule, so this check is skipped and StoredName
  // returns the name unchanged.
  if (std::string message; p.TypeSet && !ValidateIndexName(*p.TypeSet, c.name, message))
    messages.Add(message);
  return messages;
}

std::string IndexForm::StoredName(const std::string& name) const {
  const TProjekt& p = entity_.project();
  return p.TypeSet ? NormalizeIndexName(*p.TypeSet, name) : name;
}

void IndexForm::Accept(const IndexControls& c, const TextLines& variables) {
  TIndex& w = *working_;
  w.NAME = StoredName(c.name);
  w.STAND = c.column_mode;
  w.UNIQUE = c.unique;
  w.DESCEND = c.descend;
  w.EXPR = c.expr;
  w.FILTER = c.filter;
  w.CASESENSITIVE = c.casesensitive;
  w.CLUSTERED = c.clustered;
  w.STORAGE = c.storage;
  w.VARIABLES = variables;
  index_.Assign(w);
  // Moves the private columns out and leaves columns_ empty, so a second Accept would remove the
  // index's columns from the list; call it once per form.
  columns_.WriteBack(entity_.IndexColumns());
  // Moving the pointer leaves the index at its address, so index_ stays valid after the entity
  // editor takes ownership.
  if (new_index_) entity_.Indexes().push_back(std::move(new_index_));
  entity_.Changed = true;
}

}  // namespace dravelin::gui
