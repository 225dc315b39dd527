// What the index editor decides, without a window: a copy of one of the entity editor's working
// indexes with private copies of its columns, the column or expression mode the platform allows,
// the grid texts, the checks of OK and the write-back into the entity editor's working lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/index.h"
#include "gui/editors/entity_form.h"
#include "gui/editors/form_rules.h"
#include "gui/editors/key_columns.h"

namespace dravelin::gui {

// The values of the index editor's controls.
struct IndexControls {
  std::string name;
  bool unique = false, descend = false, casesensitive = false, clustered = false;
  std::string expr, filter;
  TextLines storage;
  bool column_mode = true;
};

// Which controls the platform offers.
struct IndexOffer {
  bool mode_switch = false;  // both column and expression indexes
  bool unique = false, descend = false, casesensitive = false, clustered = false;
  bool filter = false;  // in expression mode
};

using IndexColumns = KeyColumns<TIndex_item, &TIndex_item::IDINDEX>;

class IndexForm {
 public:
  // Edits a copy of the entity editor's working index (a new index of the entity when nullptr)
  // and copies of its columns from the entity editor's column list.
  IndexForm(EntityForm& entity, TIndex* index);

  TProjekt& project() const { return entity_.project(); }
  TIndex& Working() { return *working_; }
  const IndexOffer& Offer() const { return offer_; }
  IndexColumns& Columns() { return columns_; }
  const WorkingList<TAtribut>& Attributes() const { return entity_.Attributes(); }

  // The mode the platform lets the index be edited in: a column index where only expressions are
  // offered becomes an expression index, and the other way round.
  bool AllowedMode(bool column_mode) const;
  // The controls filled from the working copy, the mode adjusted.
  IndexControls LoadControls() const;

  // Attribute grid texts: "K" for a key attribute, then its name (RoleOrName).
  static std::vector<std::string> AttributeRow(const TAtribut& attribute);
  // Column grid texts: its name, then "Desc" or "Asc" (only where the platform offers
  // descending columns).
  std::vector<std::string> ColumnRow(const TIndex_item& column) const;
  // Flips the descending mark of the column at row (from 0).
  void ToggleDescend(int row);

  // The name as OK stores it: normalised by the platform's rule.
  std::string StoredName(const std::string& name) const;
  // The checks of OK on the controls; every failure adds its message (a name the rule would
  // leave empty counts as blank).
  ValidationMessages Validate(const IndexControls& controls) const;
  // Writes the controls into the working copy (the name normalised by the platform's rule), the
  // copy into the index, and the columns in place of the index's in the entity editor's list; a
  // new index joins the entity editor's indexes. Call after Validate found nothing.
  void Accept(const IndexControls& controls, const TextLines& variables);

 private:
  EntityForm& entity_;
  std::unique_ptr<TIndex> new_index_;  // a new index until accepted
  TIndex& index_;
  std::unique_ptr<TIndex> working_;
  IndexOffer offer_;
  bool stand_supp_, expr_supp_;
  IndexColumns columns_;
};

}  // namespace dravelin::gui
