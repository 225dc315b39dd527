// The catalogue builder's run: the check of the catalogue, entities and attributes, keys, checks
// and indexes. Relationships, script texts and security live beside it.
#include "core/reverse/rev_catalogue.h"

#include <set>
#include <stdexcept>

#include "core/platform/pump.h"
#include "core/platforms/typ_sady.h"
#include "core/reverse/rev_catalogue_build.h"
#include "core/reverse/rev_keys.h"
#include "core/reverse/rev_layout.h"
#include "core/reverse/rev_text.h"
#include "core/reverse/sql_tokens.h"

namespace dravelin {

namespace {

// The model keeps names of at most this many characters.
constexpr size_t kNameCapacity = 50;

// The columns of the table a condition names (letter case ignored), each once.
std::vector<TAtribut*> ConditionColumns(const std::unordered_map<std::string, TAtribut*>& columns,
                                        std::string_view condition) {
  // The result is in order of first mention: "qty > 0 AND QTY < max_qty" gives qty, then max_qty.
  // RunChecks relies on the repeats being dropped, since it takes a result of one as a condition
  // on one column.
  std::unordered_map<std::string, TAtribut*> by_lower;
  for (const auto& [name, a] : columns) by_lower.try_emplace(LowerCase(name), a);
  std::vector<TAtribut*> out;
  for (const SqlToken& t : TokenizeSql(condition)) {
    // Number and string tokens are skipped, so a literal 'qty' does not count as a mention of the
    // column qty.
    if (t.kind != SqlToken::Word && t.kind != SqlToken::QuotedName) continue;
    auto it = by_lower.find(LowerCase(t.Name()));
    if (it == by_lower.end()) continue;
    bool seen = false;
    for (TAtribut* a : out) seen = seen || a == it->second;
    if (!seen) out.push_back(it->second);
  }
  return out;
}

}  // namespace

// entities and columns are sized to the catalogue at once and share its table index, so
// Catalogue.Tables must not be reordered or resized during a run. RunEntities fills both; until
// then a look-up of an entity or column gives nullptr.
tRevCatalogue::Build::Build(TProjekt& project, const DbCatalogue& c)
    : p(project), entities(c.Tables.size(), nullptr), columns(c.Tables.size()) {
  // Tables that are not selected are entered too, so a look-up can find a table that has no
  // entity.
  for (size_t i = 0; i < c.Tables.size(); ++i)
    tables.try_emplace({c.Tables[i].Schema, c.Tables[i].Name}, i);
}

// table must be a valid catalogue index, as it is not checked here. The name is matched by exact
// case, unlike in ConditionColumns.
TAtribut* tRevCatalogue::Build::Column(size_t table, const std::string& name) const {
  auto it = columns[table].find(name);
  return it == columns[table].end() ? nullptr : it->second;
}

ptrdiff_t tRevCatalogue::Build::Table(const std::string& schema, const std::string& name) const {
  auto it = tables.find({schema, name});
  return it == tables.end() ? -1 : ptrdiff_t(it->second);
}

TEntita* tRevCatalogue::Build::Entity(const std::string& schema, const std::string& name) const {
  const ptrdiff_t t = Table(schema, name);
  return t < 0 ? nullptr : entities[size_t(t)];
}

std::string QualifiedName(const std::string& schema, const std::string& name) {
  return schema.empty() ? name : schema + "." + name;
}

void tRevCatalogue::Check() const {
  std::set<std::string> names;
  // Tables not selected are checked as well, except for the clash of table names. That clash is
  // tested on the joined name the entity will bear, so schema "a" with table "b.c" and schema
  // "a.b" with table "c" are refused together.
  for (const DbTable& t : Catalogue.Tables) {
    if (t.Name.empty()) throw ECatalogueError("a table without a name");
    if (t.Selected && !names.insert(QualifiedName(t.Schema, t.Name)).second)
      throw ECatalogueError("two tables named " + QualifiedName(t.Schema, t.Name));
    std::set<std::string> columns;
    for (const DbColumn& c : t.Columns) {
      if (c.Name.empty()) throw ECatalogueError("a column without a name in " + t.Name);
      if (!columns.insert(c.Name).second)
        throw ECatalogueError("two columns named " + c.Name + " in " + t.Name);
    }
    // An empty ParentColumns passes, since it stands for the parent's primary key; two columns
    // against three are refused. RunForeignKeys pairs the lists by position.
    for (const DbForeignKey& f : t.ForeignKeys)
      if (f.Columns.empty() ||
          (!f.ParentColumns.empty() && f.ParentColumns.size() != f.Columns.size()))
        throw ECatalogueError("the foreign key " + f.Name + " of " + t.Name +
                              " pairs no columns or unequal column lists");
  }
}

void tRevCatalogue::Run() {
  if (!Project) throw std::logic_error("tRevCatalogue::Run without a project");
  // This has to stay ahead of the first change to the project, so that a refused catalogue leaves
  // it untouched.
  Check();
  DeclareReferentialActions(*Project);
  Build b(*Project, Catalogue);
  // The entities come first because the later steps find their targets through b. Keys precede
  // foreign keys, which look up the alternate keys RunKeys makes and migrate the parent's key
  // columns.
  RunEntities(b);
  RunKeys(b);
  RunChecks(b);
  if (WithIndexes) RunIndexes(b);
  RunForeignKeys(b);
  RunScripts(b);
  if (WithPermissions) RunPermissions(b);
  Project->RecalcAllNextIds();
  Project->MigrateAllEntities();
  // A box is sized by the number of columns read from the catalogue, and tables without an entity
  // get none.
  std::vector<std::pair<TEntita*, int32_t>> boxes;
  for (size_t t = 0; t < Catalogue.Tables.size(); ++t)
    if (b.entities[t]) boxes.emplace_back(b.entities[t], int32_t(b.columns[t].size()));
  LayOutReversedEntities(b.p, boxes);
  Project->SetModified(true);
}

void tRevCatalogue::RunEntities(Build& b) {
  const TList_typ* types = b.p.Types;
  // Without a type set the default is 0, and without types the attributes below keep the type,
  // length and decimals they were created with.
  const int32_t default_type = b.p.TypeSet ? b.p.TypeSet->DEFAULTTYPEID : 0;
  for (size_t t = 0; t < Catalogue.Tables.size(); ++t) {
    const DbTable& table = Catalogue.Tables[t];
    if (!table.Selected) continue;
    const std::string name = QualifiedName(table.Schema, table.Name);
    // A name of exactly 50 passes without the warning. The full name is still assigned below, and
    // look-ups during the run go by the catalogue's schema and name, not by the entity's.
    if (name.size() > kNameCapacity) Log("Warning: the name " + name + " is cut to 50 characters");
    TEntita* e = b.p.AddEntity();
    e->NAME = name;
    e->PHNAME = name;
    b.entities[t] = e;
    Log("Entity " + name);
    for (const DbColumn& c : table.Columns) {
      std::unique_ptr<TBase> made = b.p.Attributes.CreateItemWithId();
      auto* a = static_cast<TAtribut*>(made.get());
      a->IDENT = e->ID;
      a->NAME = c.Name;
      a->COLNAME = c.Name;
      a->NOTNULL = c.NotNull;
      a->DEFAULT = c.Default;
      if (types) {
        const MappedType m = MapReportedType(Dialect, c, *types, default_type);
        a->IDTYPE = m.IdType;
        a->LENGTH = m.Length;
        a->DECIMAL = m.Decimal;
      }
      // A Generated text of "price * qty" becomes "GENERATED ALWAYS AS (price * qty)"; the
      // parentheses are added here, so the catalogue's text needs none.
      if (!c.Generated.empty()) a->DEF = "GENERATED ALWAYS AS (" + c.Generated + ")";
      if (WithCollation && !c.Collation.empty()) a->DEF2 = "COLLATE " + c.Collation;
      // The key is the catalogue's own column name, which keys, indexes and foreign keys refer to.
      // Check has ruled out repeats, so try_emplace does not drop a column here.
      b.columns[t].try_emplace(c.Name,
                               static_cast<TAtribut*>(b.p.Attributes.Append(std::move(made))));
    }
    ProcessMessages();
  }
}

void tRevCatalogue::RunKeys(Build& b) {
  for (size_t t = 0; t < Catalogue.Tables.size(); ++t) {
    TEntita* e = b.entities[t];
    if (!e) continue;
    const DbTable& table = Catalogue.Tables[t];
    e->PKCONSTRAINT = table.PrimaryKey.Name;
    // A key column is made NOT NULL even when the catalogue reports it as nullable. A name the
    // table does not have is passed over without a log line.
    for (const std::string& column : table.PrimaryKey.Columns)
      if (TAtribut* a = b.Column(t, column)) {
        a->PK = true;
        a->NOTNULL = true;
      }
    int32_t keys = 0;
    for (const DbKey& key : table.Uniques) {
      std::vector<TAtribut*> columns;
      for (const std::string& column : key.Columns)
        if (TAtribut* a = b.Column(t, column)) columns.push_back(a);
      // A shorter list means at least one name was not found. The whole constraint is then
      // dropped, as uniqueness over fewer columns would be a stricter rule; a constraint with no
      // columns is dropped too.
      if (columns.size() != key.Columns.size() || columns.empty()) {
        Log("Unique constraint " + key.Name + " of " + table.Name + " left out: unknown column");
        continue;
      }
      // A column holds one unique flag and one constraint name, so a second constraint on the same
      // column goes on to become an alternate key.
      if (columns.size() == 1 && !columns[0]->UNIQUE) {
        columns[0]->UNIQUE = true;
        columns[0]->CONSTRAINTUNIQUE = key.Name;
        continue;
      }
      TAlterKey* ak = b.p.AlterKeys.AddNew();
      ak->IDENTITA = e->ID;
      // keys grows just for unnamed constraints and restarts with each table: the first unnamed
      // one of shop.orders is AK1_shop.orders. PHNAME stays empty for it.
      ak->NAME = key.Name.empty() ? "AK" + std::to_string(++keys) + "_" + e->NAME.str() : key.Name;
      ak->PHNAME = key.Name;
      int32_t ord = 0;
      for (TAtribut* a : columns) {
        std::unique_ptr<TBase> made = b.p.AlterKeyItems.CreateItemWithId();
        auto* item = static_cast<TAlterKeyItem*>(made.get());
        item->IDALTERKEY = ak->ID;
        item->IDATR = a->ID;
        item->NAME = a->COLNAME.str();
        item->ORD = ord++;
        b.p.AlterKeyItems.Append(std::move(made));
      }
    }
  }
}

void tRevCatalogue::RunChecks(Build& b) {
  for (size_t t = 0; t < Catalogue.Tables.size(); ++t) {
    TEntita* e = b.entities[t];
    if (!e) continue;
    for (const DbCheck& check : Catalogue.Tables[t].Checks) {
      // a condition on one column is that column's check; the model has no other place for it
      // but the table's script text, which only servers that add checks by ALTER TABLE can run
      const std::vector<TAtribut*> columns = ConditionColumns(b.columns[t], check.Condition);
      // A column holds one check. A second one on the same column, or a condition naming no column
      // or several, takes the branches below.
      if (columns.size() == 1 && columns[0]->CHECK.empty()) {
        columns[0]->CHECK = check.Condition;
        columns[0]->CONSTRAINTCHECK = check.Name;
      } else if (Dialect != CatalogueDialect::SQLite) {
        // An unnamed check "lo < hi" on shop.item gives "ALTER TABLE shop.item ADD CHECK (lo <
        // hi);".
        AppendScript(e->TRIGGERUSER,
                     "ALTER TABLE " + e->PHNAME.str() + " ADD " +
                         (check.Name.empty() ? "" : "CONSTRAINT " + check.Name + " ") + "CHECK (" +
                         check.Condition + ");");
      } else {
        Log("Check " + check.Name + " of " + e->NAME.str() +
            " left out: it is not a condition on one column");
      }
    }
  }
}

void tRevCatalogue::RunIndexes(Build& b) {
  for (size_t t = 0; t < Catalogue.Tables.size(); ++t) {
    TEntita* e = b.entities[t];
    if (!e) continue;
    for (const DbIndex& i : Catalogue.Tables[t].Indexes) {
      std::vector<TAtribut*> columns;
      std::string expression;
      bool plain = i.Where.empty();
      for (const DbIndexColumn& c : i.Columns) {
        // nullptr marks an entry that is an expression or an unknown column. It is pushed all the
        // same, which keeps columns parallel to i.Columns for the loop that makes the items.
        TAtribut* a = c.Name.empty() ? nullptr : b.Column(t, c.Name);
        plain = plain && a;
        columns.push_back(a);
        // The text is built for every entry, as a later one may turn out not to be a column:
        // lower(name) and a descending qty give "lower(name), qty DESC".
        expression += std::string(expression.empty() ? "" : ", ") +
                      (c.Name.empty() ? c.Expression : c.Name) + (c.Descending ? " DESC" : "");
      }
      std::unique_ptr<TBase> made = b.p.Indexes.CreateItemWithId();
      auto* index = static_cast<TIndex*>(made.get());
      index->NAME = i.Name;
      index->IDENT = e->ID;
      index->UNIQUE = i.Unique;
      index->STAND = plain;
      index->FILTER = i.Where;
      // a column list the model cannot hold as columns is kept as the expression
      bool all_columns = true;
      for (TAtribut* a : columns) all_columns = all_columns && a;
      if (!all_columns) index->EXPR = expression;
      b.p.Indexes.Append(std::move(made));
      if (!all_columns) continue;
      int32_t ord = 0;
      for (size_t k = 0; k < columns.size(); ++k) {
        std::unique_ptr<TBase> column = b.p.IndexItems.CreateItemWithId();
        auto* item = static_cast<TIndex_item*>(column.get());
        item->IDINDEX = index->ID;
        item->IDATR = columns[k]->ID;
        item->NAME = columns[k]->COLNAME.str();
        item->DESCEND = i.Columns[k].Descending;
        item->ORD = ord++;
        b.p.IndexItems.Append(std::move(column));
      }
    }
  }
}

}  // namespace dravelin
