// The generator's template calls, conditions, flags, file macros, automation reads and user
// variables.
#include "core/generator/generator.h"
#include "core/generator/line_scanner.h"
#include "core/platform/calc_error.h"
#include "core/platform/safe_write.h"
#include "core/platform/text.h"
#include "core/platforms/list_sady.h"
#include "core/platforms/template.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// An exact count is required, and callers test it before they index args. IFF given two arguments
// fails with "je 2 parametru, ma byt 3".
void CheckArgs(const std::string& name, const std::vector<std::string>& args, size_t expected) {
  if (args.size() != expected)
    throw ECalcError(FormatMsg("V makru %s je %d parametru, ma byt %d",
                               {name, std::to_string(args.size()), std::to_string(expected)}));
}

// Runs body; an ECalcError leaving it gets a line break and `context` appended to its message.
template <class Body>
std::string WithContext(const std::string& context, Body body) {
  // Other exception types pass through unchanged. When templates nest, each level adds its own
  // line while the error travels outwards, so the message lists the innermost context first.
  try {
    return body();
  } catch (const ECalcError& e) {
    throw ECalcError(std::string(e.what()) + "\n" + context, e.Position());
  }
}

// Expands one template line, dropping what a condition line gives.
std::string ExpandOneLine(tsablona& sablona, std::string_view line) {
  // The switch is local and starts on, so a condition line given here cannot turn off lines
  // expanded later.
  bool on = true;
  std::string out = ExpandLine(sablona, line, on);
  return out == kConditionMarker ? std::string() : out;
}

// The expansion's lines: carriage returns (with or without a following line feed) end lines.
TextLines OutputLinesOf(std::string_view text) {
  // "a\r\nb\r" gives "a" and "b", while "a\r\rb" gives "a", an empty line and "b". A line feed
  // that does not follow a carriage return stays inside its line.
  TextLines lines;
  size_t from = 0;
  for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', from)) {
    lines.emplace_back(text.substr(from, at - from));
    from = at + 1;
    if (from < text.size() && text[from] == '\n') ++from;
  }
  // Text after the last carriage return is still a line, but a final carriage return does not add
  // an empty one.
  if (from < text.size()) lines.emplace_back(text.substr(from));
  return lines;
}

}  // namespace

// Finds a template and expands it with template_name_ and template_level_ set to it, so that
// INHERITED inside its text knows what it inherits from. The lookup comes before the two members
// change, so a missing template returns with them untouched.
std::string Tgenerator::ExpandTemplateNamed(const std::string& argument, bool as_expression) {
  const std::string requested = Trim(argument);
  std::string name = requested;
  uint8_t level = kLevelAll;
  // INHERITED keeps the running template's name and looks one level lower: from level 3 the lookup
  // asks for level 2. Level 0 must fail here, because subtracting one would wrap the unsigned
  // level round.
  if (UpperCase(requested) == "INHERITED") {
    name = template_name_;
    level = template_level_ == 0 ? 0 : template_level_ - 1;
    if (template_level_ == 0) {
      // below the lowest level there is nothing to inherit
      throw ECalcError(FormatMsg("Makro %s nenalezeno", {name}));
    }
  }
  const TTemplate* t =
      ResolveTemplate(project_, name, entity_ ? entity_->ID : 0, level);
  if (!t) return {};  // a single level without the template inherits nothing
  const std::string saved_name = template_name_;
  const uint8_t saved_level = template_level_;
  template_name_ = name;
  template_level_ = level;
  // Expansion can call this method again through nested TEMPLATE and MACRO calls. Restoring in a
  // destructor puts the outer name and level back after an exception too; otherwise a later
  // INHERITED would start from the wrong template.
  struct Restore {
    Tgenerator& g;
    std::string name;
    uint8_t level;
    ~Restore() {
      g.template_name_ = name;
      g.template_level_ = level;
    }
  } restore{*this, saved_name, saved_level};
  // As an expression the lines form one text and are evaluated together. As a template they are
  // expanded one by one, and condition lines switch the following ones on and off.
  std::string out = as_expression ? EvalText(JoinLines(t->VALUE, "\r\n"))
                                  : ExpandLines(sablona_, t->VALUE);
  CheckSize(out);
  return out;
}

// Arguments arrive as unevaluated text, and each macro decides which of them to evaluate and when.
// Names are compared exactly, so they must be in upper case. An empty result is valid, as SETFLAG
// shows, so `known` is what tells an unmatched name apart.
std::string Tgenerator::RunTemplateMacro(const std::string& name,
                                         const std::vector<std::string>& args, bool& known) {
  known = true;
  if (name == "IFF") {
    CheckArgs(name, args, 3);
    // The branch not chosen is never evaluated, so its errors and side effects do not occur.
    return EvalText(sablona_.EvalCondition(args[0]) ? args[1] : args[2]);
  }
  if (name == "EVALCHECK2") {
    CheckArgs(name, args, 1);
    const std::string v = EvalText(args[0]);
    // Both placeholders take the same evaluated value: with CHECK "%value% > 0" and the value AGE
    // the result is "AGE > 0".
    return ReplaceAllNoCase(ReplaceAllNoCase(ValueOf(GenValue::CHECK).s, "%value%", v), "%colname%", v);
  }
  if (name == "TEMPLATE" || name == "MACRO") {
    CheckArgs(name, args, 1);
    const std::string shown =
        UpperCase(Trim(args[0])) == "INHERITED" ? template_name_ : Trim(args[0]);
    if (name == "TEMPLATE")
      return WithContext("Šablona: " + shown, [&] { return ExpandTemplateNamed(args[0], false); });
    return WithContext("Makro: " + args[0], [&] { return ExpandTemplateNamed(args[0], true); });
  }
  if (name == "TEMPLATE2") {
    CheckArgs(name, args, 1);
    // The argument's own text is the template line here, whereas VARIABLE below evaluates its
    // argument first and expands the result.
    return ExpandOneLine(sablona_, args[0]);
  }
  if (name == "MACRO2") {
    CheckArgs(name, args, 1);
    return EvalText(args[0]);
  }
  if (name == "VARIABLE") {
    CheckArgs(name, args, 1);
    return ExpandOneLine(sablona_, EvalText(args[0]));
  }
  if (name == "SETFLAG") {
    CheckArgs(name, args, 2);
    int32_t n = 0;
    // The number is checked before the condition is evaluated, so a bad number has no side
    // effects. Flags count from 1 in templates and from 0 in the array: "3" sets flags_[2].
    if (!TryStrToInt(Trim(args[0]), n))
      throw ECalcError("Poradi \"flagu\" musi byt numerickeho typu");
    if (n < 1 || n > 10)
      throw ECalcError(FormatMsg("Flags index %d out of bounds", {std::to_string(n)}));
    flags_[n - 1] = sablona_.EvalCondition(args[1]);
    return {};
  }
  if (name == "TEMPLATETOFILE") {
    CheckArgs(name, args, 2);
    // The template is expanded before the path expression is evaluated, so a flag set by the
    // template already holds when the path is worked out.
    const std::string text = WithContext("Šablona: " + Trim(args[0]), [&] {
      return ExpandTemplateNamed(args[0], false);
    });
    const std::string file = TemplateWritePath(FileAccess, EvalText(args[1]), written_files_);
    std::string content;
    // Carriage returns become line feeds, and the last line gets one as well: "a\rb" is written as
    // "a\nb\n".
    for (const std::string& line : OutputLinesOf(text)) content += line + "\n";
    WriteFileSafely(file, content);
    // Recorded after the write, so a write that throws leaves the set as it was.
    written_files_.insert(file);
    return {};
  }
  if (name == "TEMPLATEFROMFILE") {
    CheckArgs(name, args, 2);
    const std::string file = TemplateReadPath(FileAccess, Trim(args[1]));
    return ExpandLines(sablona_, SplitLines(ReadWholeFile(file)));
  }
  if (name == "INCLUDEFROMFILE") {
    CheckArgs(name, args, 1);
    return WithContext("IncludeFromFile: " + args[0], [&] {
      const std::string file = TemplateReadPath(FileAccess, EvalText(args[0]));
      // WithContext adds its line to ECalcError alone, so a read failure is converted to that type
      // first.
      try {
        return ReadWholeFile(file);
      } catch (const std::exception& e) {
        throw ECalcError(e.what());
      }
    });
  }
  known = false;
  return {};
}

// Pushes the value of "WORD.PROPERTY" and returns true, or hands a name with an unlisted word to
// ReadUserVariable.
bool Tgenerator::ReadAutomation(const std::string& name, TZasobnik& stack) {
  const size_t dot = name.find('.');
  // Without a dot, npos + 1 wraps to 0, so word and property are both the whole name.
  const std::string word = name.substr(0, dot), property = name.substr(dot + 1);
  Dispatchable* object = nullptr;
  const std::pair<const char*, Dispatchable*> objects[] = {
      {"ITABLE", entity_},      {"IMODEL", &project_},      {"ICOLUMN", attribute_},
      {"IDICTTYPE", dict_item_}, {"IALTERKEY", alter_key_},  {"IINDEX", index_obj_},
      {"IINDEXCOL", index_column_}, {"IRELATION", relationship_}, {"ITRIGGER", trigger_},
      {"IPROCEDURE", procedure_}, {"IVIEW", view_}};
  // Kept apart from `object` because a listed word may have no current object: that is an error,
  // while an unlisted word may still be a user variable.
  bool known_word = false;
  for (const auto& [w, o] : objects)
    if (word == w) {
      known_word = true;
      object = o;
    }
  if (!known_word) return ReadUserVariable(name, stack);
  if (!object) throw ECalcError(FormatMsg("Volání neinicializovaného COM objektu %s", {word}));
  const int32_t id = object->GetIdOfName(property);
  if (id < 0) throw ECalcError(FormatMsg("COM objekt %s nezná metodu %s", {word, property}));
  Variant value;
  const DispResult result = object->Invoke(id, DispKind::Get, {}, &value);
  if (!result.ok()) throw ECalcError(result.message);
  if (value.IsInt() || value.IsReal())
    stack.PushReal(value.AsReal());
  else if (value.IsString())
    stack.PushString(value.AsString());
  else if (value.IsBool())
    stack.PushBool(value.AsBool());
  else
    throw ECalcError(FormatMsg("Proměnná %s.%s je nepodporovaný typ %d",
                               {word, property, value.IsObject() ? "9" : "0"}));
  return true;
}

bool Tgenerator::ReadUserVariable(const std::string& name, TZasobnik& stack) const {
  // The search runs from the narrowest holder to the widest, and the first value found wins: a
  // variable set on both the attribute and the entity gives the attribute's value.
  const TBase* holders[] = {attribute_, index_obj_, relationship_, dict_item_, entity_};
  std::vector<const TListVars*> lists;
  for (const TBase* h : holders)
    if (h) lists.push_back(&h->VarList);
  lists.push_back(&project_.VarList);
  if (const TCustom_Typ_Sady* custom = project_.CustomTypeSet()) lists.push_back(&custom->VarList);
  if (project_.TypeSet) lists.push_back(&project_.TypeSet->VarList);
  for (const TListVars* list : lists) {
    Variant v;
    try {
      // An empty value counts as not found, so it does not hide a value in a later list.
      if (!list->GetVariant(name, v) || v.IsEmpty()) continue;
    } catch (const std::exception& e) {
      throw ECalcError(e.what());
    }
    if (v.IsBool())
      stack.PushVarBool(v.AsBool());
    else if (v.IsString())
      stack.PushVarString(v.AsString());
    else
      stack.PushReal(v.AsReal());
    return true;
  }
  return false;
}

}  // namespace dravelin
