/*
 * Checks a project's model for name clashes, missing keys, unsuitable referential actions and
 * unconnected data flows, and leaves a text report in the project. CheckModel runs the passes that
 * the project's own flags switch on; they record findings through Add, which formats the message
 * and counts it as an error or a warning. Those counts decide the result and the summary line. The
 * diagnostic section is written straight into the report afterwards, so it never changes the
 * result. Clashes are found by turning names into keys and chaining equal ones, instead of
 * comparing pairs.
 */
#include "core/project/model_check.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/platforms/typ_sady.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Names are compared after trimming blanks and without regard to letter case.
std::string NameKey(std::string_view name) {
  return UpperCase(TrimView(name));
}

// Items of a list chained by a key: each item leads to the next later item with the same key.
// Replaces the comparison of every pair by one pass over the list.
class SameKey {
 public:
  // An index can't reach the largest size_t, so this value marks the end of a chain without
  // clashing with a real position.
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // Walks from the back so that the map holds the nearest later item of a key when an earlier one
  // arrives. Keys A, B, A, A give next positions 2, none, 3, none. The map's views point into
  // keys, but it dies with the constructor and only positions are kept, so the caller's strings
  // needn't outlive this object.
  explicit SameKey(const std::vector<std::string>& keys) : next_(keys.size(), kNone) {
    std::unordered_map<std::string_view, size_t> later;  // key → the earliest item seen so far
    later.reserve(keys.size());
    for (size_t i = keys.size(); i-- > 0;) {
      const auto [it, added] = later.try_emplace(keys[i], i);
      if (!added) {
        next_[i] = it->second;
        it->second = i;
      }
    }
  }
  // The next later item with the same key as item i, or kNone.
  size_t Next(size_t i) const { return next_[i]; }

 private:
  std::vector<size_t> next_;
};

// The later items matching item i under any of the groupings (skipped where active is false),
// each once in list order with a mask of the groupings it matches under (bit k: groups[k]).
std::vector<std::pair<size_t, unsigned>> LaterMatches(
    std::initializer_list<std::pair<const SameKey*, bool>> groups, size_t i) {
  // Looking only at later items means a clashing pair is met once, from its earlier member. Three
  // items of one name therefore give three matches: first with second, first with third, second
  // with third.
  std::vector<std::pair<size_t, unsigned>> found;
  unsigned bit = 1;
  for (const auto& [group, active] : groups) {
    if (active)
      for (size_t j = group->Next(i); j != SameKey::kNone; j = group->Next(j))
        found.emplace_back(j, bit);
    // The bit moves on for an inactive group too, so the mask values a caller tests stay tied to
    // the position of the group in its list, whichever groups are switched off.
    bit <<= 1;
  }
  if (found.size() < 2) return found;
  // The chains were appended one group after another, so equal positions may lie apart; sorting
  // brings them together for the merge. With (3,1), (5,1) from the first group and (3,2) from the
  // second, the result is (3,3), (5,1).
  std::sort(found.begin(), found.end());
  std::vector<std::pair<size_t, unsigned>> merged;
  for (const auto& [j, b] : found) {
    if (!merged.empty() && merged.back().first == j) {
      merged.back().second |= b;
    } else {
      merged.emplace_back(j, b);
    }
  }
  return merged;
}

// Gives a list random access by position, so that key vectors built in the same order can be
// matched back to their items. The pointers are borrowed from the list and hold only while it
// isn't changed.
template <class List, class Item = typename List::Element>
std::vector<const Item*> Items(const List& list) {
  std::vector<const Item*> items;
  items.reserve(list.Count());
  for (const Item& item : list) items.push_back(&item);
  return items;
}

// The effective name of an entity's primary-key constraint: its placeholders expanded.
std::string PkConstraintName(const TEntita& e) {
  // The table name goes in first and the entity name is replaced in that result, so a "%entname%"
  // inside the table name is expanded as well. "PK_%tablename%" for the table ORDERS becomes
  // "PK_ORDERS".
  return ReplaceAllNoCase(ReplaceAllNoCase(e.PKCONSTRAINT, "%tablename%", e.PHNAME.str()),
                          "%entname%", e.NAME.str());
}

// Referential actions of a relationship end.
constexpr uint8_t kSetNull = 1;
constexpr uint8_t kSetDefault = 4;

}  // namespace

void ModelCheck::Add(CheckSeverity severity, std::string_view pattern,
                     std::vector<CheckObject> objects) {
  // A position beyond the given objects yields an empty text, so a pattern may name fewer than
  // three. The order of objects must follow the order of the %s marks in the pattern.
  const auto name = [&](size_t i) -> std::string_view {
    return i < objects.size() ? std::string_view(objects[i].name) : std::string_view();
  };
  // The views from name point into objects, so the message has to be formatted before the next
  // line moves objects away.
  std::string line = FormatMsg(pattern, {name(0), name(1), name(2)});  // messages name up to three
  findings_.push_back({severity, std::move(line), std::move(objects)});
  ++(severity == CheckSeverity::Error ? errors_ : warnings_);
}

// Both comparisons run over the whole dictionary, without NameKey for the physical names either. A
// pair equal in both gives two findings, and the item named in them is the earlier of the pair.
void ModelCheck::CheckDictionary() {
  const auto items = Items(p_.Dictionary);
  std::vector<std::string> names, physical;
  for (const TDict_item* d : items) {
    names.push_back(d->NAME.str());  // dictionary names are compared exactly
    physical.push_back(d->PHNAME);
  }
  const SameKey same_name(names), same_physical(physical);
  for (size_t i = 0; i < items.size(); ++i) {
    for (const auto& [j, mask] : LaterMatches({{&same_name, true}, {&same_physical, true}}, i)) {
      if (mask & 1)
        Error("Chyba - stejný název položek slovníku %s",
              {{"dictionary item", items[i]->NAME.str()}});
      if (mask & 2)
        Error("Chyba - stejný název fyzických názvu položek slovníku %s",
              {{"dictionary item", items[i]->NAME.str()}});
    }
  }
}

// Indexes the project once per CheckEntities run, so that the checks of an entity don't scan whole
// lists again. It holds pointers into the project's lists, so those must not change while it is in
// use. The vectors keep list order, which fixes the order of findings.
struct ModelCheck::Lookups {
  std::unordered_map<int32_t, const TEntita*> entity;                    // the first of an ID
  std::unordered_map<int32_t, std::vector<const TAtribut*>> attributes;  // by IDENT
  std::unordered_map<int32_t, std::vector<const TIndex*>> indexes;       // by IDENT
  std::unordered_map<int32_t, std::vector<const TRelace*>> parent_of;    // by IDENTFROM
  std::unordered_map<int32_t, std::vector<const TAtribut*>> copies;      // by IDFKREL
  std::unordered_set<int32_t> filled_indexes;  // IDINDEX of every index column

  explicit Lookups(const TProjekt& p) {
    for (const TEntita& e : p.Entities) entity.try_emplace(e.ID, &e);
    for (const TAtribut& a : p.Attributes) {
      attributes[a.IDENT].push_back(&a);
      // Zero means the attribute came through no relationship, so it is left out of the copies.
      if (a.IDFKREL != 0) copies[a.IDFKREL].push_back(&a);
    }
    for (const TIndex& x : p.Indexes) indexes[x.IDENT].push_back(&x);
    for (const TRelace& r : p.Relations) parent_of[r.IDENTFROM].push_back(&r);
    for (const TIndex_item& c : p.IndexItems) filled_indexes.insert(c.IDINDEX);
  }
  // An unknown entity gives an empty name, so a message about a broken reference can still be
  // built.
  std::string EntityName(int32_t id) const {
    const auto it = entity.find(id);
    return it == entity.end() ? std::string() : it->second->NAME.str();
  }
  // Returns a reference either into the map or to one shared empty vector, so callers can loop
  // without testing for a missing key, and a const map needs no insertion. The map must outlive
  // the reference.
  template <class T>
  static const std::vector<const T*>& Of(
      const std::unordered_map<int32_t, std::vector<const T*>>& map, int32_t id) {
    static const std::vector<const T*> none;
    const auto it = map.find(id);
    return it == map.end() ? none : it->second;
  }
};

// The order of the calls is the order of the findings in the report: dictionary, then entity by
// entity, then unnamed relationships, then index names.
void ModelCheck::CheckEntities() {
  const Lookups find(p_);
  CheckDictionary();
  CheckEntityPairs(find);
  for (const TRelace& r : p_.Relations) {
    if (TrimView(r.NAME.str()).empty())
      Warning("Varování - relace mezi \"%s\" a \"%s\" nemá název",
              {{"entity", find.EntityName(r.IDENTFROM)}, {"entity", find.EntityName(r.IDENTTO)}});
  }
  // Only a platform with this flag needs index names to differ across the whole model. Clashes
  // inside one entity are looked for in CheckIndexes whatever the flag says.
  if (PlatformFlag(p_, "lIndexNameUnique")) {
    const auto indexes = Items(p_.Indexes);
    std::vector<std::string> names;
    for (const TIndex* x : indexes) names.push_back(NameKey(x->NAME.str()));
    const SameKey same(names);
    for (size_t i = 0; i < indexes.size(); ++i) {
      for (size_t j = same.Next(i); j != SameKey::kNone; j = same.Next(j))
        Error("Chyba - Stejné indexy \"%s\" v entitách \"%s\" a \"%s\"",
              {{"index", indexes[i]->NAME.str()},
               {"entity", find.EntityName(indexes[i]->IDENT)},
               {"entity", find.EntityName(indexes[j]->IDENT)}});
    }
  }
}

// Compares entities with each other and, in the same loop, runs the checks inside the current one,
// so the findings of an entity stay together. The three key vectors are filled in the order of
// entities; position i must mean the same entity in all of them.
void ModelCheck::CheckEntityPairs(const Lookups& find) {
  const auto entities = Items(p_.Entities);
  std::vector<std::string> names, tables, constraints;
  for (const TEntita* e : entities) {
    names.push_back(NameKey(e->NAME.str()));
    tables.push_back(NameKey(e->PHNAME.str()));
    constraints.push_back(NameKey(PkConstraintName(*e)));
  }
  const SameKey same_name(names), same_table(tables), same_constraint(constraints);
  const bool pk_not_null = PlatformFlag(p_, "lPkNotNull");
  for (size_t i = 0; i < entities.size(); ++i) {
    const TEntita& e = *entities[i];
    const std::string constraint = PkConstraintName(e);
    // Blank constraint names share one empty key and would be reported as clashes between
    // unrelated entities, so that group is active only for an entity with a name there.
    const bool named_constraint = !TrimView(constraint).empty();
    for (const auto& [j, mask] : LaterMatches(
             {{&same_name, true}, {&same_table, true}, {&same_constraint, named_constraint}}, i)) {
      const TEntita& f = *entities[j];
      if (mask & 1) Error("Chyba - Stejný název entit \"%s\"", {{"entity", e.NAME.str()}});
      if (mask & 2)
        Error("Chyba - Stejný název tabulek \"%s\" v entitách \"%s\" a \"%s\"",
              {{"table", e.PHNAME.str()}, {"entity", e.NAME.str()}, {"entity", f.NAME.str()}});
      if (mask & 4)
        Error("Chyba - Stejný název constraintu primárního klíče \"%s\" v entitách \"%s\" a \"%s\"",
              {{"constraint", constraint}, {"entity", e.NAME.str()}, {"entity", f.NAME.str()}});
    }
    const auto& attributes = Lookups::Of(find.attributes, e.ID);
    CheckAttributes(e, attributes, pk_not_null);
    CheckIndexes(e, find);
    CheckRelationships(e, find);
  }
}

// Expects the attributes of e alone, since clashes are looked for within the given vector. The
// second name key comes from RoleOrName, so an attribute is compared under what that returns and
// not always under NAME.
void ModelCheck::CheckAttributes(const TEntita& e, const std::vector<const TAtribut*>& attributes,
                                 bool pk_not_null) {
  std::vector<std::string> columns, names;
  for (const TAtribut* a : attributes) {
    columns.push_back(NameKey(a->COLNAME.str()));
    names.push_back(NameKey(a->RoleOrName()));
  }
  const SameKey same_column(columns), same_name(names);
  bool has_key = false;
  for (size_t i = 0; i < attributes.size(); ++i) {
    const TAtribut& a = *attributes[i];
    has_key = has_key || a.PK;
    // A nullable key attribute is an error only where the platform demands NOT NULL keys; the
    // caller reads that flag once for the whole model.
    if (a.PK && !a.NOTNULL && pk_not_null)
      Error("Chyba - V entitě \"%s\" klíčový atribut \"%s\" není NON NULL",
            {{"entity", e.NAME.str()}, {"attribute", a.NAME.str()}});
    for (size_t j = same_column.Next(i); j != SameKey::kNone; j = same_column.Next(j))
      Error("Chyba - Stejný název sloupce \"%s\" v entitě \"%s\"",
            {{"column", a.COLNAME.str()}, {"entity", e.NAME.str()}});
    for (size_t j = same_name.Next(i); j != SameKey::kNone; j = same_name.Next(j))
      Error("Chyba - Stejný název atributu \"%s\" v entitě \"%s\"",
            {{"attribute", a.NAME.str()}, {"entity", e.NAME.str()}});
  }
  // An entity without attributes never sets has_key, so it gets this warning as well as the error
  // below.
  if (!has_key)
    Warning("Varování - V entitě \"%s\" není primární klíč", {{"entity", e.NAME.str()}});
  if (attributes.empty()) Error("Chyba - Entita \"%s\" je prázdná", {{"entity", e.NAME.str()}});
}

void ModelCheck::CheckIndexes(const TEntita& e, const Lookups& find) {
  const auto& indexes = Lookups::Of(find.indexes, e.ID);
  std::vector<std::string> names, clustered;
  for (const TIndex* x : indexes) {
    names.push_back(NameKey(x->NAME.str()));
    // The flag is turned into text so that SameKey can chain it like a name. The chain of "0"
    // items is of no interest, and passing x.CLUSTERED as the active flag below skips it: with
    // flags 1, 0, 1 only the first index finds a match, the third.
    clustered.push_back(x->CLUSTERED ? "1" : "0");
  }
  const SameKey same_name(names), both_clustered(clustered);
  for (size_t i = 0; i < indexes.size(); ++i) {
    const TIndex& x = *indexes[i];
    for (const auto& [j, mask] :
         LaterMatches({{&same_name, true}, {&both_clustered, x.CLUSTERED}}, i)) {
      if (mask & 1)
        Error("Chyba - Stejný název indexu \"%s\" v entitě \"%s\"",
              {{"index", x.NAME.str()}, {"entity", e.NAME.str()}});
      if (mask & 2)
        Warning(
            "Varovani - V entitě \"%s\" dva CLUSTERED indexy (%s + %s)",
            {{"entity", e.NAME.str()}, {"index", x.NAME.str()}, {"index", indexes[j]->NAME.str()}});
    }
    // An index counts as empty when no index item refers to its ID; whether the attribute of such
    // an item exists is left to CheckInternal.
    if (!find.filled_indexes.contains(x.ID))
      Error("Chyba - Index \"%s\" v entitě \"%s\" je prázdný",
            {{"index", x.NAME.str()}, {"entity", e.NAME.str()}});
  }
}

// Reaches relationships through their parent entity, so one whose IDENTFROM matches no entity
// isn't examined here.
void ModelCheck::CheckRelationships(const TEntita& e, const Lookups& find) {
  for (const TRelace* r : Lookups::Of(find.parent_of, e.ID)) {
    if (r->TYPEREL == kIdentifying && r->PARC1 == 1)
      Warning("Varování - V relaci \"%s\" je nesprávná parcialita vůči entitě \"%s\"",
              {{"relationship", r->NAME.str()}, {"entity", e.NAME.str()}});
    // One action among the three is enough to trigger a check, and the copies are then gone
    // through once, so SET NULL on both update and delete still gives one finding per attribute.
    const uint8_t actions[] = {r->INTEGPARUPDATE, r->INTEGPARDELETE, r->INTEGPARINSERT};
    const auto any = [&](uint8_t action) {
      return std::find(std::begin(actions), std::end(actions), action) != std::end(actions);
    };
    const auto& copies = Lookups::Of(find.copies, r->ID);
    // SET NULL can't be carried out on a NOT NULL column, so the foreign-key copies made through
    // this relationship are examined, in whichever entity they lie.
    if (any(kSetNull)) {
      for (const TAtribut* a : copies)
        if (a->NOTNULL)
          Warning(
              "Varování - v relaci \"%s\" je integrita SET NULL na atribut \"%s\" "
              "v entitě \"%s\", ktery je NOT NULL",
              {{"relationship", r->NAME.str()},
               {"attribute", a->NAME.str()},
               {"entity", find.EntityName(a->IDENT)}});
    }
    // SET DEFAULT needs a value to set; a default made of blanks only counts as missing.
    if (any(kSetDefault)) {
      for (const TAtribut* a : copies)
        if (TrimView(a->DEFAULT).empty())
          Error(
              "Chyba - v relaci \"%s\" je integrita SET DEFAULT na atribut \"%s\" "
              "v entitě \"%s\", který nemá DEFAULT hodnotu",
              {{"relationship", r->NAME.str()},
               {"attribute", a->NAME.str()},
               {"entity", find.EntityName(a->IDENT)}});
    }
  }
}

// Gathers the ends of the data flows in one pass first, then asks for processes, terminators and
// data stores whether a flow touches them. The sets must be complete before the first question, or
// connected objects would be reported.
void ModelCheck::CheckDataFlows() {
  // a process by its number text and name
  const auto label = [](const TProces& p) { return p.ProcessNumber + " - " + p.NAME.str(); };
  std::unordered_map<int32_t, std::vector<const TDataFlow*>> inside;  // by PROCESSPARENT
  std::unordered_map<int64_t, int> ends;  // (end kind, object) → flows touching it
  std::unordered_map<int64_t, int> sources, targets;
  const auto end_key = [](uint8_t kind, int32_t id) {
    // The kind fills the upper half and the ID the lower, so objects of different kinds with the
    // same ID stay apart: kind 2 with ID 5 gives 8589934597. The cast to uint32_t keeps a negative
    // ID from spreading its sign bits over the kind.
    return (static_cast<int64_t>(kind) << 32) | static_cast<uint32_t>(id);
  };
  for (const TDataFlow& f : p_.DataFlows) {
    inside[f.PROCESSPARENT].push_back(&f);
    ++sources[end_key(f.FromKind, f.FromId)];
    ++targets[end_key(f.ToKind, f.ToId)];
  }
  const auto touches = [&](uint8_t kind, int32_t id) {
    return sources.contains(end_key(kind, id)) || targets.contains(end_key(kind, id));
  };
  for (const TProces& p : p_.Processes) {
    // A process that refers to a master is skipped, so neither its specification nor its flows are
    // judged here.
    if (p.MASTERID != 0) continue;
    if (p.LMINISPEC && TrimView(JoinLines(p.MINISPEC, "\r\n")).empty())
      Error("Chyba - V procesu \"%s\" je text specifikace prázdný", {{"process", label(p)}});
    const auto it = inside.find(p.ID);
    if (it != inside.end()) {
      for (const TDataFlow* f : it->second) {
        // One loose end is enough for an error; a flow passes only if both ends are attached.
        if (f->FromKind != kEndLoose && f->ToKind != kEndLoose) continue;
        // The name shown is the master's when the flow refers to one. If that master can't be
        // found, the flow's own name is used.
        const TDataFlow* master = f->MASTERID != 0 ? p_.DataFlows.FindById(f->MASTERID) : f;
        Error("Chyba - V procesu \"%s\" je dataflow \"%s\", který nikam nemíří",
              {{"process", label(p)}, {"data flow", (master ? master : f)->NAME.str()}});
      }
    }
    if (!sources.contains(end_key(kEndProcess, p.ID)))
      Error("Chyba - Z procesu \"%s\" nevede žádný datový tok", {{"process", label(p)}});
    if (!targets.contains(end_key(kEndProcess, p.ID)))
      Error("Chyba - Do procesu \"%s\" nevede žádný datový tok", {{"process", label(p)}});
  }
  // Shared by terminators and data stores. One flow in either direction is enough here, while a
  // process needs both. An item with a master is still tested by its own ID; only its name is
  // taken from the master. The two patterns differ in their marks: in_process takes the process
  // and then the item, at_top the item alone.
  const auto unconnected = [&](const auto& list, uint8_t kind, const char* kind_name,
                               const char* in_process, const char* at_top) {
    for (const auto& x : list) {
      if (touches(kind, x.ID)) continue;
      const auto* master = x.MASTERID != 0 ? list.FindById(x.MASTERID) : &x;
      const std::string name = (master ? master : &x)->NAME.str();
      // A PROCESSPARENT that matches no process means the item is treated as lying in the main
      // process.
      if (const TProces* parent = p_.Processes.FindById(x.PROCESSPARENT)) {
        Error(in_process, {{"process", label(*parent)}, {kind_name, name}});
      } else {
        Error(at_top, {{kind_name, name}});
      }
    }
  };
  unconnected(p_.Terminators, kEndTerminator, "terminator",
              "Chyba - v procesu \"%s\" nevedou z nebo do terminátoru \"%s\" žádné datové toky",
              "Chyba - v hlavním procesu nevedou do nebo z terminátoru \"%s\" žádné datové toky");
  unconnected(p_.DataStores, kEndDataStore, "data store",
              "Chyba - v procesu \"%s\" nevedou z nebo do datastoru \"%s\" žádné datové toky",
              "Chyba - v hlavním procesu nevedou do nebo z datastoru \"%s\" žádné datové toky");
}

// Only stores without a master must have an entity of their own. An EntityId that no longer leads
// to an entity is reported just like one never set.
void ModelCheck::CheckDataStores() {
  for (const TDataStore& s : p_.DataStores)
    if (s.MASTERID == 0 && !p_.Entities.FindById(s.EntityId))
      Error("Chyba - datastoru \"%s\" není přiřazena entita", {{"data store", s.NAME.str()}});
}

// Appends plain lines instead of calling Add, so the method can be const and broken references
// don't count as errors of the model. The number in a line identifies the failed test, so it has
// to stay unique.
void ModelCheck::CheckInternal(TextLines& out) const {
  const auto broken = [](const auto& list, int32_t id) { return !list.FindById(id); };
  const auto line = [&](bool fault, std::string text) {
    if (fault) out.push_back(std::move(text));
  };
  for (const TAtribut& a : p_.Attributes) {
    line(broken(p_.Entities, a.IDENT), "Interni chyba 1");
    // Zero stands for no reference and passes. The test for a missing type list must come before
    // it is dereferenced; without a list, a nonzero type is broken.
    line(a.IDTYPE != 0 && (!p_.Types || broken(*p_.Types, a.IDTYPE)), "Interni chyba 2");
    line(a.IDDICT != 0 && broken(p_.Dictionary, a.IDDICT), "Interni chyba 3");
    line(a.IDFKATR != 0 && broken(p_.Attributes, a.IDFKATR), "Interni chyba 4");
    line(a.IDFKENT != 0 && broken(p_.Entities, a.IDFKENT), "Interni chyba 5");
    line(a.IDFKREL != 0 && broken(p_.Relations, a.IDFKREL), "Interni chyba 6");
  }
  for (const TRelace& r : p_.Relations) {
    line(broken(p_.Entities, r.IDENTFROM), "Interni chyba 11");
    line(broken(p_.Entities, r.IDENTTO), "Interni chyba 12");
  }
  for (const TIndex& x : p_.Indexes) line(broken(p_.Entities, x.IDENT), "Interni chyba 21");
  // The line carries both IDs because an index item has to be located by its own identifier. The
  // text is built for sound items too, since arguments are evaluated before line tests the fault.
  for (const TIndex_item& c : p_.IndexItems) {
    line(broken(p_.Attributes, c.IDATR),
         FormatMsg("Interni chyba 31 IndIt.id=%s IndIt.IdAtr=%s",
                   {std::to_string(c.ID), std::to_string(c.IDATR)}));
    line(broken(p_.Indexes, c.IDINDEX), "Interni chyba 32");
  }
  for (const Tsubmod_item& s : p_.SubmodelItems) {
    line(broken(p_.Submodels, s.IDSUBMODEL), "Interni chyba 42");
    line(s.Placed == nullptr, "interni varovani 43 - nic vazneho");
    // TYPEOBJ decides which list IDPARENT points into, so at most one of these three tests can
    // fail for an item. Other kinds are covered only by the two tests above.
    line(s.TYPEOBJ == kPlacedEntity && broken(p_.Entities, s.IDPARENT), "Interni chyba 44");
    line(s.TYPEOBJ == kPlacedStamp && broken(p_.Stamps, s.IDPARENT), "Interni chyba 45");
    line(s.TYPEOBJ == kPlacedFreeText && broken(p_.FreeTexts, s.IDPARENT), "Interni chyba 46");
  }
}

namespace {

// Stops at the first repeated ID, so a list gets a single line however many duplicates it holds.
bool HasDuplicateIds(const TNewList& list) {
  std::unordered_set<int32_t> seen;
  for (const TBase* item : list.items())
    if (!seen.insert(item->ID).second) return true;
  return false;
}

// The diagnostic section after the summary: duplicate identifiers, broken references, sizes.
void AppendDiagnostics(const TProjekt& p, const ModelCheck& check, TextLines& out) {
  out.push_back("Tady se objevi pripadne chyby zpusobene chybnou funkci verzi 0.98 a 0.981");
  const auto duplicates = [&](const auto& list, const char* line) {
    if (HasDuplicateIds(list)) out.push_back(line);
  };
  duplicates(p.Entities, "Duplicitni ID v Entitach");
  duplicates(p.Attributes, "Duplicitni ID v Atributech");
  duplicates(p.Indexes, "Duplicitni ID v Indexech");
  duplicates(p.IndexItems, "Duplicitni ID v polozkach indexu");
  duplicates(p.Relations, "Duplicitni ID v relacich");
  duplicates(p.Stamps, "Duplicitni ID v razitcich");
  duplicates(p.Dictionary, "Duplicitni ID ve slovniku");
  duplicates(p.Submodels, "Duplicitni ID v submodelech");
  duplicates(p.SubmodelItems, "Duplicitni ID v polozkach submodelu");
  duplicates(p.Notes, "Duplicitni ID v poznamkach");
  duplicates(p.UserPermissions, "duplicitni ListUserPermiss");
  duplicates(p.UserRoles, "duplicitni ListUserRole");
  out.push_back("Konci vypis problemu z verzi 0.98 a 0.981");
  check.CheckInternal(out);
  out.push_back(std::string(50, '='));
  // A project may have no type set; its two counts are then shown as zero.
  const int set_variables = p.TypeSet ? p.TypeSet->VarList.Count() : 0;
  const int set_user_edits = p.TypeSet ? p.TypeSet->UserEdits.Count() : 0;
  const std::pair<const char*, int> counts[] = {
      {"Entity   %s ", p.Entities.Count()},
      {"Relace   %s ", p.Relations.Count()},
      {"Atributy %s ", p.Attributes.Count()},
      {"Inherit rel. %s ", p.InheritRelations.Count()},
      {"Indexy   %s ", p.Indexes.Count()},
      {"Index it. %s ", p.IndexItems.Count()},
      {"Submodely %s ", p.Submodels.Count()},
      {"Submod_it %s ", p.SubmodelItems.Count()},
      {"Razitka   %s ", p.Stamps.Count()},
      {"Freetexty %s ", p.FreeTexts.Count()},
      {"Projekt.AlterKeys     %s", p.AlterKeys.Count()},
      {"Projekt.AlterKeyItems %s", p.AlterKeyItems.Count()},
      {"Projekt.Listvars      %s", p.VarList.Count()},
      {"Projekt.Sada.ListVars %s", set_variables},
      {"Projekt.Sada.ListUserEditd %s", set_user_edits},
      {"Projekt.DataFlows %s", p.DataFlows.Count()},
      {"Projekt.Procesy %s", p.Processes.Count()},
      {"Projekt.Terminatory %s", p.Terminators.Count()},
      {"Projekt.DataStory %s", p.DataStores.Count()},
      {"Projekt.Permissions %s", p.UserPermissions.Count()},
      {"Projekt.UserRoleUser %s", p.UserRoleUsers.Count()},
  };
  for (const auto& [text, count] : counts) out.push_back(FormatMsg(text, {std::to_string(count)}));
}

}  // namespace

// Returns true when the passes that ran found neither errors nor warnings, so with all three flags
// off the model counts as in order. The findings pointer may be null when the caller needs only
// the result and the report.
bool CheckModel(TProjekt& project, const CheckOptions& options,
                std::vector<CheckFinding>* findings) {
  ModelCheck check(project);
  if (project.LVALIDERD) check.CheckEntities();
  if (project.LVALIDDFD) check.CheckDataFlows();
  if (project.LVALIDERDDFD) check.CheckDataStores();
  const bool clean = check.errors() == 0 && check.warnings() == 0;
  std::vector<CheckFinding> found = check.TakeFindings();
  TextLines report;
  report.reserve(found.size() + 1);
  // The texts are copied if the caller also wants the findings; otherwise found is about to be
  // discarded and they can be moved out of it.
  for (CheckFinding& f : found) report.push_back(findings ? f.message : std::move(f.message));
  if (clean) {
    report.push_back(FormatMsg("Model \"%s\" je v poradku", {project.FileName}));
  } else {
    report.push_back(FormatMsg(
        "V Modelu \"%s\" je %s chyb a %s varování",
        {project.FileName, std::to_string(check.errors()), std::to_string(check.warnings())}));
  }
  if (options.diagnostic) AppendDiagnostics(project, check, report);
  // Replaces the report of an earlier check rather than adding to it, so the messages describe
  // this run alone.
  project.CheckMessages = std::move(report);
  if (findings) *findings = std::move(found);
  return clean;
}

}  // namespace dravelin
