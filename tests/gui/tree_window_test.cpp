// The model tree window on the example model: the tree's texts, icons and keys, the detail rows of
// each kind of object, the lists sorted by the clicked header, deletions asked about (refused for
// a foreign key, undone in one step), the expanded nodes and the selection kept over changes, and
// the entity dialog opened by a double-click.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <set>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/editors/entita_edit.h"
#include "gui/main_window.h"
#include "gui/model_outline.h"
#include "gui/tree_window.h"
#include "gui/workspace.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TProjekt;
using dravelin::gui::BuildList;
using dravelin::gui::BuildOutline;
using dravelin::gui::DetailRows;
using dravelin::gui::ListKind;
using dravelin::gui::OutlineIcon;
using dravelin::gui::OutlineKind;
using dravelin::gui::OutlineNode;
using dravelin::gui::OutlineRef;
using dravelin::gui::TreeWindow;

namespace {

// The directory macro has to expand to a string literal, since the compiler joins it with the path
// that follows.
const char* const kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

// Takes the direct children in their order and leaves out deeper levels, so a comparison with the
// result checks the sequence of the nodes as well as their texts.
std::vector<std::string> TextsOf(const OutlineNode& node) {
  std::vector<std::string> texts;
  for (const OutlineNode& child : node.children) texts.push_back(child.text);
  return texts;
}

// The match is exact and the first one wins. The pointer leads into the node's own children, so
// the outline must outlive it. The tests nest these calls and dereference the inner results at
// once, so the names of the inner nodes have to exist in the example model.
const OutlineNode* Child(const OutlineNode& node, const std::string& text) {
  for (const OutlineNode& child : node.children)
    if (child.text == text) return &child;
  return nullptr;
}

// Walks depth first and puts a node's own key before those of its children, so the root's key is
// in the result too.
void CollectKeys(const OutlineNode& node, std::vector<std::string>& keys) {
  keys.push_back(node.key);
  for (const OutlineNode& child : node.children) CollectKeys(child, keys);
}

// Works for any list whose items have NAME and ID. The first match wins, and 0 stands for a name
// that was not found, which asksBeforeEachDeletion checks for before it uses an id.
template <class List>
int32_t IdNamed(const List& list, const std::string& name) {
  for (const auto& item : list)
    if (item.NAME.str() == name) return item.ID;
  return 0;
}

// An attribute's name needs its entity beside it: country_code occurs in country and again in
// customer_address, so a search by name alone could return the wrong one.
int32_t AttributeId(const TProjekt& p, const std::string& entity, const std::string& name) {
  const int32_t owner = IdNamed(p.Entities, entity);
  for (const auto& a : p.Attributes)
    if (a.IDENT == owner && a.NAME.str() == name) return a.ID;
  return 0;
}

// Returns the first match in the order of the tree. With a node given, the match may lie at any
// depth below it, which is how "Atributy" of one entity is told from the group of the same name at
// the top level.
QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text,
                          QTreeWidgetItem* under = nullptr) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    if ((*it)->text(0) != text) continue;
    // Climbs the parents of the match. With no node given, the first parent is enough to accept
    // it; a top-level item has no parent, skips this loop and is accepted just after it. With a
    // node given, a match outside it is passed over and the search goes on.
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
      if (!under || p == under) return *it;
    if (!under) return *it;
  }
  return nullptr;
}

// The row of the list whose column holds the text.
int RowWith(QTableWidget* table, int column, const QString& text) {
  for (int r = 0; r < table->rowCount(); ++r)
    if (table->item(r, column) && table->item(r, column)->text() == text) return r;
  return -1;
}

// Reads the cells from top to bottom as they stand. Unlike RowWith it expects an item in each row
// of the column.
QStringList Column(QTableWidget* table, int column) {
  QStringList texts;
  for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, column)->text();
  return texts;
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one. Every test
// opens the example for itself, so a deletion made in one does not show in the next.
class TreeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scope_ = std::make_unique<ScopedDialogs>(dialogs_); }
  void cleanup() {
    // The scope ends before the script is replaced. The fresh script drops recorded messages and
    // unused answers, so a test starts with none from the one before.
    scope_.reset();
    dialogs_ = ScriptedDialogs();
  }

  void buildsTheTreeOfTheModel() {
    dravelin::gui::Workspace workspace;
    const TProjekt& p = workspace.Open(kExample);
    const OutlineNode root = BuildOutline(p);
    QCOMPARE(root.text, std::string("Projekt"));
    QCOMPARE(TextsOf(root), (std::vector<std::string>{"Vlastnosti", "Slovník", "Entity", "Atributy",
                                                      "Indexy", "Relace"}));
    QCOMPARE(
        TextsOf(*Child(root, "Vlastnosti")),
        (std::vector<std::string>{"Projekt Order management", "Model orders",
                                  "Autor Dravelin examples", "Firma Example Trading Ltd.",
                                  "Verze 1.0", "Vytvoreno 1.3.2024", "Modifikovano 1.3.2024"}));

    // a domain with the attributes that use it, by attribute and entity name
    const OutlineNode* name_domain = Child(*Child(root, "Slovník"), "d_name Varchar(100)");
    QVERIFY(name_domain);
    // The text is for display; the reference, a kind and an id, is what leads back to the object
    // in the model.
    QCOMPARE(name_domain->ref,
             (OutlineRef{OutlineKind::DictItem, IdNamed(p.Dictionary, "d_name")}));
    // Two spaces part the attribute's name from its entity's.
    QVERIFY(Child(*name_domain, "country_name  country"));

    // an entity with its attributes, indexes and relationships on either side
    const OutlineNode* country = Child(*Child(root, "Entity"), "country");
    QVERIFY(country);
    QCOMPARE(country->icon, OutlineIcon::EntityIndependent);
    QCOMPARE(TextsOf(*country), (std::vector<std::string>{"Atributy", "Indexy", "Relace"}));
    const OutlineNode* code = Child(*Child(*country, "Atributy"), "country_code Char(2)");
    QVERIFY(code);
    QCOMPARE(code->icon, OutlineIcon::AttributePk);
    const OutlineNode* relations = Child(*country, "Relace");
    QCOMPARE(TextsOf(*relations), (std::vector<std::string>{"Relace Parent", "Relace Child"}));
    QVERIFY(Child(*relations, "Relace Parent")->children.empty());
    // The two groups are named after the other end of the relationship. address_country runs from
    // country to customer_address, so it appears under "Relace Child" of country and under "Relace
    // Parent" of customer_address.
    QVERIFY(Child(*Child(*relations, "Relace Child"), "address_country"));
    const OutlineNode* address = Child(*Child(root, "Entity"), "customer_address");
    const OutlineNode* to_country =
        Child(*Child(*Child(*address, "Relace"), "Relace Parent"), "address_country");
    QVERIFY(to_country);
    QCOMPARE(to_country->icon, OutlineIcon::Relationship);
    // the copy of the country's key in the address: a foreign key
    const OutlineNode* copy = Child(*Child(*address, "Atributy"), "country_code Char(2)");
    QVERIFY(copy);
    // Either icon will do: the test requires the copy to be marked as a foreign key and leaves
    // open whether it also belongs to the primary key of the address.
    QVERIFY(copy->icon == OutlineIcon::AttributeFk || copy->icon == OutlineIcon::AttributePkFk);

    // the whole model's lists
    QVERIFY(Child(*Child(root, "Atributy"), "country_code Char(2)  country"));
    QCOMPARE(Child(root, "Atributy")->children.size(), size_t(p.Attributes.Count()));
    // The column names come from the model, so the expected text follows the example if the index
    // gets other columns.
    const std::string index_text =
        "ix_customer_name ( " + p.IndexColumnNames(IdNamed(p.Indexes, "ix_customer_name")) + " )";
    QVERIFY(Child(*Child(root, "Indexy"), index_text));
    QCOMPARE(Child(root, "Relace")->children.size(), size_t(p.Relations.Count()));

    // keys tell every node apart, though an object shows in several places
    std::vector<std::string> keys;
    CollectKeys(root, keys);
    // A set drops duplicates, so the two sizes are equal exactly when no key occurs twice.
    QCOMPARE(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  }

  void detailRowsPerKind() {
    dravelin::gui::Workspace workspace;
    const TProjekt& p = workspace.Open(kExample);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Captions, values and their order must all match. The last two cases cover a reference to
    // nothing and an id that no entity has: both must give an empty list.
    const struct {
      OutlineRef ref;
      Rows rows;
    } cases[] = {
        {{OutlineKind::Entity, IdNamed(p.Entities, "country")},
         {{"Nazev entity", "country"}, {"Nazev tabulky", "country"}, {"Generovat", "Ano"}}},
        {{OutlineKind::Index, IdNamed(p.Indexes, "ix_sales_order_ordered_at")},
         {{"Nazev", "ix_sales_order_ordered_at"},
          {"Nazev entity", "sales_order"},
          {"Polozky", p.IndexColumnNames(IdNamed(p.Indexes, "ix_sales_order_ordered_at"))},
          {"Unique", "Ne"},
          {"Asc/Desc", "Desc"}}},
        {{OutlineKind::Relationship, IdNamed(p.Relations, "address_country")},
         {{"Nazev", "address_country"},
          {"Parent entita", "country"},
          {"Child entita", "customer_address"},
          {"Foreign key", "country_code"},
          {"Typ", "Specifikacni"}}},
        {{OutlineKind::None, 0}, {}},
        {{OutlineKind::Entity, 99999}, {}},
    };
    for (const auto& c : cases) QCOMPARE(DetailRows(p, c.ref), c.rows);

    const Rows domain = DetailRows(p, {OutlineKind::DictItem, IdNamed(p.Dictionary, "d_name")});
    QCOMPARE(domain.size(), size_t{5});
    QCOMPARE(domain[1], (std::pair<std::string, std::string>{"Typ", "Varchar(100)"}));
    const Rows attribute =
        DetailRows(p, {OutlineKind::Attribute, AttributeId(p, "country", "country_name")});
    std::vector<std::string> captions;
    for (const auto& row : attribute) captions.push_back(row.first);
    QCOMPARE(captions,
             (std::vector<std::string>{"Nazev", "Colname", "Entita", "Typ", "Key", "Default",
                                       "Check", "Constraint", "Def.", "Def2.", "Descript."}));
    // The values are picked by position in the captions just checked: 2 is "Entita", 3 is "Typ"
    // and 4 is "Key". A change in the order of the rows has to be followed here.
    QCOMPARE(attribute[2].second, std::string("country"));
    QCOMPARE(attribute[4].second, std::string("Ne"));
    // the type through the domain, as a script writes it
    QCOMPARE(attribute[3].second,
             p.EffectiveColumn(AttributeId(p, "country", "country_name")).physical_type);
    // Without this, the comparison above would also pass if both sides were empty.
    QVERIFY(!attribute[3].second.empty());
  }

  void sortsTheListsByTheClickedHeader() {
    // The workspace is declared before the window and therefore destroyed after it, so the model
    // is still there for as long as the window points to it.
    dravelin::gui::Workspace workspace;
    TProjekt& p = workspace.Open(kExample);
    TreeWindow window;
    window.resize(500, 600);
    window.show();
    window.showProject(&p);
    auto* tabs = window.findChild<QTabWidget*>("tabs");
    auto* attributes = window.findChild<QTableWidget*>("grid_atr");
    QVERIFY(tabs && attributes);
    tabs->setCurrentWidget(attributes);
    QCOMPARE(attributes->rowCount(), p.Attributes.Count());
    // by entity name at first; the type text after a click on the fourth column's header
    QStringList entities = Column(attributes, 1);
    QVERIFY(std::is_sorted(entities.begin(), entities.end()));
    // Emitting the header's signal stands in for the mouse click and needs no pixel position.
    // Column 0 holds the row number, so index 4 is the fourth column of data.
    emit attributes->horizontalHeader()->sectionClicked(4);
    const QStringList types = Column(attributes, 4);
    QVERIFY(std::is_sorted(types.begin(), types.end()));
    // The entity column must have changed as well, which shows that whole rows moved and not just
    // the cells of the type column.
    QVERIFY(Column(attributes, 1) != entities);
    // The row numbers are not sorted along with the rows: they still run from 1 to the count after
    // the new order.
    QCOMPARE(Column(attributes, 0).first(), QString("1"));
    QCOMPARE(Column(attributes, 0).last(), QString::number(p.Attributes.Count()));
    Screenshot(&window, "tree-attribute-list");

    // the choice holds for the rebuilt list; every table sorts by each of its columns
    window.showProject(&p);
    const QStringList rebuilt = Column(attributes, 4);
    QVERIFY(std::is_sorted(rebuilt.begin(), rebuilt.end()));
    for (ListKind kind : {ListKind::Entities, ListKind::Attributes, ListKind::Relationships,
                          ListKind::Dictionary, ListKind::Indexes, ListKind::AlterKeys}) {
      const auto list = BuildList(p, kind, 1);
      // An empty list would count as sorted, so each kind needs at least one row in the example
      // for the checks below to mean anything.
      QVERIFY(!list.rows.empty());
      for (size_t column = 1; column < list.headers.size(); ++column) {
        const auto sorted = BuildList(p, kind, static_cast<int>(column));
        QCOMPARE(sorted.rows.size(), list.rows.size());
        // The cells leave out the row number, so the header at index N belongs to cells[N - 1]:
        // header 4 is compared through cells[3]. Equal neighbours are allowed.
        QVERIFY(std::is_sorted(sorted.rows.begin(), sorted.rows.end(),
                               [&](const auto& a, const auto& b) {
                                 return a.cells[column - 1] < b.cells[column - 1];
                               }));
      }
    }
  }

  void refusesToDeleteAForeignKey() {
    dravelin::gui::Workspace workspace;
    TProjekt& p = workspace.Open(kExample);
    TreeWindow window;
    window.show();
    window.showProject(&p);
    int changes = 0;
    connect(&window, &TreeWindow::modelChanged, this, [&] { ++changes; });
    auto* attributes = window.findChild<QTableWidget*>("grid_atr");
    window.findChild<QTabWidget*>("tabs")->setCurrentWidget(attributes);
    const int32_t copy = AttributeId(p, "customer_address", "country_code");
    QVERIFY(p.Attributes.FindById(copy)->IsForeignKey());
    // The row is found by entity and attribute together. RowWith looks at one column, and
    // country_code alone also matches the row of the country's own key.
    int row = -1;
    for (int r = 0; r < attributes->rowCount(); ++r)
      if (attributes->item(r, 1)->text() == "customer_address" &&
          attributes->item(r, 2)->text() == "country_code")
        row = r;
    QVERIFY(row >= 0);
    const int count = p.Attributes.Count();
    // The current cell and the position of the menu request name the same row, as they would after
    // a right click. The signal's handlers have returned before the action is triggered.
    attributes->setCurrentCell(row, 1);
    emit attributes->customContextMenuRequested(
        attributes->visualItemRect(attributes->item(row, 1)).center());
    window.findChild<QAction*>("Smazatdek1")->trigger();
    // The refusal must be the sole message, so no question was asked before it. The checks below
    // then make sure that nothing was removed, signalled or marked as modified.
    QCOMPARE(dialogs_.messages(), std::vector<std::string>{"Nemohu smazat cizí klíč"});
    QCOMPARE(p.Attributes.Count(), count);
    QVERIFY(p.Attributes.FindById(copy));
    QCOMPARE(changes, 0);
    QVERIFY(!p.Modified);
  }

  void asksBeforeEachDeletion() {
    dravelin::gui::Workspace workspace;
    TProjekt& p = workspace.Open(kExample);
    TreeWindow window;
    window.showProject(&p);
    // The questions are compared to the letter, and their endings differ: those for an index, an
    // entity and an attribute end in " ?", the other three do not.
    const struct {
      OutlineRef ref;
      std::string question;
    } cases[] = {
        {{OutlineKind::Index, IdNamed(p.Indexes, "ix_customer_name")},
         "Opravdu smazat index ix_customer_name ?"},
        {{OutlineKind::Entity, IdNamed(p.Entities, "country")}, "Opravdu smazat entitu country ?"},
        {{OutlineKind::Attribute, AttributeId(p, "country", "country_name")},
         "Opravdu smazat atribut country_name ?"},
        {{OutlineKind::Relationship, IdNamed(p.Relations, "address_country")},
         "Opravdu smazat relaci address_country"},
        {{OutlineKind::DictItem, IdNamed(p.Dictionary, "d_flag")},
         "Opravdu smazat uživatelský typ d_flag"},
        {{OutlineKind::AlterKey, IdNamed(p.AlterKeys, "ak_product_sku")},
         "Opravdu smazat alternativní klíč ak_product_sku"},
    };
    for (const auto& c : cases) {
      // An id of 0 means that the name was not found in the example; stopping here tells that
      // apart from a wrong question.
      QVERIFY(c.ref.id != 0);
      // A new script for each case keeps the messages down to the one question. The object itself
      // stays the same, so the scope set up in init goes on using it.
      dialogs_ = ScriptedDialogs();
      dialogs_.Answer(DialogResult::No);
      window.deleteObject(c.ref);
      QCOMPARE(dialogs_.messages(), std::vector<std::string>{c.question});
    }
    // The counts are those of the example file and have to be adjusted when objects are added to
    // it or removed. Attributes and relationships are covered by the Modified flag alone.
    QCOMPARE(p.Entities.Count(), 21);
    QCOMPARE(p.Indexes.Count(), 7);
    QCOMPARE(p.AlterKeys.Count(), 2);
    QCOMPARE(p.Dictionary.Count(), 6);
    QVERIFY(!p.Modified);
  }

  void deletesWithYesAndUndoRestores() {
    dravelin::gui::MainWindow main;
    main.show();
    QVERIFY(main.openFile(kExample));
    auto* window = main.findChild<TreeWindow*>("Tf_tree");
    QVERIFY(window);
    TProjekt* p = window->project();
    QVERIFY(p);
    // The id is kept because it is needed when the key itself is gone, to show that its items went
    // with it, and again after Undo, which must bring the key back under the same id.
    const int32_t key = IdNamed(p->AlterKeys, "ak_product_sku");
    auto* keys = window->findChild<QTableWidget*>("grid_AltKeys");
    window->findChild<QTabWidget*>("tabs")->setCurrentWidget(keys);
    const int row = RowWith(keys, 2, "ak_product_sku");
    QVERIFY(row >= 0);
    keys->setCurrentCell(row, 1);
    emit keys->customContextMenuRequested(keys->visualItemRect(keys->item(row, 1)).center());
    // The answer has to be queued before the action is triggered, because the question is asked
    // while the trigger runs.
    dialogs_.Answer(DialogResult::Yes);
    window->findChild<QAction*>("Smazatdek1")->trigger();
    QCOMPARE(p->AlterKeys.Count(), 1);
    QCOMPARE(p->AlterKeyItems.CountOwned(key), 0);
    QVERIFY(p->Modified);
    QCOMPARE(keys->rowCount(), 1);  // the list follows at once

    main.findChild<QAction*>("undo")->trigger();
    TProjekt* restored = window->project();
    // Undo puts another project object in place of the old one. From here on p serves for
    // comparing addresses only, and the model has to be fetched from the window again; the table
    // widget stays the same.
    QVERIFY(restored && restored != p);
    QCOMPARE(restored->AlterKeys.Count(), 2);
    QVERIFY(restored->AlterKeyItems.CountOwned(key) > 0);
    QCOMPARE(keys->rowCount(), 2);
  }

  void keepsExpandedNodesAndTheSelection() {
    dravelin::gui::MainWindow main;
    main.show();
    QVERIFY(main.openFile(kExample));
    auto* window = main.findChild<TreeWindow*>("Tf_tree");
    auto* tree = window->findChild<QTreeWidget*>("TreeView1");
    auto* details = window->findChild<QTableWidget*>("grid");
    QTreeWidgetItem* entities = FindItem(tree, "Entity");
    entities->setExpanded(true);
    QTreeWidgetItem* customer = FindItem(tree, "customer", entities);
    customer->setExpanded(true);
    QTreeWidgetItem* attributes = FindItem(tree, "Atributy", customer);
    attributes->setExpanded(true);
    tree->setCurrentItem(attributes->child(0));
    // The text is kept rather than the item, since the rebuilds below replace the items of the
    // tree.
    const QString selected = tree->currentItem()->text(0);
    QVERIFY(details->isVisible());
    QCOMPARE(details->item(0, 0)->text(), QString("Nazev"));
    Screenshot(&main, "tree-dock");

    // a change elsewhere rebuilds the tree; what was open and chosen stays so, Undo included
    dialogs_.Answer(DialogResult::Yes);
    window->deleteObject(
        {OutlineKind::Index, IdNamed(window->project()->Indexes, "ix_product_name")});
    // The first pass checks the tree after the deletion and then undoes it; the second checks the
    // tree after that Undo. The items are looked up anew in each pass, and those of the second are
    // used again below the loop.
    for (int step = 0; step < 2; ++step) {
      entities = FindItem(tree, "Entity");
      customer = FindItem(tree, "customer", entities);
      QVERIFY(entities->isExpanded() && customer->isExpanded());
      QVERIFY(FindItem(tree, "Atributy", customer)->isExpanded());
      // The group next to it was never opened and must stay closed, so a rebuild that simply
      // expanded everything would fail here.
      QVERIFY(!FindItem(tree, "Relace", customer)->isExpanded());
      QVERIFY(tree->currentItem());
      QCOMPARE(tree->currentItem()->text(0), selected);
      // The parent is compared too, because the same text at another place in the tree would not
      // be the same selection.
      QCOMPARE(tree->currentItem()->parent(), FindItem(tree, "Atributy", customer));
      QVERIFY(details->isVisible());
      main.findChild<QAction*>("undo")->trigger();
    }
    // a grouping node hides the details
    tree->setCurrentItem(entities);
    QVERIFY(!details->isVisible());
    // a node inside a collapsed one opens as it was when its parent is opened after rebuilds
    customer = FindItem(tree, "customer", entities);
    // Closes the entity while "Atributy" inside it is still open. Redo and Undo then rebuild the
    // tree twice with that inner state out of sight.
    customer->setExpanded(false);
    main.findChild<QAction*>("redo")->trigger();
    main.findChild<QAction*>("undo")->trigger();
    customer = FindItem(tree, "customer", FindItem(tree, "Entity"));
    QVERIFY(!customer->isExpanded());
    // With this policy Qt draws the expand arrow whether or not the item has children at the
    // moment, so a closed entity can still be opened.
    QCOMPARE(customer->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    // The entity is opened before its groups are looked up, as their state is expected to be back
    // once the parent is open.
    customer->setExpanded(true);
    QVERIFY(FindItem(tree, "Atributy", customer)->isExpanded());
    QVERIFY(!FindItem(tree, "Relace", customer)->isExpanded());
  }

  void opensTheEntityDialogOnADoubleClick() {
    dravelin::gui::MainWindow main;
    main.show();
    QVERIFY(main.openFile(kExample));
    auto* window = main.findChild<TreeWindow*>("Tf_tree");
    auto* list = window->findChild<QTableWidget*>("grid_ent");
    window->findChild<QTabWidget*>("tabs")->setCurrentWidget(list);
    // The match is on the whole text, so "customer" does not stop at customer_address.
    const int row = RowWith(list, 1, "customer");
    QVERIFY(row >= 0);
    QString opened;
    // Set up before the double-click because the dialog is modal and holds up the emit below until
    // it closes. The timer fires in the dialog's own event loop, reads the name and cancels. If no
    // entity dialog is open by then, the text stays empty and the comparison fails.
    QTimer::singleShot(0, this, [&] {
      if (auto* dialog =
              qobject_cast<dravelin::gui::Tf_entita_view*>(QApplication::activeModalWidget())) {
        opened = dialog->findChild<QLineEdit*>("e_entita")->text();
        dialog->findChild<QPushButton*>("b_cancel")->click();
      }
    });
    emit list->cellDoubleClicked(row, 1);
    QCOMPARE(opened, QString("customer"));
    QVERIFY(!window->project()->Modified);
  }

 private:
  // Declared before the scope that uses it: members are destroyed in reverse order, so the scope
  // goes first.
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
};

// Supplies main with a QApplication and runs the test class. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TreeWindowTest)
#include "tree_window_test.moc"
