/*
 * Converts a project in place from its current type set to another platform and lists in the
 * report what changed or was lost. ConvertModel first makes the checks that can refuse the target,
 * then maps types of domains and attributes through TypeMapper, normalises names, and removes the
 * properties the target does not support, using the flags in Capabilities. Types are mapped while
 * defaults and checks are still present, because TypeMapper quotes those that need a look.
 * Referential actions and indexes are dealt with last, and both GUIDs are then renewed.
 */
#include "core/project/convert_model.h"

#include <algorithm>
#include <vector>

#include "core/platforms/name_rules.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "core/project/type_route.h"

namespace dravelin {

namespace {

// The capabilities of the target (and the one of the source) the conversion asks about, read
// before anything changes so that a bad flag leaves the project as it was.
struct Capabilities {
  bool default_values, checks, not_null, pk_not_null, descend, case_sensitive, unique, clustered,
      integrity, column_indexes;

  // An absent flag reads as false, so a target that does not mention lDRISupp loses its
  // referential actions. Indexes survive only when lIndexStandSupp is set on both sides; the other
  // flags are asked of the target alone.
  Capabilities(const TTyp_sady& source, const TTyp_sady& target)
      : default_values(target.TypeSetFlag("lAtrDefaultSupp")),
        checks(target.TypeSetFlag("lAtrCheckSupp")),
        not_null(target.TypeSetFlag("lAtrNotNullSupp")),
        pk_not_null(target.TypeSetFlag("lPkNotNull")),
        descend(target.TypeSetFlag("lIndexDescendSupp")),
        case_sensitive(target.TypeSetFlag("lIndexCaseSensitive")),
        unique(target.TypeSetFlag("lIndexUniqueSupp")),
        clustered(target.TypeSetFlag("lIndexClusterSupp")),
        integrity(target.TypeSetFlag("lDRISupp")),
        column_indexes(source.TypeSetFlag("lIndexStandSupp") &&
                       target.TypeSetFlag("lIndexStandSupp")) {}
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Maps the data types of domains and attributes, one route per source type.
class TypeMapper {
 public:
  // Apart from the routes and the counts, the mapper keeps references, so both sets, the fallback
  // type, the capabilities and the report must outlive it.
  TypeMapper(const TTyp_sady& source, const TTyp_sady& target, const TTyp& fallback,
             const Capabilities& can, TextLines& report)
      : target_(target),
        default_(fallback),
        can_(can),
        report_(report),
        routes_(&source, target, fallback) {}

  // Moves the object (a domain or an attribute; name() names it for the report) to its target
  // type. A default or check the target keeps is SQL written for the source type: when the type
  // is written differently on the target, the report names it for review.
  template <class Object, class Name>
  void Map(Object& object, const Name& name) {
    // Taken before MapFields changes IDTYPE; it is needed when the route has no source type, where
    // ID 42 is reported as "s ID 42".
    const int32_t before_id = object.IDTYPE;
    const TypeRoute& route = MapFields(object, name);
    if (!route.rewritten || (object.DEFAULT.empty() && object.CHECK.empty())) return;
    const std::string was =
        route.source ? route.source->PHNAME : "s ID " + std::to_string(before_id);
    auto review = [&](const char* what, const std::string& text) {
      report_.push_back(name() + ": " + what + " " + Quoted(text) + " je psána pro typ " + was +
                        ", po převodu na " + route.target->PHNAME + " ji zkontrolujte");
    };
    // Texts of a kind the target does not support are left out, since ConvertModel clears them
    // later and reports their number.
    if (can_.default_values && !object.DEFAULT.empty()) review("výchozí hodnota", object.DEFAULT);
    if (can_.checks && !object.CHECK.empty()) review("kontrola", object.CHECK);
  }

  // One line per pair of types a fallback entry joined since the last call, with its count.
  void ReportFallbacks(const char* objects) {
    // Emptying the list afterwards keeps the domains' counts out of the attributes' lines. Three
    // attributes moved over the same pair give one line ending "(atributy: 3)".
    for (const FallbackCount& f : fallbacks_)
      report_.push_back("Typ " + f.source->NAME.str() + " převeden na náhradní typ " +
                        f.target->NAME.str() + " (" + objects + ": " + std::to_string(f.count) +
                        ")");
    fallbacks_.clear();
  }

  // Objects whose source type ID was not found, domains and attributes together; ConvertModel
  // returns it.
  int unknown = 0;

 private:
  template <class Object, class Name>
  const TypeRoute& MapFields(Object& object, const Name& name) {
    // Move changes these fields in the object itself, so the old values are saved for the report.
    const int32_t old_type = object.IDTYPE, old_length = object.LENGTH,
                  old_decimals = object.DECIMAL;
    const TypeRoute& route = routes_.Move(object);
    switch (route.kind) {
      case TypeRoute::Unknown:
        ++unknown;
        report_.push_back(name() + ": typ s ID " + std::to_string(old_type) +
                          " na zdrojové platformě neexistuje, použit výchozí typ " +
                          default_.NAME.str());
        break;
      case TypeRoute::Default:
        report_.push_back(name() + ": typ " + route.source->NAME.str() + " nemá na platformě " +
                          target_.NAME.str() + " obdobu, použit výchozí typ " +
                          default_.NAME.str());
        break;
      // Fallback moves are only counted here, so they appear after the whole pass, while the other
      // kinds report at once, object by object.
      case TypeRoute::Fallback:
        Count(route);
        break;
      case TypeRoute::Direct:
        // A changed length is reported only when LLENGTH is set on both types, and decimals
        // likewise with LDECIMAL. A length going from 4000 to 2000 then gives a line with both
        // numbers.
        if (route.source->LLENGTH && route.target->LLENGTH && object.LENGTH != old_length)
          report_.push_back(name() + ": délka " + std::to_string(old_length) + " změněna na " +
                            std::to_string(object.LENGTH));
        if (route.source->LDECIMAL && route.target->LDECIMAL && object.DECIMAL != old_decimals)
          report_.push_back(name() + ": počet desetinných míst " + std::to_string(old_decimals) +
                            " změněn na " + std::to_string(object.DECIMAL));
        break;
    }
    return route;
  }

  struct FallbackCount {
    const TTyp* source;
    const TTyp* target;
    int count;
  };

  // Pairs are compared by the addresses of their types, and the lines later follow the order in
  // which the pairs first occurred.
  void Count(const TypeRoute& route) {
    for (FallbackCount& f : fallbacks_)
      if (f.source == route.source && f.target == route.target) {
        ++f.count;
        return;
      }
    fallbacks_.push_back({route.source, route.target, 1});
  }

  const TTyp_sady& target_;
  const TTyp& default_;
  const Capabilities& can_;
  TextLines& report_;
  TypeRoutes routes_;
  std::vector<FallbackCount> fallbacks_;
};

// Adds "what: count" when something was lost.
void ReportLoss(TextLines& report, const char* what, int count) {
  if (count > 0) report.push_back(std::string(what) + ": " + std::to_string(count));
}

// Clears the flag and counts it when it was set.
void Drop(bool& flag, int& count) {
  if (flag) ++count;
  flag = false;
}

void Drop(std::string& text, int& count) {
  if (!text.empty()) ++count;
  text.clear();
}

}  // namespace

ConversionSummary ConvertModel(TProjekt& project, const TTyp_sady& target, TextLines& report) {
  // The source set, the fallback type and the flags are obtained before the report is cleared or
  // the project touched, so an exception from these steps leaves both unchanged.
  const TTyp_sady* source = project.TypeSet;
  if (!source)
    throw EConversionError("Model nemá platformu, ze které by se převádělo (platforma " +
                           std::to_string(project.IDSERVER) + ")");
  const TTyp* fallback = target.Types.FindById(target.DEFAULTTYPEID);
  if (!fallback)
    throw EConversionError("Platforma " + Quoted(target.NAME.str()) + " nemá výchozí typ (" +
                           "DEFAULTTYPEID " + std::to_string(target.DEFAULTTYPEID) + ")");
  const Capabilities can(*source, target);

  report.clear();
  TypeMapper types(*source, target, *fallback, can, report);
  report.push_back("Převádím slovník");
  // The name is passed as a lambda, so its text is built only when a line is reported for that
  // object.
  for (TDict_item& item : project.Dictionary)
    types.Map(item, [&] { return "Doména " + Quoted(item.NAME.str()); });
  types.ReportFallbacks("domény");

  report.push_back("Převádím atributy");
  for (TAtribut& a : project.Attributes) {
    // An attribute with a domain follows the domain's type, which the loop above has already
    // mapped.
    if (a.IDDICT != 0) continue;
    types.Map(a, [&] {
      const TEntita* e = project.Entities.FindById(a.IDENT);
      return "Atribut " + Quoted((e ? e->NAME.str() : std::string("?")) + "." + a.NAME.str());
    });
  }
  types.ReportFallbacks("atributy");

  report.push_back("Převádím entity");
  for (TEntita& e : project.Entities) {
    // The limits and invalid characters are the target's. A name that already fits comes back
    // equal and gives no report line.
    const std::string name = NormalizeTableName(target, e.PHNAME.str());
    if (name != e.PHNAME.str())
      report.push_back("Tabulka " + Quoted(e.PHNAME.str()) + " přejmenována na " + Quoted(name));
    e.PHNAME = name;
  }

  int defaults = 0, checks = 0, not_null = 0;
  // Runs after the type mapping, which still needed these texts. Domains and attributes add to the
  // same counters, so each loss is reported as one total.
  for (TDict_item& item : project.Dictionary) {
    if (!can.default_values) Drop(item.DEFAULT, defaults);
    if (!can.checks) Drop(item.CHECK, checks);
  }
  for (TAtribut& a : project.Attributes) {
    const std::string name = NormalizeColumnName(target, a.COLNAME.str());
    if (name != a.COLNAME.str()) {
      // Tables were renamed in the earlier loop, so the line shows the new table name with the old
      // column name.
      const TEntita* e = project.Entities.FindById(a.IDENT);
      report.push_back("Sloupec " +
                       Quoted((e ? e->PHNAME.str() + "." : std::string()) + a.COLNAME.str()) +
                       " přejmenován na " + Quoted(name));
    }
    a.COLNAME = name;
    // The old value is kept because the primary-key rule may set NOTNULL just before it is
    // cleared. A key column that was nullable, on a target with lPkNotNull but without
    // lAtrNotNullSupp, ends nullable and adds 0 to the loss.
    const bool was_not_null = a.NOTNULL;
    if (a.PK && can.pk_not_null) a.NOTNULL = true;
    if (!can.not_null) {
      not_null += was_not_null;  // a NOT NULL of the target's own primary-key rule is no loss
      a.NOTNULL = false;
    }
    if (!can.default_values) Drop(a.DEFAULT, defaults);
    if (!can.checks) Drop(a.CHECK, checks);
  }
  ReportLoss(report, "Výchozí hodnoty odstraněny, platforma je nepodporuje", defaults);
  ReportLoss(report, "Kontroly odstraněny, platforma je nepodporuje", checks);
  ReportLoss(report, "NOT NULL odstraněno, platforma je nepodporuje", not_null);

  int descend = 0, case_sensitive = 0, unique = 0, clustered = 0;
  for (TIndex& index : project.Indexes) {
    const std::string name = NormalizeIndexName(target, index.NAME.str());
    if (name != index.NAME.str())
      report.push_back("Index " + Quoted(index.NAME.str()) + " přejmenován na " + Quoted(name));
    index.NAME = name;
    if (!can.descend) Drop(index.DESCEND, descend);
    if (!can.case_sensitive) Drop(index.CASESENSITIVE, case_sensitive);
    if (!can.unique) Drop(index.UNIQUE, unique);
    if (!can.clustered) Drop(index.CLUSTERED, clustered);
  }
  // Columns share the counter with whole indexes: two descending indexes and three descending
  // columns are reported as 5.
  if (!can.descend)
    for (TIndex_item& column : project.IndexItems) Drop(column.DESCEND, descend);
  // If indexes are not carried over, they are all cleared below, so the single line there replaces
  // these counts.
  if (can.column_indexes) {
    ReportLoss(report, "Sestupné řazení indexů odstraněno, platforma je nepodporuje", descend);
    ReportLoss(report, "Rozlišení velikosti písmen v indexech odstraněno", case_sensitive);
    ReportLoss(report, "Unikátnost indexů odstraněna, platforma ji nepodporuje", unique);
    ReportLoss(report, "Clustered indexy změněny na obyčejné", clustered);
  }

  if (!can.integrity) {
    // Counted before the actions are cleared, and by relationship: one with both an update and a
    // delete action adds 1.
    int actions = 0;
    for (TRelace& r : project.Relations) {
      if (r.INTEGPARUPDATE || r.INTEGPARDELETE || r.INTEGPARINSERT || r.INTEGCHUPDATE ||
          r.INTEGCHDELETE || r.INTEGCHINSERT)
        ++actions;
    }
    project.ClearIntegrityActions();
    ReportLoss(report, "Referenční akce vztahů odstraněny, platforma je nepodporuje", actions);
  }

  if (!can.column_indexes) {
    project.ClearIndexes();
    report.push_back(kIndexesNotConverted);
  }

  // New GUIDs separate the converted model from the one it was made from. TypeSet is not assigned
  // in this function, so the switch to the target set is left to the caller.
  project.GUID = Guid::New();
  project.InstanceGUID = Guid::New();
  return {types.unknown};
}

}  // namespace dravelin
