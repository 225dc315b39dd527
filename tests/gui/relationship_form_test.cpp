// The decisions of the relationship editor without a window, on small models: the list positions
// of the referential actions, the parent keys offered and the one selected, the key columns shown,
// the checks of OK, the picture, and what OK and the key migration after it write — down to the
// child's copies.
#include <QTest>

#include "core/diagram/recording_canvas.h"
#include "core/model/alter_key.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/editors/relationship_form.h"
#include "gui/editors/relationship_preview.h"
#include "tests/project/model_fixture.h"

using namespace dravelin;
using namespace dravelin::gui;
using dravelin::testing::AddEntityWith;
using dravelin::testing::AttributeNamed;
using dravelin::testing::AttributesOf;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows RowsOf(const std::vector<MigratingColumn>& columns) {
  Rows rows;
  for (const MigratingColumn& c : columns) rows.emplace_back(c.parent, c.child);
  return rows;
}

// Parent P (*p1, *p2, code unique, sku), child C (*c1); P has the alternate key ak (code, sku)
// whose ID equals code's (only code's item has a name of its own); the relationship P→C is non-identifying and its keys have migrated.
struct SmallModel {
  ScriptedDialogs dialogs;
  ScopedDialogs scope{dialogs};
  TProjekt p;
  TEntita* parent = AddEntityWith(p, "P", {"*p1", "*p2", "code", "sku"});
  TEntita* child = AddEntityWith(p, "C", {"*c1"});
  TAtribut* code = AttributeNamed(p, parent, "code");
  TAtribut* sku = AttributeNamed(p, parent, "sku");
  TAlterKey* ak = nullptr;
  TRelace* rel = nullptr;

  SmallModel() {
    code->UNIQUE = true;
    ak = p.AlterKeys.AddNew();
    ak->ID = code->ID;
    ak->NAME = "ak";
    ak->IDENTITA = parent->ID;
    for (TAtribut* a : {code, sku}) {
      TAlterKeyItem* item = p.AlterKeyItems.AddNew();
      item->IDALTERKEY = ak->ID;
      item->IDATR = a->ID;
      if (a == code) item->NAME = "code_item";  // the other one, as usual, has no name
    }
    rel = p.AddRelationship(parent->ID, child->ID, kNonIdentifying);
    p.TakeAttributeSnapshots();
    p.SetModified(false);
  }
  // The child's copies by this relationship: name and key flag.
  std::vector<std::pair<std::string, bool>> Copies() const {
    std::vector<std::pair<std::string, bool>> out;
    for (TAtribut* a : AttributesOf(p, child))
      if (a->IDFKREL == rel->ID) out.emplace_back(a->NAME.str(), static_cast<bool>(a->PK));
    return out;
  }
};

}  // namespace

class RelationshipFormTest : public QObject {
  Q_OBJECT

 private slots:
  void actionCodesAndListPositions() {
    struct Case {
      uint8_t code;
      int parent_position, child_position;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 3, -1}, Case{2, 1, 1}, Case{3, 2, -1},
                          Case{4, 4, -1}, Case{9, -1, -1}}) {
      QCOMPARE(ParentActionPosition(c.code), c.parent_position);
      QCOMPARE(ChildActionPosition(c.code), c.child_position);
      // what a position stores is the code it was loaded from; nothing selected keeps the code
      QCOMPARE(ParentActionCode(c.parent_position, c.code), c.code);
      QCOMPARE(ChildActionCode(c.child_position, c.code), c.code);
    }
  }

  void storedActionsSurviveWhereNothingIsSelected() {
    SmallModel m;
    m.rel->INTEGPARUPDATE = 1;  // SET NULL
    m.rel->INTEGCHINSERT = 1;   // not offered to the child
    RelationshipForm form(m.p, *m.rel);
    RelationshipControls c = form.LoadControls();
    QCOMPARE(c.parent_update, 3);
    QCOMPARE(c.child_insert, -1);
    form.StoreControls(c);
    QCOMPARE(form.Working().INTEGPARUPDATE, uint8_t{1});
    QCOMPARE(form.Working().INTEGCHINSERT, uint8_t{1});
    c.child_insert = 1;
    c.parent_delete = 2;
    form.StoreControls(c);
    QCOMPARE(form.Working().INTEGCHINSERT, uint8_t{2});
    QCOMPARE(form.Working().INTEGPARDELETE, uint8_t{3});
  }

  void parentKeysOfferedAndSelectedByKindAndId() {
    SmallModel m;
    {
      RelationshipForm form(m.p, *m.rel);
      std::vector<std::tuple<std::string, uint8_t, int32_t>> offered;
      for (const ParentKeyChoice& k : form.ParentKeyChoices())
        offered.emplace_back(k.text, k.kind, k.id);
      QCOMPARE(offered, (std::vector<std::tuple<std::string, uint8_t, int32_t>>{
                            {"Primary key", kPrimaryKey, 0},
                            {"code", kUniqueAttribute, m.code->ID},
                            {"ak", kAlternateKey, m.ak->ID}}));
    }
    // the attribute and the alternate key share their ID: the kind tells them apart
    struct Case {
      uint8_t kind;
      int32_t id;
      int line;
    };
    for (const Case& c : {Case{kUniqueAttribute, m.code->ID, 1}, Case{kAlternateKey, m.ak->ID, 2},
                          Case{kPrimaryKey, 0, 0}, Case{kUniqueAttribute, m.sku->ID, 0}}) {
      m.rel->ParentKeyKind = c.kind;
      m.rel->ParentKeyId = c.id;
      RelationshipForm form(m.p, *m.rel);
      const RelationshipControls controls = form.LoadControls();
      QCOMPARE(controls.parent_key, c.line);
      form.StoreControls(controls);
      QCOMPARE(form.Working().ParentKeyKind, form.ParentKeyChoices()[c.line].kind);
      QCOMPARE(form.Working().ParentKeyId, form.ParentKeyChoices()[c.line].id);
    }
    // a parent without unique attributes or alternate keys offers the primary key only
    TRelace* back = m.p.Relations.AddRelation(m.child->ID, m.parent->ID);
    QCOMPARE(RelationshipForm(m.p, *back).ParentKeyChoices().size(), size_t{1});
  }

  void keyGridShowsTheColumnsOfTheChosenKey() {
    SmallModel m;
    AttributeNamed(m.p, m.parent, "p2")->ROLENAME = "second";
    for (TAtribut* copy : AttributesOf(m.p, m.child))
      if (copy->IDFKREL == m.rel->ID && copy->NAME.str() == "p1") copy->ROLENAME = "first_copy";
    RelationshipForm form(m.p, *m.rel);
    struct Case {
      int line, kind;
      Rows rows;
    };
    // column 1 by the source's shown name; column 2 by the copy, else the source's own NAME
    for (const Case& c : {Case{0, kNonIdentifying, {{"p1", "first_copy"}, {"second", "p2"}}},
                          Case{0, kNoMigration, {}},
                          Case{1, kIdentifying, {{"code", "code"}}},
                          Case{2, kNonIdentifying, {{"code_item", "code_item"},
                                                    {"sku", "sku"}}}}) {
      form.ChooseParentKey(c.line);
      QCOMPARE(RowsOf(form.MigratingColumns(c.kind)), c.rows);
    }
  }

  void identifyingSelfAndCycleAreRefusedTogether() {
    SmallModel m;
    TEntita* other = AddEntityWith(m.p, "O", {"*o"});
    // an identifying path from the child back to the parent, added without key migration
    for (auto [from, to] : std::initializer_list<std::pair<int32_t, int32_t>>{
             {m.child->ID, other->ID}, {other->ID, m.parent->ID}})
      m.p.Relations.AddRelation(from, to)->TYPEREL = kIdentifying;
    TRelace* self = m.p.Relations.AddRelation(m.parent->ID, m.parent->ID);
    self->TYPEREL = kNonIdentifying;
    m.p.Relations.AddRelation(m.parent->ID, other->ID)->TYPEREL = kIdentifying;
    struct Case {
      TRelace* relationship;
      int kind;
      std::vector<std::string> messages;
    };
    for (const Case& c :
         {Case{m.rel, kNonIdentifying, {}},
          Case{m.rel, kIdentifying, {"Rekurzivní relace"}},
          Case{self, kNonIdentifying, {}},
          Case{self, kIdentifying,
               {"Self relace nemůže být identifikační", "Rekurzivní relace"}}}) {
      RelationshipForm form(m.p, *c.relationship);
      RelationshipControls controls = form.LoadControls();
      controls.kind = c.kind;
      form.StoreControls(controls);
      QCOMPARE(form.Validate().messages(), c.messages);
    }
  }

  void okAndTheMigrationAfterItReachTheChild() {
    struct Case {
      int kind, line;
      std::vector<std::pair<std::string, bool>> copies;
    };
    for (const Case& c : {Case{kIdentifying, 0, {{"p1", true}, {"p2", true}}},
                          Case{kNonIdentifying, 1, {{"code", false}}},
                          Case{kIdentifying, 2, {{"code", true}, {"sku", true}}},
                          Case{kNoMigration, 0, {}}}) {
      SmallModel m;
      QCOMPARE(m.Copies(), (std::vector<std::pair<std::string, bool>>{{"p1", false},
                                                                      {"p2", false}}));
      RelationshipForm form(m.p, *m.rel);
      RelationshipControls controls = form.LoadControls();
      controls.kind = c.kind;
      controls.parent_key = c.line;
      controls.name = std::string(60, 'r');
      form.StoreControls(controls);
      QVERIFY(form.Validate().empty());
      form.Accept();
      QCOMPARE(m.rel->NAME.str(), std::string(50, 'r'));
      QVERIFY(m.p.Modified);
      MigrateAfterRelationshipEdit(m.p, *m.rel);
      QCOMPARE(m.Copies(), c.copies);
      QCOMPARE(m.child->DEPENDENT, c.kind == kIdentifying);
      // snapshots: the copies' previous column names are what the user now sees
      for (TAtribut* a : AttributesOf(m.p, m.child))
        QCOMPARE(a->PrevValues.COLNAME, a->COLNAME.str());
    }
  }

  void storingWithoutOkWritesNothing() {
    SmallModel m;
    const auto before = m.Copies();
    {
      RelationshipForm form(m.p, *m.rel);
      QVERIFY(form.EditsEmpty());
      RelationshipControls controls = form.LoadControls();
      controls.kind = kIdentifying;
      controls.description = "changed";
      form.StoreControls(controls);
      QVERIFY(!form.EditsEmpty());
    }
    QCOMPARE(static_cast<int>(m.rel->TYPEREL), int{kNonIdentifying});
    QVERIFY(m.rel->DESCR.empty());
    QCOMPARE(m.Copies(), before);
    QVERIFY(!m.p.Modified);
  }

  void pictureDrawsTheKindAndBothEnds() {
    struct Case {
      int kind, parent_partial, child_partial;
      DrawOp child_box;
      PenStyle line;
    };
    constexpr DSize size{400, 100};  // M = 50
    for (const Case& c : {Case{0, 0, 0, DrawOp::RoundRect, PenStyle::Solid},
                          Case{1, 1, 0, DrawOp::Rectangle, PenStyle::Dash},
                          Case{2, 0, 1, DrawOp::Rectangle, PenStyle::Dot}}) {
      RecordingCanvas canvas;
      PaintRelationshipPicture(canvas, size, {c.kind, c.parent_partial, c.child_partial, "A", "B"});
      std::vector<DrawCall> boxes, rings, texts, lines;
      DPoint from;
      for (const DrawCall& call : canvas.calls()) {
        if (call.op == DrawOp::Rectangle || call.op == DrawOp::RoundRect) boxes.push_back(call);
        if (call.op == DrawOp::Ellipse) rings.push_back(call);
        if (call.op == DrawOp::TextOut) texts.push_back(call);
        if (call.op == DrawOp::MoveTo) from = {call.rect.left, call.rect.top};
        if (call.op == DrawOp::LineTo) {
          DrawCall line = call;
          line.points = {from, {call.rect.left, call.rect.top}};
          lines.push_back(line);
        }
      }
      QCOMPARE(boxes.size(), size_t{2});
      QCOMPARE(boxes[0].rect, (DRect{15, 15, 115, 85}));
      QCOMPARE(boxes[1].op, c.child_box);
      QCOMPARE(boxes[1].rect, (DRect{285, 15, 385, 85}));
      QCOMPARE(texts.at(0).rect, (DRect{20, 18, 20, 18}));
      QCOMPARE(texts.at(0).text, std::string("A"));
      QCOMPARE(texts.at(1).rect, (DRect{290, 18, 290, 18}));
      QCOMPARE(lines.at(0).points, (std::vector<DPoint>{{115, 50}, {285, 50}}));
      QCOMPARE(lines.at(0).pen.style, c.line);
      for (size_t i = 1; i < lines.size(); ++i) QCOMPARE(lines[i].pen.style, PenStyle::Solid);
      // the fork, then a bar per mandatory end and a white ring per partial one
      std::vector<std::vector<DPoint>> marks;
      for (size_t i = 1; i < lines.size(); ++i) marks.push_back(lines[i].points);
      std::vector<std::vector<DPoint>> expected{{{270, 50}, {285, 55}}, {{270, 50}, {285, 45}}};
      if (!c.parent_partial) expected.push_back({{120, 55}, {120, 45}});
      if (!c.child_partial) expected.push_back({{270, 55}, {270, 45}});
      QCOMPARE(marks, expected);
      std::vector<DRect> expected_rings;
      if (c.parent_partial) expected_rings.push_back({119, 46, 127, 54});
      if (c.child_partial) expected_rings.push_back({262, 46, 270, 54});
      std::vector<DRect> ring_rects;
      for (const DrawCall& ring : rings) {
        ring_rects.push_back(ring.rect);
        QCOMPARE(ring.brush, (DBrush{kWhite, BrushStyle::Solid}));
      }
      QCOMPARE(ring_rects, expected_rings);
    }
  }
};

QTEST_GUILESS_MAIN(RelationshipFormTest)
#include "relationship_form_test.moc"
