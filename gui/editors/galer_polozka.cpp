/*
 * Shows one gallery item for editing: the constructor builds the controls, lays them out and then
 * fills them from the item, with the fragment's entities and attributes in a tree. The dialog
 * holds the item by reference, so typing changes the controls alone until Ok passes their text to
 * StoreGalleryItem. Double-clicking the description opens it in the text editor, whose result goes
 * back into the control, not into the item.
 */
#include "gui/editors/galer_polozka.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/files/galerie.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/field_row.h"
#include "gui/editors/gallery_item_rules.h"
#include "gui/qt_text.h"
#include "gui/text_editor.h"
#include "gui/tree_window.h"

namespace dravelin::gui {

namespace {

// The outline's pictures by the gallery's picture indexes.
const QIcon& Picture(int image) {
  // The order must match the indexes from GalleryEntityImage (0 and 1) and GalleryAttributeImage
  // (2 to 5); a new index there needs an entry here, as image has to lie within the table.
  static constexpr OutlineIcon kIcons[] = {
      OutlineIcon::EntityIndependent, OutlineIcon::EntityDependent, OutlineIcon::Attribute,
      OutlineIcon::AttributeFk,       OutlineIcon::AttributePk,     OutlineIcon::AttributePkFk};
  return OutlinePicture(kIcons[image]);
}

}  // namespace

Tf_galer_polozka::Tf_galer_polozka(TGalerPolozka& item, const tlist_sady& type_sets,
                                   QWidget* parent)
    : TForm_predek(parent), item_(item) {
  setObjectName("Tf_galer_polozka");
  setWindowTitle(tr("Gallery Item %1").arg(Q(item.NAME.str())));
  e_nazev_ = new QLineEdit;
  e_nazev_->setObjectName("e_nazev");
  e_nazev_->setMaxLength(50);
  e_autor_ = new QLineEdit;
  e_autor_->setObjectName("e_autor");
  e_databaze_ = new QLineEdit;
  e_databaze_->setObjectName("e_databaze");
  e_databaze_->setReadOnly(true);
  m_poznamka_ = new QPlainTextEdit;
  m_poznamka_->setObjectName("m_poznamka");
  m_poznamka_->setToolTip(tr("Double-click to edit the description in the text window"));
  // Mouse events of a scrolling text widget arrive at its viewport, so a filter on the widget
  // itself would miss the double-click.
  m_poznamka_->viewport()->installEventFilter(this);
  tree_ = new QTreeWidget;
  tree_->setObjectName("tree");
  tree_->setHeaderLabel(tr("Entities and attributes"));
  tree_->header()->setStretchLastSection(true);

  auto* fields = new QFormLayout;
  AddFieldRow(*fields, tr("&Name:"), e_nazev_);
  AddFieldRow(*fields, tr("&Author:"), e_autor_);
  AddFieldRow(*fields, tr("&Platform:"), e_databaze_);
  AddFieldRow(*fields, tr("&Description:"), m_poznamka_);
  const auto [buttons, b_ok, b_cancel] = MakeOkCancelRow();
  auto* body = new QHBoxLayout;
  body->addLayout(fields, 3);
  body->addWidget(tree_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  SetTabOrder({e_nazev_, e_autor_, e_databaze_, m_poznamka_, tree_, b_ok, b_cancel});
  resize(720, 400);
  connect(b_ok, &QPushButton::clicked, this, &Tf_galer_polozka::Ok);
  connect(b_cancel, &QPushButton::clicked, this, &Tf_galer_polozka::reject);

  FillTree();
  e_nazev_->setText(Q(item.NAME.str()));
  e_autor_->setText(Q(item.AUTHOR));
  e_databaze_->setText(Q(item.Fragment.SourcePlatformName(type_sets)));
  m_poznamka_->setPlainText(Q(JoinLines(item.DESCR, "\n")));
}

void Tf_galer_polozka::FillTree() {
  const FragmentLists& fragment = item_.Fragment.Fragment();
  for (const TEntita& entity : fragment.Entities) {
    auto* node = new QTreeWidgetItem(tree_, {Q(entity.NAME.str())});
    node->setIcon(0, Picture(GalleryEntityImage(entity)));
    // Attributes join their entity by IDENT and keep the fragment's order; one whose IDENT matches
    // no entity is left out of the tree.
    for (const TAtribut& attribute : fragment.Attributes)
      if (attribute.IDENT == entity.ID) {
        auto* leaf = new QTreeWidgetItem(node, {Q(attribute.NAME.str())});
        leaf->setIcon(0, Picture(GalleryAttributeImage(attribute)));
      }
  }
  tree_->expandAll();
}

bool Tf_galer_polozka::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_poznamka_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // Starts from the text on screen, so edits not yet stored are carried into the editor.
    TextLines lines = SplitLines(S(m_poznamka_->toPlainText()));
    if (EditTextModal(this, lines)) m_poznamka_->setPlainText(Q(JoinLines(lines, "\n")));
    // Consumes the event, or the text widget would go on to select the word under the mouse.
    return true;
  }
  return TForm_predek::eventFilter(watched, event);
}

void Tf_galer_polozka::Ok() {
  // Both flags are set before accept closes the dialog, and Changed is set even when the text is
  // as it was.
  Accepted = true;
  StoreGalleryItem(item_, S(e_nazev_->text()), S(e_autor_->text()),
                   SplitLines(S(m_poznamka_->toPlainText())));
  Changed = true;
  accept();
}

}  // namespace dravelin::gui
