/*
 * Builds a panel of edit fields and check boxes from the property definitions of one level and
 * moves values between it and an object's variable lines. The constructor collects the definitions
 * once; Fill makes a control for each one of type 0 or 1 and remembers the pair in controls_,
 * which Store walks to write the values back. Fill has to run before Store has anything to write.
 * Ctrl with a double-click only emits a signal, as the variables belong to the caller.
 */
#include "gui/editors/uv_edit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/variables.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "gui/text_editor.h"

namespace dravelin::gui {

// The pointers lead into the project's own lists, so they hold only while those lists stay in
// place.
std::vector<const TUserEdit*> UserEditDefinitions(const TProjekt& project, uint8_t level) {
  std::vector<const TUserEdit*> found;
  const auto take = [&](const TList_UserEdit& list) {
    for (const TUserEdit& d : list)
      if (d.LEVEL == level) found.push_back(&d);
  };
  take(project.UserEdits);
  if (const TCustom_Typ_Sady* custom = project.CustomTypeSet()) take(custom->UserEdits);
  if (project.TypeSet) take(project.TypeSet->UserEdits);
  // Stability keeps the source order among equals: a project definition with ORD 2 and platform
  // ones with ORD 1 and 2 come out as platform 1, project 2, platform 2.
  std::stable_sort(found.begin(), found.end(),
                   [](const TUserEdit* a, const TUserEdit* b) { return a->ORD < b->ORD; });
  return found;
}

TUVEdit::TUVEdit(QScrollArea& box, const TProjekt& project, uint8_t level)
    : QObject(&box), box_(box), definitions_(UserEditDefinitions(project, level)) {
  box_.viewport()->installEventFilter(this);
}

bool TUVEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_.viewport() && event->type() == QEvent::MouseButtonDblClick &&
      (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier)) {
    emit textEditRequested();
    return true;
  }
  return false;
}

bool TUVEdit::EditAsText(QWidget* owner, TextLines& variables) {
  // Values typed on the panel but not yet stored must reach the text too. They stay in the
  // variables even when the text editor is cancelled.
  Store(variables);
  TListVars vars;
  vars.LoadLines(variables);
  TextLines lines;
  vars.SaveLines(lines);
  if (!EditTextModal(owner, lines)) return false;
  vars.LoadLines(lines);
  vars.SaveLines(variables);
  Fill(variables);
  return true;
}

void TUVEdit::Fill(const TextLines& variables) {
  TListVars vars;
  vars.LoadLines(variables);
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(5, 3, 5, 3);
  layout->setSpacing(3);
  // The old controls go away with their panel in setWidget below, so their pointers are dropped
  // here.
  controls_.clear();
  for (const TUserEdit* d : definitions_) {
    const QString caption = QString::fromStdString(d->CAPTION);
    // A variable that is present but blank still counts as a value, so its field shows blank and
    // not the DEFAULT.
    const std::optional<std::string> value = vars.GetText(d->NAME.str());
    if (d->TYPE == 0) {
      auto* label = new QLabel(caption);
      auto* field = new QLineEdit(QString::fromStdString(value ? *value : d->DEFAULT));
      field->setObjectName(QString::fromStdString("uv_" + d->NAME.str()));
      if (d->LENGTH > 0) field->setFixedWidth(d->LENGTH);
      label->setBuddy(field);
      layout->addWidget(label);
      layout->addWidget(field, 0, d->LENGTH > 0 ? Qt::AlignLeft : Qt::Alignment());
      controls_.push_back({d, field});
    } else if (d->TYPE == 1) {
      auto* check = new QCheckBox(caption);
      check->setObjectName(QString::fromStdString("uv_" + d->NAME.str()));
      bool on = d->DefaultAsBool();
      int32_t number = 0;
      // A present value overrides the default entirely: "1" or "-2" checks the box, "0" or a text
      // that is no number clears it.
      if (value) on = TryStrToInt(Trim(*value), number) && number != 0;
      check->setChecked(on);
      if (d->LENGTH > 0) check->setFixedWidth(d->LENGTH);
      layout->addWidget(check);
      controls_.push_back({d, check});
    }
  }
  layout->addStretch();
  box_.setWidget(panel);
  box_.setWidgetResizable(true);
}

void TUVEdit::Store(TextLines& variables) const {
  TListVars vars;
  vars.LoadLines(variables);
  for (const Control& c : controls_) {
    if (auto* field = qobject_cast<QLineEdit*>(c.widget))
      vars.SetText(c.definition->NAME.str(), field->text().toStdString());
    else if (auto* check = qobject_cast<QCheckBox*>(c.widget))
      vars.SetBool(c.definition->NAME.str(), check->isChecked());
  }
  vars.SaveLines(variables);
}

}  // namespace dravelin::gui
