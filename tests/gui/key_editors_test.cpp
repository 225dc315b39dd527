// The index and alternate-key editors on the entity editor's working copies of the example
// model: the checks of OK with their exact messages, the mode the platform allows, the columns
// added once, moved and written back in order, nothing reaching the model before the entity
// editor's OK, and the dialogs driven by their widgets' names from the entity editor's grids.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/platform/dialogs.h"
#include "core/platforms/name_rules.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/editors/alter_key_form.h"
#include "gui/editors/alterkey_edit.h"
#include "gui/editors/entita_edit.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/index_edit.h"
#include "gui/editors/index_form.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::TAlterKey;
using dravelin::TAtribut;
using dravelin::TIndex;
using dravelin::TIndex_item;
using dravelin::TProjekt;
using namespace dravelin::gui;

namespace {

// Platform abilities are stored as the texts "1" and "0". The tests set them before they build the
// form or dialog they check, so that it starts from the changed value.
void SetFlag(TProjekt& p, const char* name, bool on) {
  p.VarList.SetText(name, on ? "1" : "0");
}

// The entity that owns the index of that name (the example's "product" owns ix_product_name and
// ak_product_sku).
int32_t OwnerOfIndex(const TProjekt& p, const std::string& name) {
  // The answer is IDENT, the owning entity's ID, and not the index's own ID. A missing name ends
  // the run in qFatal, which does not return, so no value is needed after the loop.
  for (const TIndex& index : p.Indexes)
    if (index.NAME.str() == name) return index.IDENT;
  qFatal("no index %s", name.c_str());
}

// The reference points into the form's own list of working copies, so it must not outlive the
// form. Changing the attribute through it changes the copy and not the model.
TAtribut& AttributeNamed(EntityForm& form, const std::string& name) {
  for (auto& a : form.Attributes())
    if (a->NAME.str() == name) return *a;
  qFatal("no attribute %s", name.c_str());
}

// Unlike the two lookups above, a missing name gives nullptr instead of stopping the run. Callers
// that dereference the result rely on the example model having that name.
template <class T>
T* Named(WorkingList<T>& list, const std::string& name) {
  for (auto& item : list)
    if (item->NAME.str() == name) return item.get();
  return nullptr;
}

// The columns of the key in the list, in list order, as "attribute ID:ORD".
template <class Item, int32_t Item::*Owner, class List>
std::vector<std::string> ColumnsOf(const List& list, int32_t key) {
  // Owner is the member that holds the key's ID, so one function serves index columns and
  // alternate-key columns alike. The list's order is kept and ORD is printed beside it: attribute
  // 12 in second place gives "12:1", and a wrong position or a wrong ORD both show up in a
  // comparison.
  std::vector<std::string> columns;
  for (const auto& item : list)
    if (item.*Owner == key)
      columns.push_back(std::to_string(item.IDATR) + ":" + std::to_string(item.ORD));
  return columns;
}

// The cell must have an item, since its rectangle gives the point to click. A plain click precedes
// the double click, as with a real mouse, so the cell is current by the time the double click
// arrives.
void DoubleClickCell(TImpGrid* grid, int row, int column) {
  const QRect cell = grid->visualItemRect(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Picks the attribute grid's row of that attribute and adds it with the add button.
void AddColumn(QWidget& dialog, const char* grid_name, int32_t attribute) {
  auto* grid = Child<TImpGrid>(dialog, grid_name);
  // Row 0 is skipped and rows without an object are passed over. If the attribute is not in the
  // grid, the current row stays as it was and the button acts on that one.
  for (int r = 1; r < grid->rowCount(); ++r)
    if (grid->rowObject(r) && grid->rowObject(r)->ID == attribute) grid->setCurrentCell(r, 0);
  Child<QPushButton>(dialog, "SpeedButton1")->click();
}

// Runs act on the modal dialog of that class once it is open; answers whether it opened.
template <class Dialog>
std::function<bool()> OnModal(QObject* context, std::function<void(Dialog&)> act) {
  // The flag is shared because the timer's function and the returned one both use it after this
  // function has ended.
  auto opened = std::make_shared<bool>(false);
  // Call this before the click that opens the dialog. That click does not return until the dialog
  // closes, and the zero timer fires inside the dialog's own event loop. For the same reason act
  // has to close the dialog, or the test stays inside the click.
  QTimer::singleShot(0, context, [opened, act] {
    // A modal window of another class makes the cast null; act is then not run and the answer
    // stays false.
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      *opened = true;
      act(*dialog);
    }
  });
  return [opened] { return *opened; };
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. Helpers such
// as TabChain therefore belong in the plain private section, where they are not taken for tests.
class KeyEditorsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets a fresh model, so flags, edits and recorded dialogs from one test do not reach
  // the next.
  void init() {
    m_ = std::make_unique<ExampleModel>();
    product_ = OwnerOfIndex(m_->project, "ix_product_name");
  }
  // The old model goes here and not in init, because make_unique would finish building the new one
  // before the assignment released the old one.
  void cleanup() { m_.reset(); }

  void indexChecksSayEveryProblemAtOnce() {
    std::string invalid_message;
    // The expected text is taken from the platform's own rule, so the table below does not repeat
    // its wording. The check also proves that the rule refuses this name.
    QVERIFY(!dravelin::ValidateIndexName(*m_->project.TypeSet, "ix#name", invalid_message));
    struct Case {
      const char* what;
      std::string name;
      std::optional<std::string> expression;  // expression mode with this expression
      bool drop_columns;
      std::vector<std::string> messages;
    } cases[] = {
        {"named, with a column", "ix_a", {}, false, {}},
        {"blank name, no columns", "  ", {}, true, {"Název indexu je prázdný", "Index je prázdný"}},
        {"expression mode, expression blank though columns exist",
         "ix_a",
         " ",
         false,
         {"Index je prázdný"}},
        {"expression mode, expression and no columns", "ix_a", "upper(name)", true, {}},
        {"a character the platform refuses", "ix#name", {}, false, {invalid_message}},
        {"only fill characters, which the rule drops",
         "__",
         {},
         false,
         {"Název indexu je prázdný"}},
    };
    // Each case starts from new working copies, so a column dropped in one case is back in the
    // next.
    for (const Case& c : cases) {
      EntityForm entity(m_->project, product_);
      IndexForm form(entity, Named(entity.Indexes(), "ix_product_name"));
      if (c.drop_columns) form.Columns().Remove(0);
      IndexControls controls = form.LoadControls();
      controls.name = c.name;
      // The test is whether an expression is present, not whether it has text. The case with " "
      // is therefore in expression mode with a blank expression, and its existing column does not
      // save it from the empty-index message.
      controls.column_mode = !c.expression;
      controls.expr = c.expression.value_or("");
      // The whole list is compared, so an extra message or a different order fails too. The blank
      // name without columns must give both messages, the name's first.
      QVERIFY2(form.Validate(controls).messages() == c.messages, c.what);
    }
  }

  void theModeIsTheOneThePlatformAllows() {
    // The stored mode counts only where the platform allows both kinds, and only then is the
    // switch offered. With columns alone allowed, a stored STAND of false still opens in column
    // mode; with expressions alone, a stored true opens in expression mode.
    struct Case {
      bool stand, expr, stored_stand;
      bool opens_in_columns, switch_offered;
    } cases[] = {
        {true, true, true, true, true},
        {true, true, false, false, true},
        {true, false, false, true, false},  // an expression index opens as a column index
        {false, true, true, false, false},
    };
    for (const Case& c : cases) {
      SetFlag(m_->project, "lIndexStandSupp", c.stand);
      SetFlag(m_->project, "lIndexExprSupp", c.expr);
      EntityForm entity(m_->project, product_);
      TIndex* index = Named(entity.Indexes(), "ix_product_name");
      // The stored mode is changed on the working copy before the form is built on it, so the form
      // loads the changed value.
      index->STAND = c.stored_stand;
      IndexForm form(entity, index);
      QCOMPARE(form.LoadControls().column_mode, c.opens_in_columns);
      QCOMPARE(form.Offer().mode_switch, c.switch_offered);
    }
  }

  void indexColumnsAreAddedOnceMovedAndWrittenBackInOrder() {
    EntityForm entity(m_->project, product_);
    TIndex* index = Named(entity.Indexes(), "ix_product_name");
    // The ID is the same in the working copy and in the model, which lets the checks below find
    // the index on both sides.
    const int32_t id = index->ID;
    TAtribut& sku = AttributeNamed(entity, "sku");
    TAtribut& price = AttributeNamed(entity, "list_price");
    IndexForm form(entity, index);
    IndexColumns& columns = form.Columns();
    // Adding nothing is refused and leaves the list alone, as is adding an attribute that is
    // already there. Only the two accepted calls count, so the one column the index had becomes
    // three.
    QVERIFY(!columns.Add(nullptr));
    QVERIFY(columns.Add(&sku));
    QVERIFY(!columns.Add(&sku));  // the same attribute again
    QVERIFY(columns.Add(&price));
    QCOMPARE(columns.Count(), 3);
    QCOMPARE(columns.At(1).NAME.str(), sku.COLNAME.str());  // the column name, not the name
    // the ends do not move; a move elsewhere exchanges neighbours
    QCOMPARE(columns.Move(0, -1), 0);
    // Move answers the row where the column ends up. At the last row a step down gives 2 again,
    // while a step up from 2 gives 1 and turns name, sku, price into name, price, sku.
    QCOMPARE(columns.Move(2, +1), 2);
    QCOMPARE(columns.Move(2, -1), 1);
    // A row outside the list is ignored, so the count stays at three.
    columns.Remove(7);
    QCOMPARE(columns.Count(), 3);
    form.ToggleDescend(0);
    IndexControls controls = form.LoadControls();
    controls.name = "ix product name";
    controls.unique = true;
    form.Accept(controls, {});
    const int32_t name_attr = AttributeNamed(entity, "product_name").ID;
    // ORD is numbered again from 0 in the final order: the price was added last but moved up, so
    // it is written with 1 and the sku with 2.
    std::vector<std::string> expected = {std::to_string(name_attr) + ":0",
                                         std::to_string(price.ID) + ":1",
                                         std::to_string(sku.ID) + ":2"};
    std::vector<std::string> working;
    // The working list holds pointers to the columns, which ColumnsOf cannot read, so the same
    // texts are built here by hand.
    for (const auto& c : entity.IndexColumns())
      if (c->IDINDEX == id)
        working.push_back(std::to_string(c->IDATR) + ":" + std::to_string(c->ORD));
    QCOMPARE(working, expected);
    // The name was typed with spaces, and accepting stores what the platform's naming rule makes
    // of it.
    QCOMPARE(index->NAME.str(),
             dravelin::NormalizeIndexName(*m_->project.TypeSet, "ix product name"));
    QVERIFY(index->UNIQUE && entity.Changed);
    // the model has nothing of it until the entity editor's OK
    QCOMPARE((ColumnsOf<TIndex_item, &TIndex_item::IDINDEX>(m_->project.IndexItems, id)).size(),
             size_t{1});
    QVERIFY(!m_->project.Indexes.FindById(id)->UNIQUE);
    // This is the second of two steps: the index form's Accept changed the entity editor's copies,
    // and this one carries them into the model.
    entity.Accept();
    // The call stands in its own parentheses because the comma between its template arguments
    // would otherwise split the macro's arguments.
    QCOMPARE((ColumnsOf<TIndex_item, &TIndex_item::IDINDEX>(m_->project.IndexItems, id)), expected);
    QVERIFY(m_->project.Indexes.FindById(id)->UNIQUE);
  }

  void alterKeyChecksSayEveryProblemAtOnce() {
    std::string invalid_message;
    QVERIFY(!dravelin::ValidateUniqueName(*m_->project.TypeSet, "ak#sku", invalid_message));
    struct Case {
      AlterKeyControls controls;
      bool drop_items;
      std::vector<std::string> messages;
    } cases[] = {
        {{"sku key", "ak_sku"}, false, {}},
        {{" ", ""},
         true,
         {"Název alternativního klíče je prázdný", "Fyzický název alternativního klíče je prázdný",
          "Alternativní klíč je prázdný"}},
        {{"sku key", "ak#sku"}, false, {invalid_message}},
    };
    // The name of one space and the empty physical name both count as blank. With the only column
    // dropped as well, the second case must give its three messages in the order name, physical
    // name, columns.
    for (const Case& c : cases) {
      EntityForm entity(m_->project, product_);
      AlterKeyForm form(entity, Named(entity.AlterKeys(), "ak_product_sku"));
      if (c.drop_items) form.Items().Remove(0);
      QCOMPARE(form.Validate(c.controls).messages(), c.messages);
    }
  }

  void leavingTheNameFillsOnlyABlankPhysicalName() {
    EntityForm entity(m_->project, product_);
    // Given no key, the form starts a new one.
    AlterKeyForm form(entity, nullptr);
    const std::string made = m_->project.MakeAlterKeyName("sku key");
    struct Case {
      AlterKeyControls controls;
      std::string physical;
    } cases[] = {
        {{"sku key", ""}, made},
        {{"sku key", "ak_kept"}, "ak_kept"},
        {{"  ", ""}, ""},
    };
    // A made name appears only when there is a name to make it from and nothing to overwrite: "sku
    // key" with a blank physical name gives the made one, "ak_kept" stays, and a name of blanks
    // leaves the physical name empty.
    for (const Case& c : cases) QCOMPARE(form.PhysicalOnLeavingName(c.controls), c.physical);
  }

  void aNewAlterKeyJoinsTheEntityEditorOnlyWhenAccepted() {
    EntityForm entity(m_->project, product_);
    const size_t keys = entity.AlterKeys().size();
    {
      // This form goes out of scope without Accept, so its new key and the column added to it are
      // gone and the entity's count is unchanged.
      AlterKeyForm dropped(entity, nullptr);
      dropped.Items().Add(&AttributeNamed(entity, "list_price"));
    }
    QCOMPARE(entity.AlterKeys().size(), keys);
    AlterKeyForm form(entity, nullptr);
    form.Items().Add(&AttributeNamed(entity, "product_name"));
    form.Items().Add(&AttributeNamed(entity, "list_price"));
    form.Accept({"name and price", "ak_name_price"});
    QCOMPARE(entity.AlterKeys().size(), keys + 1);
    // An accepted new key is appended, so it is the last in the list.
    const TAlterKey& key = *entity.AlterKeys().back();
    QCOMPARE(key.IDENTITA, product_);
    QCOMPARE(key.PHNAME, std::string("ak_name_price"));
    // Cell 1 of the row joins the column names with a bare comma, in the order in which they were
    // added.
    QCOMPARE(entity.AlterKeyRow(key)[1], AttributeNamed(entity, "product_name").COLNAME.str() +
                                             "," +
                                             AttributeNamed(entity, "list_price").COLNAME.str());
  }

  void indexAndAlterKeyAddedThroughTheEntityEditor() {
    Tf_entita_view dialog(m_->project, product_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int32_t name_attr = AttributeNamed(dialog.form(), "product_name").ID;
    const int32_t price = AttributeNamed(dialog.form(), "list_price").ID;
    const QString joined =
        QString::fromStdString(AttributeNamed(dialog.form(), "list_price").COLNAME.str() + "," +
                               AttributeNamed(dialog.form(), "product_name").COLNAME.str());
    // The function holds references to this test's variables. They are still alive when it runs,
    // because it runs during the click below.
    auto index_opened = OnModal<Tf_index_edit>(this, [&](Tf_index_edit& editor) {
      Child<QLineEdit>(editor, "e_nazev")->setText("ix_price_name");
      AddColumn(editor, "grid1", price);
      AddColumn(editor, "grid1", name_attr);
      // The third click must change nothing, so the joined text still has two names, the price's
      // first.
      AddColumn(editor, "grid1", price);  // once only
      QCOMPARE(Child<QLineEdit>(editor, "e_vyraz")->text(), joined);
      Screenshot(&editor, "index-editor");
      Child<QPushButton>(editor, "b_ok")->click();
    });
    Child<QPushButton>(dialog, "b_add_index")->click();
    QVERIFY(index_opened());
    auto key_opened = OnModal<Tf_AlterKey_Edit>(this, [&](Tf_AlterKey_Edit& editor) {
      auto* name = Child<QLineEdit>(editor, "e_name");
      Child<QLineEdit>(editor, "e_NamePh")->clear();
      name->setText("name and price");
      // Setting the text from code does not send editingFinished, so the signal is sent by hand.
      emit name->editingFinished();  // leaving the name fills the blank physical name
      AddColumn(editor, "g1", name_attr);
      AddColumn(editor, "g1", price);
      // The button moves the current row, here the column just added. The order goes from name,
      // price to price, name, which is what the model must hold as 0 and 1 at the end.
      Child<QPushButton>(editor, "b_up")->click();  // price before name
      Screenshot(&editor, "alternate-key-editor");
      QTest::keyClick(Child<QLineEdit>(editor, "e_NamePh"), Qt::Key_Return);  // Enter means OK
    });
    Child<QPushButton>(dialog, "b_add_altkey")->click();
    QVERIFY(key_opened());
    auto* indexes = Child<TImpGrid>(dialog, "g_index");
    QCOMPARE(indexes->cell(indexes->rowCount() - 1, 2), joined);
    // Both editors were closed with OK by now, yet the model is untouched until the entity
    // editor's own OK below.
    QVERIFY(!m_->project.Modified);
    Child<QPushButton>(dialog, "b_ok")->click();
    const TIndex* index = nullptr;
    for (const TIndex& i : m_->project.Indexes)
      if (i.NAME.str() == "ix_price_name") index = &i;
    // The pointer stays null if the index did not reach the model, so it is tested before it is
    // used.
    QVERIFY(index && index->IDENT == product_);
    QCOMPARE(
        (ColumnsOf<TIndex_item, &TIndex_item::IDINDEX>(m_->project.IndexItems, index->ID)),
        (std::vector<std::string>{std::to_string(price) + ":0", std::to_string(name_attr) + ":1"}));
    const TAlterKey* key = nullptr;
    for (const TAlterKey& k : m_->project.AlterKeys)
      if (k.NAME.str() == "name and price") key = &k;
    QVERIFY(key && key->IDENTITA == product_);
    // The physical name was left blank when the name was entered, so it must be the one the
    // project makes from that name.
    QCOMPARE(key->PHNAME, m_->project.MakeAlterKeyName("name and price"));
    QCOMPARE(
        (ColumnsOf<dravelin::TAlterKeyItem, &dravelin::TAlterKeyItem::IDALTERKEY>(
            m_->project.AlterKeyItems, key->ID)),
        (std::vector<std::string>{std::to_string(price) + ":0", std::to_string(name_attr) + ":1"}));
  }

  void cancellingTheEntityEditorAfterAnIndexEditWritesNothing() {
    Tf_entita_view dialog(m_->project, product_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int32_t sku = AttributeNamed(dialog.form(), "sku").ID;
    auto opened = OnModal<Tf_index_edit>(this, [&](Tf_index_edit& editor) {
      AddColumn(editor, "grid1", sku);
      // In this grid a double click in column 1 switches the direction, while one in column 0
      // removes the column.
      DoubleClickCell(Child<TImpGrid>(editor, "grid2"), 1, 1);  // the first column descending
      QCOMPARE(Child<TImpGrid>(editor, "grid2")->cell(1, 1), QString("Desc"));
      Child<QPushButton>(editor, "b_ok")->click();
    });
    auto* indexes = Child<TImpGrid>(dialog, "g_index");
    DoubleClickCell(indexes, 1, 1);
    QVERIFY(opened());
    // The added column goes after the existing one, so the joined text must end with a comma and
    // the sku's column name.
    QVERIFY(indexes->cell(1, 2).endsWith(
        "," + QString::fromStdString(AttributeNamed(dialog.form(), "sku").COLNAME.str())));
    const int32_t id = Named(dialog.form().Indexes(), "ix_product_name")->ID;
    // The answer is queued first, because the question is asked while the click on Cancel is still
    // running.
    m_->dialogs.Answer(DialogResult::Yes);
    Child<QPushButton>(dialog, "b_cancel")->click();
    QCOMPARE(m_->dialogs.messages(), (std::vector<std::string>{"Zrušit provedené změny ?"}));
    QCOMPARE((ColumnsOf<TIndex_item, &TIndex_item::IDINDEX>(m_->project.IndexItems, id)).size(),
             size_t{1});
    // Both edits are looked for in the model: the count above shows that no column was added, and
    // this shows that the direction did not change either.
    for (const TIndex_item& c : m_->project.IndexItems) QVERIFY(!(c.IDINDEX == id && c.DESCEND));
    QVERIFY(!m_->project.Modified);
  }

  void failedChecksShareOneBoxAndCancelAsksNothing() {
    SetFlag(m_->project, "lIndexExprSupp", false);
    EntityForm entity(m_->project, product_);
    {
      Tf_index_edit editor(entity, Named(entity.Indexes(), "ix_product_name"));
      editor.show();
      QVERIFY(Child<QPushButton>(editor, "sb_indextype")->isHidden());  // no expression indexes
      Child<QLineEdit>(editor, "e_nazev")->clear();
      DoubleClickCell(Child<TImpGrid>(editor, "grid2"), 1, 0);  // removes the only column
      QCOMPARE(Child<QLineEdit>(editor, "e_vyraz")->text(), QString());
      Child<QPushButton>(editor, "b_ok")->click();
      // The blank name and the missing column are reported in one box, one message to a line, and
      // not in a box each.
      QCOMPARE(m_->dialogs.shown().size(), size_t{1});
      QCOMPARE(m_->dialogs.shown()[0].message,
               std::string("Název indexu je prázdný\nIndex je prázdný"));
      // A failed check leaves the editor open and not accepted, so the user can go on from what
      // was entered.
      QVERIFY(editor.isVisible() && !editor.Accepted);
      QTest::keyClick(&editor, Qt::Key_Escape);  // closes without a question
      QVERIFY(!editor.isVisible());
      QCOMPARE(m_->dialogs.shown().size(), size_t{1});
    }
    // The column was removed only in the editor. Since that was closed without OK, the entity
    // editor's copy still lists it.
    QCOMPARE(entity.IndexRow(*Named(entity.Indexes(), "ix_product_name"))[1],
             AttributeNamed(entity, "product_name").COLNAME.str());
    Tf_AlterKey_Edit editor(entity, Named(entity.AlterKeys(), "ak_product_sku"));
    editor.show();
    Child<QLineEdit>(editor, "e_name")->clear();
    Child<QLineEdit>(editor, "e_NamePh")->clear();
    Child<TImpGrid>(editor, "g2")->setCurrentCell(1, 0);
    Child<QPushButton>(editor, "SpeedButton2")->click();
    Child<QPushButton>(editor, "b_ok")->click();
    // The record of boxes runs through the whole test, so the first box from the index editor is
    // still counted and this one is at position 1.
    QCOMPARE(m_->dialogs.shown().size(), size_t{2});
    QCOMPARE(m_->dialogs.shown()[1].message,
             std::string("Název alternativního klíče je prázdný\n"
                         "Fyzický název alternativního klíče je prázdný\n"
                         "Alternativní klíč je prázdný"));
    QVERIFY(editor.isVisible());
  }

  void theModeSwitchEnablesOneSideOrTheOther() {
    SetFlag(m_->project, "lIndexStandSupp", true);
    SetFlag(m_->project, "lIndexExprSupp", true);
    SetFlag(m_->project, "lIndexFilterSupp", true);
    SetFlag(m_->project, "lIndexClusterSupp", false);
    SetFlag(m_->project, "lIndexDescendSupp", false);
    EntityForm entity(m_->project, product_);
    TIndex* index = Named(entity.Indexes(), "ix_product_name");
    {
      Tf_index_edit editor(entity, index);
      auto* mode = Child<QPushButton>(editor, "sb_indextype");
      // This editor is not shown, so isVisible would be false for each of its controls. isHidden
      // tells only whether the button itself was hidden.
      QVERIFY(!mode->isHidden());
      QCOMPARE(mode->text(), QString("Index field"));
      QVERIFY(!Child<QCheckBox>(editor, "ch_clustered")->isEnabled());
      QVERIFY(Child<QCheckBox>(editor, "ch_unique")->isEnabled());
      // Without descending indexes the direction column is left out, and just the column names
      // remain.
      QCOMPARE(Child<TImpGrid>(editor, "grid2")->columnCount(), 1);  // no ascending/descending
      QVERIFY(!Child<QLineEdit>(editor, "e_expr")->isEnabled());
      mode->click();
      QCOMPARE(mode->text(), QString("Expression index"));
      QVERIFY(!Child<QWidget>(editor, "Panel5")->isEnabled());
      QVERIFY(!Child<TImpGrid>(editor, "grid1")->isEnabled());
      QVERIFY(Child<QLineEdit>(editor, "e_expr")->isEnabled());
      QVERIFY(Child<QLineEdit>(editor, "e_filter")->isEnabled());
      Child<QLineEdit>(editor, "e_expr")->setText("upper(product_name)");
      Child<QPushButton>(editor, "b_ok")->click();
      QVERIFY(editor.Accepted);
    }
    QVERIFY(!index->STAND);
    // The mode was stored in the working copy by OK, so a second editor on the same index opens as
    // an expression index.
    Tf_index_edit reopened(entity, index);
    QCOMPARE(Child<QPushButton>(reopened, "sb_indextype")->text(), QString("Expression index"));
    // back in column mode an index without columns is empty, whatever its expression
    Child<QPushButton>(reopened, "sb_indextype")->click();
    Child<TImpGrid>(reopened, "grid2")->setCurrentCell(1, 0);
    Child<QPushButton>(reopened, "SpeedButton2")->click();
    Child<QPushButton>(reopened, "b_ok")->click();
    // The list covers the whole test, so it also proves that the first OK, with an expression
    // given, reported nothing.
    QCOMPARE(m_->dialogs.messages(), (std::vector<std::string>{"Index je prázdný"}));
  }

  void tabMovesThroughTheControlsInOrder() {
    EntityForm entity(m_->project, product_);
    // The order can be read without showing the dialog, since the focus chain exists as soon as
    // the controls do.
    Tf_index_edit index(entity, Named(entity.Indexes(), "ix_product_name"));
    QCOMPARE(TabChain(index, "e_nazev"),
             (QStringList{"e_nazev",          "sb_indextype", "ch_unique", "ch_descend",
                          "ch_casesensitive", "ch_clustered", "grid1",     "SpeedButton1",
                          "SpeedButton2",     "b_up",         "b_down",    "grid2",
                          "e_vyraz",          "e_expr",       "e_filter",  "tabs",
                          "ScrollBox1",       "m_storage",    "b_ok",      "b_cancel"}));
    Tf_AlterKey_Edit key(entity, Named(entity.AlterKeys(), "ak_product_sku"));
    QCOMPARE(TabChain(key, "e_name"),
             (QStringList{"e_name", "e_NamePh", "b_NamePh", "g1", "SpeedButton1", "SpeedButton2",
                          "b_up", "b_down", "g2", "e_vyraz", "b_ok", "b_cancel"}));
  }

 private:
  // The named controls Tab reaches from the first one, once round.
  static QStringList TabChain(QWidget& dialog, const char* first) {
    QStringList names;
    QWidget* start = Child<QWidget>(dialog, first);
    QWidget* w = start;
    // The chain is a ring, so the walk ends on coming back to the start. The test is at the bottom
    // because the walk also begins there.
    do {
      // the tab bar and its scroll buttons ("Scroll…Button") are the tab widget's business
      const QString name = w->objectName();
      // A control counts if it takes focus by Tab and has a name of its own; whether it is enabled
      // or visible is not looked at. "SpeedButton1" passes the last filter because it ends in a
      // digit, not in "Button".
      if ((w->focusPolicy() & Qt::TabFocus) && !name.isEmpty() && !name.startsWith("qt_") &&
          !name.endsWith("Button") && !names.contains(name))
        names << name;
      w = w->nextInFocusChain();
    } while (w && w != start);
    return names;
  }

  std::unique_ptr<ExampleModel> m_;
  // The ID of the entity that owns ix_product_name; init looks it up again for each test.
  int32_t product_ = 0;
};

// The macro supplies main with a QApplication, which the widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(KeyEditorsTest)
#include "key_editors_test.moc"
