// Copy, cut and paste of model fragments in the main window — within one model, into a model of
// another platform, from a damaged system clipboard — and the gallery window: an item made of
// the selection, dropped into a diagram, its file written and read back.
#include <QApplication>
#include <QDockWidget>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "core/diagram/graph_base.h"
#include "core/diagram/stored_position.h"
#include "core/files/galerie.h"
#include "core/platform/dialogs.h"
#include "core/project/clipboard_bytes.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/gallery_dock.h"
#include "gui/main_window.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TProjekt;
using dravelin::gui::DiagramView;
using dravelin::gui::MainWindow;

namespace {

const QString kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

// The example's "country" and a child of it through a relationship that migrates its key.
struct Pair {
  int32_t parent = 0, child = 0, relationship = 0;
};

Pair ParentAndChild(const TProjekt& project) {
  for (const auto& r : project.Relations)
    if (r.IsKeyMigrating() && r.IDENTFROM != r.IDENTTO) return {r.IDENTFROM, r.IDENTTO, r.ID};
  return {};
}

QPoint Centre(const DiagramView& view, int32_t entity) {
  const auto* shape = view.entityShape(entity);
  return view.pixelOf({shape->X + shape->Width / 2, shape->Y + shape->Height / 2});
}

// Click on the first entity, Shift-click on the others.
void Select(DiagramView& view, const std::vector<int32_t>& entities) {
  QWidget* surface = view.viewport();
  for (size_t i = 0; i < entities.size(); ++i)
    QTest::mouseClick(surface, Qt::LeftButton, i ? Qt::ShiftModifier : Qt::NoModifier,
                      Centre(view, entities[i]));
}

dravelin::TPoint PositionOf(TProjekt& project, int32_t entity) {
  return *dravelin::StoredPosition(project, 0, dravelin::kKindEntity, entity);
}

std::set<int32_t> EntityIds(const TProjekt& project) {
  std::set<int32_t> ids;
  for (const auto& e : project.Entities) ids.insert(e.ID);
  return ids;
}

// The entities of the project not in before.
std::vector<const dravelin::TEntita*> NewEntities(const TProjekt& project,
                                                  const std::set<int32_t>& before) {
  std::vector<const dravelin::TEntita*> made;
  for (const auto& e : project.Entities)
    if (!before.contains(e.ID)) made.push_back(&e);
  return made;
}

// The pasted child's foreign-key columns point at the pasted parent through a pasted
// relationship.
bool HasForeignKeyTo(const TProjekt& project, int32_t child, int32_t parent) {
  for (const auto& a : project.Attributes)
    if (a.IDENT == child && a.IDFKENT == parent && a.IDFKREL &&
        project.Relations.FindById(a.IDFKREL))
      return true;
  return false;
}

}  // namespace

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    scope_ = std::make_unique<ScopedDialogs>(dialogs_);
    QApplication::clipboard()->clear();
  }
  void cleanup() {
    scope_.reset();
    dialogs_ = ScriptedDialogs();
  }

  void copiesAndPastesWithinAModelAndUndoes() {
    MainWindow window;
    window.resize(1000, 700);
    window.show();
    QVERIFY(window.openFile(kExample));
    DiagramView* view = window.currentDiagram();
    TProjekt& project = view->project();
    const Pair pair = ParentAndChild(project);
    QVERIFY(pair.parent && pair.child);
    Select(*view, {pair.parent, pair.child});
    QCOMPARE(view->selectedIds(dravelin::kKindEntity).size(), size_t{2});
    QVERIFY(window.copySelection());

    // the system clipboard carries the fragment for another program
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    QVERIFY(offered->hasFormat(QString::fromLatin1(dravelin::kFragmentMimeType.data())));
    QVERIFY(offered->text().contains("<FRAGMENT>"));

    const std::set<int32_t> before = EntityIds(project);
    const auto parent_name = project.Entities.FindById(pair.parent)->NAME.str();
    const auto child_name = project.Entities.FindById(pair.child)->NAME.str();
    const dravelin::TPoint parent_at = PositionOf(project, pair.parent);
    const dravelin::TPoint child_at = PositionOf(project, pair.child);
    const QPoint drop(60, 80);
    QVERIFY(window.pasteFragment(drop));
    QCOMPARE(&view->project(), &project);

    const auto made = NewEntities(project, before);
    QCOMPARE(made.size(), size_t{2});
    const auto* parent = made[0]->NAME.str() == parent_name + "2" ? made[0] : made[1];
    const auto* child = parent == made[0] ? made[1] : made[0];
    QCOMPARE(parent->NAME.str(), parent_name + "2");  // renamed with the paste counter
    QCOMPARE(child->NAME.str(), child_name + "2");
    QVERIFY(HasForeignKeyTo(project, child->ID, parent->ID));
    // the copies keep their layout, moved so that their corner is under the pointer
    const dravelin::TPoint p = PositionOf(project, parent->ID), c = PositionOf(project, child->ID);
    QCOMPARE(c.x - p.x, child_at.x - parent_at.x);
    QCOMPARE(c.y - p.y, child_at.y - parent_at.y);
    const QPoint corner = view->pixelOf({std::min(p.x, c.x), std::min(p.y, c.y)});
    QVERIFY((corner - drop).manhattanLength() <= 2);
    // the new entities are selected and drawn with their foreign-key columns
    const auto selected = view->selectedIds(dravelin::kKindEntity);
    QCOMPARE(std::set<int32_t>(selected.begin(), selected.end()),
             (std::set<int32_t>{parent->ID, child->ID}));
    QVERIFY(view->entityShape(child->ID));
    Screenshot(&window, "clipboard-paste");

    // a second paste counts on; one Undo takes a whole paste back
    QVERIFY(window.pasteFragment(drop + QPoint(200, 0)));
    QCOMPARE(project.Entities.Count(), static_cast<int>(before.size()) + 4);
    bool third = false;
    for (const auto& e : project.Entities) third |= e.NAME.str() == parent_name + "3";
    QVERIFY(third);
    window.findChild<QAction*>("undo")->trigger();
    QCOMPARE(window.currentDiagram()->project().Entities.Count(),
             static_cast<int>(before.size()) + 2);
    window.findChild<QAction*>("undo")->trigger();
    QCOMPARE(EntityIds(window.currentDiagram()->project()), before);
    QVERIFY(dialogs_.shown().empty());

    // cut: the copy stays on the clipboard when the deletion is refused, and goes with it
    view = window.currentDiagram();
    Select(*view, {pair.child});
    dialogs_.Answer(DialogResult::No);
    QVERIFY(!window.cutSelection());
    QVERIFY(view->project().Entities.FindById(pair.child));
    dialogs_.Answer(DialogResult::Yes);
    QVERIFY(window.cutSelection());
    QVERIFY(!view->project().Entities.FindById(pair.child));
    QVERIFY(window.pasteFragment(drop));
    bool back = false;  // the model no longer has the name: nothing to rename
    for (const auto& e : view->project().Entities) back |= e.NAME.str() == child_name;
    QVERIFY(back);
  }

  void pastesIntoAModelOfAnotherPlatform() {
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(kExample));
    DiagramView* source = window.currentDiagram();
    const Pair pair = ParentAndChild(source->project());
    Select(*source, {pair.parent, pair.child});
    QVERIFY(window.copySelection());

    int32_t other = 0;
    for (const auto& [id, name] : window.workspace().Platforms())
      if (id != source->project().IDSERVER && !other) other = id;
    QVERIFY(other);
    window.newModel(other);
    TProjekt& target = window.currentDiagram()->project();
    QVERIFY(&target != &source->project());
    QVERIFY(window.pasteFragment());
    QCOMPARE(target.Entities.Count(), 2);
    const std::string parent_name = source->project().Entities.FindById(pair.parent)->NAME.str();
    bool kept_name = false;  // nothing in the target to clash with
    for (const auto& e : target.Entities) kept_name |= e.NAME.str() == parent_name;
    QVERIFY(kept_name);
    // every column has a type of the target's platform
    QVERIFY(target.Attributes.Count() > 0);
    for (const auto& a : target.Attributes) {
      QCOMPARE(a.IDDICT, 0);
      QVERIFY2(target.Types->FindById(a.IDTYPE), a.NAME.str().c_str());
    }
    const auto children = NewEntities(target, {});
    int32_t parent = 0, child = 0;
    for (const auto* e : children) (e->NAME.str() == parent_name ? parent : child) = e->ID;
    QVERIFY(HasForeignKeyTo(target, child, parent));
    QVERIFY(dialogs_.shown().empty());
  }

  void reportsADamagedFragmentAndChangesNothing() {
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(kExample));
    TProjekt& project = window.currentDiagram()->project();
    const int entities = project.Entities.Count();
    for (const QByteArray& bytes :
         {QByteArray("not a fragment"),
          QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><FRAGMENT><IDSERVER>80</IDSERVER>"
                     "<ENT><ID>1</ID><NAME>a</NAME></ENT><ENT><ID>1</ID><NAME>b</NAME></ENT>"
                     "</FRAGMENT>")}) {
      auto* data = new QMimeData;
      data->setData(QString::fromLatin1(dravelin::kFragmentMimeType.data()), bytes);
      QApplication::clipboard()->setMimeData(data);
      QVERIFY(!window.pasteFragment());
    }
    QCOMPARE(dialogs_.shown().size(), size_t{2});
    QVERIFY(dialogs_.messages()[0].starts_with("The clipboard holds no usable model fragment"));
    QCOMPARE(project.Entities.Count(), entities);
    QVERIFY(!project.Modified);
    QVERIFY(!window.findChild<QAction*>("undo")->isEnabled());
  }

  void keepsTheSelectionInTheGalleryAndDropsItIntoADiagram() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Dravelin.DG2");
    MainWindow window;
    window.resize(1100, 700);
    window.show();
    window.loadGallery(file);
    QVERIFY(window.openFile(kExample));
    DiagramView* view = window.currentDiagram();
    const Pair pair = ParentAndChild(view->project());
    auto* list = window.findChild<QListWidget*>("galleryList");
    QVERIFY(list);
    QCOMPARE(list->count(), 0);

    // nothing selected, a blank name, a taken name: reported, nothing added
    QVERIFY(!window.addSelectionToGallery("Countries"));
    Select(*view, {pair.parent, pair.child});
    QVERIFY(!window.addSelectionToGallery("  "));
    QVERIFY(window.addSelectionToGallery("Countries"));
    QVERIFY(!window.addSelectionToGallery("countries "));
    QCOMPARE(dialogs_.shown().size(), size_t{3});
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().startsWith("Countries\n"));
    const std::string platform = view->project().TypeSet->NAME.str();
    QVERIFY(list->item(0)->text().contains(QString::fromStdString(platform)));
    window.findChild<QDockWidget*>("galleryDock")->raise();  // its tab beside the model tree
    Screenshot(&window, "gallery-dock");

    // the file holds the item at once
    {
      dravelin::TGalerie read;
      read.LoadGallery(file.toStdString());
      QCOMPARE(read.Count(), 1);
      QCOMPARE(read.Get(0)->NAME.str(), std::string("Countries"));
      QCOMPARE(read.Get(0)->Fragment.Fragment().Entities.Count(), 2);
      QVERIFY(read.Get(0)->Fragment.Fragment().Relations.Count() >= 1);
      QCOMPARE(read.Get(0)->Fragment.SourceServer, view->project().IDSERVER);
    }

    // dropping the item on the diagram pastes it there, as one step of Undo
    const std::set<int32_t> before = EntityIds(view->project());
    const int32_t item = window.workspace().Gallery().Get(0)->ID;
    auto* data = new QMimeData;
    data->setData(dravelin::gui::kGalleryItemMimeType, QByteArray::number(item));
    const QPoint at(120, 90);
    // as a drag does it: the drag enters the view first, then drops
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    delete data;
    const auto made = NewEntities(view->project(), before);
    QCOMPARE(made.size(), size_t{2});
    dravelin::TPoint corner = PositionOf(view->project(), made[0]->ID);
    for (const auto* e : made) {
      corner.x = std::min(corner.x, PositionOf(view->project(), e->ID).x);
      corner.y = std::min(corner.y, PositionOf(view->project(), e->ID).y);
    }
    QVERIFY((view->pixelOf({corner.x, corner.y}) - at).manhattanLength() <= 2);
    QVERIFY(window.findChild<QAction*>("undo")->isEnabled());

    // deleting the item empties the list and the file
    window.deleteGalleryItem(item);
    QCOMPARE(list->count(), 0);
    dravelin::TGalerie read;
    read.LoadGallery(file.toStdString());
    QCOMPARE(read.Count(), 0);
  }

 private:
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
