/*
 * Evaluates template expressions and supplies the values, variables and macros they name. The
 * entry points run sablona_ inside Outermost, which prepares shared state once per run, however
 * deeply evaluations nest. Context values sit in numbered slots that are written through Writable,
 * and a ContextScope puts back whatever was changed while it was open. Names resolve first to
 * fixed handles, then to computed names, and last to automation or user variables.
 */
#include "core/generator/generator.h"

#include "core/generator/generator_index.h"
#include "core/generator/line_scanner.h"
#include "core/platform/calc_error.h"
#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

using OptionField = bool GeneratorOptions::*;
// Keys are in upper case because lookups pass upper-case names and compare them exactly.
const std::unordered_map<std::string, OptionField>& OptionFields() {
  static const std::unordered_map<std::string, OptionField> fields{
      {"LDROPTABLEGENER", &GeneratorOptions::LDROPTABLEGENER},
      {"LDROPINDEXGENER", &GeneratorOptions::LDROPINDEXGENER},
      {"LDROPTRIGGERGENER", &GeneratorOptions::LDROPTRIGGERGENER},
      {"LDROPTRIGGERSLISTGENER", &GeneratorOptions::LDROPTRIGGERSLISTGENER},
      {"LDROPPROCEDURESGENER", &GeneratorOptions::LDROPPROCEDURESGENER},
      {"LDROPVIEWSGENER", &GeneratorOptions::LDROPVIEWSGENER},
      {"LTRIGGERSGENER", &GeneratorOptions::LTRIGGERSGENER},
      {"LTRIGGERSUSERGENER", &GeneratorOptions::LTRIGGERSUSERGENER},
      {"LBEFORESCRIPT", &GeneratorOptions::LBEFORESCRIPT},
      {"LAFTERSCRIPT", &GeneratorOptions::LAFTERSCRIPT},
      {"LPKASCONSTRAINT", &GeneratorOptions::LPKASCONSTRAINT},
      {"LFKASCONSTRAINT", &GeneratorOptions::LFKASCONSTRAINT},
      {"LREFINTEGGENER", &GeneratorOptions::LREFINTEGGENER},
      {"LINDEXGENER", &GeneratorOptions::LINDEXGENER},
      {"LDROPDOMAINGENER", &GeneratorOptions::LDROPDOMAINGENER},
      {"LDOMAINGENER", &GeneratorOptions::LDOMAINGENER},
      {"LTABLEGENER", &GeneratorOptions::LTABLEGENER},
      {"LPKGENER", &GeneratorOptions::LPKGENER},
      {"LALTERKEYSGENER", &GeneratorOptions::LALTERKEYSGENER},
      {"LPROCEDURESGENER", &GeneratorOptions::LPROCEDURESGENER},
      {"LVIEWSGENER", &GeneratorOptions::LVIEWSGENER},
      {"LROLEGENER", &GeneratorOptions::LROLEGENER},
      {"LROLEPERMISSGENER", &GeneratorOptions::LROLEPERMISSGENER},
      {"LUSERPERMISSGENER", &GeneratorOptions::LUSERPERMISSGENER},
      {"LUSERTOROLEGENER", &GeneratorOptions::LUSERTOROLEGENER},
      {"LPARUPDRESTDEKL", &GeneratorOptions::LPARUPDRESTDEKL},
      {"LPARUPDCASCDEKL", &GeneratorOptions::LPARUPDCASCDEKL},
      {"LPARUPDSETNULLDEKL", &GeneratorOptions::LPARUPDSETNULLDEKL},
      {"LPARUPDSETDEFAULTDEKL", &GeneratorOptions::LPARUPDSETDEFAULTDEKL},
      {"LPARDELRESTDEKL", &GeneratorOptions::LPARDELRESTDEKL},
      {"LPARDELCASCDEKL", &GeneratorOptions::LPARDELCASCDEKL},
      {"LPARDELSETNULLDEKL", &GeneratorOptions::LPARDELSETNULLDEKL},
      {"LPARDELSETDEFAULTDEKL", &GeneratorOptions::LPARDELSETDEFAULTDEKL},
      {"LCHILDINSRESTDEKL", &GeneratorOptions::LCHILDINSRESTDEKL},
      {"LCHILDUPDRESTDEKL", &GeneratorOptions::LCHILDUPDRESTDEKL}};
  return fields;
}

// Every fixed variable by each of its names: an option or a context value slot. Names of attribute
// values also answer with ATTR for ATR, and the values of other spellings under those spellings.
// A variable's index in `entries` is the handle compiled expressions push it by.
struct FixedVariable {
  OptionField option = nullptr;  // set for options
  GenValue slot{};               // otherwise the context value
};
struct FixedVariableTable {
  // An alias has an entry of its own, so it differs from its original in handle but refers to the
  // same option or slot.
  std::vector<FixedVariable> entries;
  std::unordered_map<std::string, int32_t> handles;
};
// Built once, on first use, and unchanged afterwards, so a handle stays valid as long as the
// process runs. Numbering follows the iteration order of an unordered map, so handles must not be
// stored or compared between runs of the program.
const FixedVariableTable& FixedVariables() {
  static const FixedVariableTable table = [] {
    std::unordered_map<std::string, FixedVariable> t;
    for (const auto& [name, field] : OptionFields()) t[name].option = field;
// The slot's identifier is turned into text, so the name in the value list is also the name
// templates use.
#define DRAVELIN_VALUE_SLOT(name, is_bool) t[#name].slot = GenValue::name;
    DRAVELIN_GENERATOR_VALUES(DRAVELIN_VALUE_SLOT)
#undef DRAVELIN_VALUE_SLOT
    static const std::pair<const char*, const char*> kAliases[] = {
        {"DEFAULT", "DEFAULTVALUE"}, {"CHECKVALUE", "CHECK"}, {"CONSTRAINTCHECK", "CONSTRAINT"},
        {"DEFVALUE", "DEF"},         {"DEF2VALUE", "DEF2"}};
    // at() throws when the target name is missing, so an alias to a removed slot fails at the
    // first lookup and does not silently read another value.
    for (const auto& [alias, name] : kAliases) t[alias] = t.at(name);
    // The extra spellings are gathered aside because inserting into the map while walking it could
    // rehash it and invalidate the iterator. ATRNAME, for instance, loses its first three letters
    // and becomes ATTRNAME.
    std::vector<std::pair<std::string, FixedVariable>> attr;
    for (const auto& [name, v] : t)
      if (name.rfind("ATR", 0) == 0) attr.emplace_back("ATTR" + name.substr(3), v);
    // insert leaves existing keys alone, so a name already in the table keeps its own meaning.
    t.insert(attr.begin(), attr.end());
    FixedVariableTable out;
    for (const auto& [name, v] : t) {
      // The handle is the size before the push, which is the index the entry is about to get;
      // these two statements must keep their order.
      out.handles.emplace(name, static_cast<int32_t>(out.entries.size()));
      out.entries.push_back(v);
    }
    return out;
  }();
  return table;
}

}  // namespace

// Only the first character of the platform's delimiter list is used. Without a type set, or with
// an empty list, sablona_ keeps its own string terminator. The project is held by reference and
// must outlive the generator.
Tgenerator::Tgenerator(TProjekt& project) : project_(project), sablona_(*this) {
  if (project.TypeSet && !project.TypeSet->DELIMCHARACTERSPARSER.empty())
    sablona_.SetStringTerm(project.TypeSet->DELIMCHARACTERSPARSER[0]);
// Gives each slot its kind in advance, so a template that reads a slot before it is set still gets
// a value of the right type.
#define DRAVELIN_VALUE_KIND(name, boolean) values_[static_cast<size_t>(GenValue::name)].is_bool = boolean;
  DRAVELIN_GENERATOR_VALUES(DRAVELIN_VALUE_KIND)
#undef DRAVELIN_VALUE_KIND
}

Tgenerator::~Tgenerator() = default;

// Wraps each evaluation and counts nesting. When a macro evaluates another expression, depth_ goes
// from 1 to 2 and back, and the index and counters carry on. The count is lowered in a destructor,
// so an exception thrown by a template also ends the run properly.
template <class Body>
auto Tgenerator::Outermost(Body body) {
  struct Depth {
    Tgenerator& g;
    explicit Depth(Tgenerator& gen) : g(gen) { ++g.depth_; }
    ~Depth() {
      if (--g.depth_ == 0) g.index_.reset();  // the model may change between runs
    }
  } depth(*this);
  // Only the outermost call resets this state. A reset in a nested call would restart the
  // expansion count, so endless recursion would never reach the limit, and would forget the files
  // already written.
  if (depth_ == 1) {
    RefreshProjectValues();  // nothing a template does can change them
    written_files_.clear();
    expansions_ = 0;
  }
  return body();
}

std::string Tgenerator::EvalText(std::string_view expression) {
  return Outermost([&] { return sablona_.EvalText(expression); });
}

CalcResult Tgenerator::Evaluate(std::string_view expression) {
  return Outermost([&] { return sablona_.Evaluate(expression); });
}

std::string Tgenerator::ExpandTemplate(const TextLines& lines) {
  return Outermost([&] { return ExpandLines(sablona_, lines); });
}

// Remembers how many saved values exist and which scope was open, then takes a new number. Since
// the counter moves on with each scope, a mark left by a closed scope does not match a later one.
Tgenerator::ContextScope::ContextScope(Tgenerator& g)
    : g_(g), mark_(g.saved_values_.size()), outer_(g.open_scope_) {
  g.open_scope_ = ++g.scopes_opened_;
}

// Undoes the changes from newest to oldest, down to the height noted at opening. Scopes must
// therefore close in the reverse order of opening, as local objects do.
Tgenerator::ContextScope::~ContextScope() {
  while (g_.saved_values_.size() > mark_) {
    auto& [slot, earlier] = g_.saved_values_.back();
    // The whole Value comes back, including its kind and saved_by. If scope 1 had already saved
    // the slot before scope 2 changed it, the mark 1 returns and scope 1 does not save it again.
    g_.values_[static_cast<size_t>(slot)] = std::move(earlier);
    g_.saved_values_.pop_back();
  }
  g_.open_scope_ = outer_;
}

// Saves a slot only at its first write in a scope: setting "a" and then "b" stores one copy, the
// value from before "a". With no scope open (number 0) nothing is saved and the write stays.
Tgenerator::Value& Tgenerator::Writable(GenValue slot) {
  Value& v = values_[static_cast<size_t>(slot)];
  if (open_scope_ != 0 && v.saved_by != open_scope_) {
    // The copy is taken before the mark changes, so it keeps the mark of the outer scope.
    saved_values_.emplace_back(slot, v);
    v.saved_by = open_scope_;
  }
  return v;
}

// Also switches the slot's kind, so PushVar pushes text from now on, even for a slot that started
// as Boolean. Closing the scope restores the former kind.
void Tgenerator::SetText(GenValue slot, std::string value) {
  Value& v = Writable(slot);
  v.is_bool = false;
  v.s = std::move(value);
}

void Tgenerator::SetBool(GenValue slot, bool value) {
  Value& v = Writable(slot);
  v.is_bool = true;
  v.b = value;
}

void Tgenerator::RefreshProjectValues() {
  const TRazitko& stamp = project_.Stamp;
  SetText(GenValue::PROJECTNAME, stamp.PROJECT);
  SetText(GenValue::MODELNAME, stamp.MODEL);
  SetText(GenValue::AUTHORNAME, stamp.AUTHOR);
  SetText(GenValue::VERSION, stamp.VERSION);
  SetText(GenValue::COMPANY, stamp.COMPANY);
  // Month and day are padded to two digits: 7 March 2024 gives 2024-03-07.
  const auto date = [](TDateTime d) {
    const DateParts p = DecodeDate(d);
    return FormatMsg("%d-%s-%s", {std::to_string(p.year),
                                  (p.month < 10 ? "0" : "") + std::to_string(p.month),
                                  (p.day < 10 ? "0" : "") + std::to_string(p.day)});
  };
  SetText(GenValue::CREATEDDATE, date(stamp.CREATED));
  SetText(GenValue::MODIFIEDDATE, date(stamp.MODIFIED));
  SetText(GenValue::DATABASETYPE, project_.TypeSet ? project_.TypeSet->NAME.str() : std::string());
  // Lines are joined with "\r\n"; GenerateScript later reduces each pair to "\n".
  SetText(GenValue::BEFORESCRIPT, JoinLines(project_.SCRIPTBEFORE, "\r\n"));
  SetText(GenValue::AFTERSCRIPT, JoinLines(project_.SCRIPTAFTER, "\r\n"));
}

// Returns -1 for names that are not fixed, including computed ones such as LUPDDEKL, which UserVar
// works out itself.
int32_t Tgenerator::VarHandle(const std::string& upper_name) {
  const auto& handles = FixedVariables().handles;
  const auto it = handles.find(upper_name);
  return it == handles.end() ? -1 : it->second;
}

// The handle must come from VarHandle and be non-negative, as it is used as an index without a
// check. Option and slot are read at the time of the push, so an expression compiled earlier sees
// the current value.
void Tgenerator::PushVar(int32_t handle, TZasobnik& stack) {
  const FixedVariable& fixed = FixedVariables().entries[static_cast<size_t>(handle)];
  if (fixed.option) {
    stack.PushVarBool(Options.*(fixed.option));
    return;
  }
  const Value& v = values_[static_cast<size_t>(fixed.slot)];
  if (v.is_bool)
    stack.PushVarBool(v.b);
  else
    stack.PushVarString(v.s);
}

// The order of the tests sets precedence: a user variable named like a fixed or computed one, such
// as FLAG1 or TR, is not reached.
bool Tgenerator::UserVar(const std::string& upper_name, TZasobnik& stack) {
  if (const int32_t handle = VarHandle(upper_name); handle >= 0) {
    PushVar(handle, stack);
    return true;
  }
  std::string name = upper_name;
  if (name.rfind("ATTR", 0) == 0) name.erase(2, 1);  // ATTRNAME is ATRNAME
  const GeneratorOptions& o = Options;
  const auto push = [&](bool b) {
    stack.PushVarBool(b);
    return true;
  };
  // LUPDDEKL asks whether at least one update action is declarative, LUPDTRIG whether at least one
  // is not. With only LPARUPDRESTDEKL on, both are true; with all five on, only LUPDDEKL is.
  if (name == "LUPDDEKL")
    return push(o.LPARUPDRESTDEKL || o.LPARUPDCASCDEKL || o.LPARUPDSETNULLDEKL ||
                o.LPARUPDSETDEFAULTDEKL || o.LCHILDUPDRESTDEKL);
  if (name == "LUPDTRIG")
    return push(!(o.LPARUPDRESTDEKL && o.LPARUPDCASCDEKL && o.LPARUPDSETNULLDEKL &&
                  o.LPARUPDSETDEFAULTDEKL && o.LCHILDUPDRESTDEKL));
  if (name == "LDELTRIG")
    return push(!(o.LPARDELRESTDEKL && o.LPARDELCASCDEKL && o.LPARDELSETNULLDEKL &&
                  o.LPARDELSETDEFAULTDEKL));
  if (name == "LINSTRIG") return push(!o.LCHILDINSRESTDEKL);
  if (name == "LINDEXEXIST") return push(project_.Indexes.Count() > 0);
  // The name comparison limits the digit to 1 to 3, so the index stays within 0 to 2; FLAG2 reads
  // flags_[1].
  if (name == "FLAG1" || name == "FLAG2" || name == "FLAG3") return push(flags_[name[4] - '1']);
  if (name == "TR" || name == "C6") {
    stack.PushVarString("'");
    return true;
  }
  static const std::unordered_map<std::string, std::string> chars{
      {"C1", "@"}, {"C2", "%"}, {"C3", "{"}, {"C4", "}"}, {"C5", "\""}};
  if (const auto c = chars.find(name); c != chars.end()) {
    stack.PushVarString(c->second);
    return true;
  }
  if (name == "HTMLFILENAME" || name == "HTMLDIRECTORY") {
    stack.PushVarString(name == "HTMLFILENAME" ? HTMLFILENAME : HTMLDIRECTORY);
    return true;
  }
  // Exactly one dot selects automation, and its answer is final. A name with no dot or with two
  // goes on to the user variables.
  if (std::count(name.begin(), name.end(), '.') == 1) return ReadAutomation(name, stack);
  // Passes the name as written, not the shortened ATR form, so a user variable beginning with ATTR
  // is looked up under its full name.
  return ReadUserVariable(upper_name, stack);
}

void Tgenerator::UserString(std::string& text) {
  if (HasActiveElements(text)) text = ExpandActiveElements(sablona_, text);
}

// Without a hook the message is dropped and evaluation continues.
void Tgenerator::UserMessage(const std::string& text) {
  if (message_hook_) message_hook_(0, text);
}

void Tgenerator::CountExpansion() {
  // Counts first and compares afterwards: with a limit of 3 the third expansion passes and the
  // fourth throws. Nested evaluations share the count.
  if (++expansions_ > Limits.max_expansions)
    throw ECalcError(FormatMsg(
        "Generování překročilo mez %s rozvinutí maker (zvyšte ji volbou --max-expansions N)",
        {std::to_string(Limits.max_expansions)}));
}

void Tgenerator::CheckSize(const std::string& text) const {
  // The limit is in bytes, not characters, and a text exactly at the limit passes.
  if (text.size() > Limits.max_script_size)
    throw ECalcError(FormatMsg(
        "Skript překročil mez %s bajtů (zvyšte ji volbou --max-script-size BAJTY)",
        {std::to_string(Limits.max_script_size)}));
}

// A stop request takes effect only here, at the start of the next macro, so a run is not
// interrupted in the middle of a step.
std::string Tgenerator::UserMacro(const std::string& macro_name,
                                  const std::vector<std::string>& args) {
  if (stop_request_) {
    // Cleared before asking, so after any answer other than Yes the run continues and the next
    // macro does not ask again.
    stop_request_ = false;
    if (Ask("Přerušit generování scriptu ?", DialogButtons::YesNo) == DialogResult::Yes)
      throw EGenerationCancelled("Přerušit generování scriptu ?");
  }
  CountExpansion();
  const std::string name = UpperCase(Trim(macro_name));
  bool known = false;
  // Iterations are tried first and so win over a template macro of the same name. The result of
  // this call is replaced when known stays false.
  std::string out = RunIteration(name, args, known);
  if (!known) out = RunTemplateMacro(name, args, known);
  return out;
}

}  // namespace dravelin
