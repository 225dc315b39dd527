// Tgenerator: the host of the template language for one project. Its macros iterate the model
// (tables, columns, keys, indexes, relationships, dictionary, triggers, roles, users) and call
// templates; its variables answer the values of the objects the enclosing iterations visit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/generator/generator_values.h"
#include "core/generator/sablona.h"
#include "core/generator/template_files.h"
#include "core/generator/template_host.h"
#include "core/platform/text.h"

namespace dravelin {

class TProjekt;
class TEntita;
class TAtribut;
class TDict_item;
class TAlterKey;
class TIndex;
class TIndex_item;
class TRelace;
class TTrigger;
class TUserRole;
class TUser;
class Dispatchable;

// The entities chosen for a run, in the client's order; FORTABLE iterates them.
class TGeneratorKontejner {
 public:
  void Clear() { items_.clear(); }
  void Add(TEntita* entity) { items_.push_back(entity); }
  const std::vector<TEntita*>& Items() const { return items_; }

 private:
  std::vector<TEntita*> items_;
};

// The generation options a client sets before a run; each is readable as the variable of its name.
struct GeneratorOptions {
  bool LDROPTABLEGENER = false, LDROPINDEXGENER = false, LDROPTRIGGERGENER = false;
  bool LDROPTRIGGERSLISTGENER = false, LDROPPROCEDURESGENER = false, LDROPVIEWSGENER = false;
  bool LTRIGGERSGENER = false, LTRIGGERSUSERGENER = false;
  bool LBEFORESCRIPT = false, LAFTERSCRIPT = false;
  bool LPKASCONSTRAINT = false, LFKASCONSTRAINT = false;
  bool LREFINTEGGENER = false, LINDEXGENER = false;
  bool LDROPDOMAINGENER = false, LDOMAINGENER = false;
  bool LTABLEGENER = false, LPKGENER = false, LALTERKEYSGENER = false;
  bool LPROCEDURESGENER = false, LVIEWSGENER = false, LROLEGENER = false;
  bool LROLEPERMISSGENER = false, LUSERPERMISSGENER = false, LUSERTOROLEGENER = false;
  bool DictAsDomains = false;  // ATRISDICT is true for attributes with a dictionary item
  // The referential actions implemented declaratively (otherwise by triggers).
  bool LPARUPDRESTDEKL = false, LPARUPDCASCDEKL = false, LPARUPDSETNULLDEKL = false,
       LPARUPDSETDEFAULTDEKL = false;
  bool LPARDELRESTDEKL = false, LPARDELCASCDEKL = false, LPARDELSETNULLDEKL = false,
       LPARDELSETDEFAULTDEKL = false;
  bool LCHILDINSRESTDEKL = false, LCHILDUPDRESTDEKL = false;
};

// Bounds on one run, so that templates from a hostile model (a template calling the next twice,
// forty levels deep; iterations nested over a huge dictionary) end with an error instead of
// running until memory is gone. The defaults are over ten times what the largest benchmark model
// needs (1.12 million expansions, a 12.7 MB script; bench/RESULTS.md).
struct GeneratorLimits {
  uint64_t max_expansions = 16'000'000;     // macro calls and iteration items per run
  size_t max_script_size = 128u << 20;      // bytes of any text a run builds
};

class Tgenerator : public TemplateHost {
 public:
  using MessageHook = std::function<void(int, const std::string&)>;

  // Creates the wrapper with the string delimiter of the project's platform (the first character
  // of its DELIMCHARACTERSPARSER, "'" when it has none) and clears the flags. The project must
  // outlive the generator.
  explicit Tgenerator(TProjekt& project);
  ~Tgenerator() override;
  Tgenerator(const Tgenerator&) = delete;
  Tgenerator& operator=(const Tgenerator&) = delete;

  // Evaluates an expression (a run uses "template(createdatabase)") and returns its text. Throws
  // ECalcError with the message and the context lines of the templates it was in, the file errors
  // of the file macros, or EGenerationCancelled when the user confirmed a stop request.
  std::string EvalText(std::string_view expression);
  // The same, giving the typed value of the expression.
  CalcResult Evaluate(std::string_view expression);
  // Expands template lines as TEMPLATE does (without resolving a name). Throws as EvalText.
  std::string ExpandTemplate(const TextLines& lines);

  // Asks the next macro call to offer "Přerušit generování scriptu ?" (safe to call from a signal
  // handler's flag check or another thread: it only sets a flag).
  void RequestStop(bool on) { stop_request_ = on; }
  // The receiver of SHOWMESSAGE texts (number 0, the text).
  void SetMessageHook(MessageHook hook) { message_hook_ = std::move(hook); }

  TGeneratorKontejner& Tables() { return tables_; }
  GeneratorOptions Options;
  GeneratorFileAccess FileAccess;
  GeneratorLimits Limits;
  // Macro calls and iteration items the current (or last) run has expanded.
  uint64_t Expansions() const { return expansions_; }
  // Texts a client may set; empty in a script generation run.
  std::string HTMLFILENAME, HTMLDIRECTORY;

  // Makes entity the current table with its values, as FORTABLE does for each item (nullptr: no
  // current table), so expressions can be tried against one table outside a run.
  void SetCurrentEntity(TEntita* entity) { SetEntity(entity); }

  // Whether templates run compiled (the default) or through the one-pass interpreter, which scans
  // every expression at each evaluation; both give the same script and the same errors.
  void SetCompiled(bool on) { sablona_.SetCompiled(on); }

  // The ten flags of SETFLAG (1-based).
  bool Flag(int n) const { return flags_.at(n - 1); }

  // TemplateHost
  bool UserVar(const std::string& name, TZasobnik& stack) override;
  int32_t VarHandle(const std::string& name) override;
  void PushVar(int32_t handle, TZasobnik& stack) override;
  std::string UserMacro(const std::string& name, const std::vector<std::string>& args) override;
  void UserString(std::string& text) override;
  void UserMessage(const std::string& text) override;

 private:
  struct Value {
    bool is_bool = false;
    bool b = false;
    std::string s;
    uint32_t saved_by = 0;  // the open iteration that already keeps this value's earlier state
  };
  // Keeps the values an iteration sets so they return to what they were when it ends: after the
  // whole iteration the context is what the enclosing one (or none) left.
  class ContextScope {
   public:
    explicit ContextScope(Tgenerator& g);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

   private:
    Tgenerator& g_;
    size_t mark_;
    uint32_t outer_;
  };
  struct Index;  // per-run look-ups of the model, built at the outermost EvalText

  // Context setting.
  Value& Writable(GenValue slot);  // the value, its earlier state kept by the open iteration
  void SetText(GenValue slot, std::string value);
  void SetBool(GenValue slot, bool value);
  const Value& ValueOf(GenValue slot) const { return values_[static_cast<size_t>(slot)]; }
  void RefreshProjectValues();
  void SetEntity(TEntita* entity);
  void SetAttribute(TAtribut* attribute);
  void SetRelationKeys(TAtribut* attribute);
  void SetDictItem(TDict_item* item);
  void SetAlterKey(TAlterKey* key);
  void SetIndex(TIndex* index);
  void SetIndexColumn(TIndex_item* item);
  void SetRelationship(TRelace* relationship);
  void SetKeyLists(const TRelace& relationship);
  void SetDbObject(TTrigger* object);
  void SetRole(TUserRole* role);
  void SetUser(TUser* user);
  std::string TableText(std::string_view text) const;

  // Macros.
  void CountExpansion();  // throws ECalcError past Limits.max_expansions
  void CheckSize(const std::string& text) const;  // throws ECalcError past Limits.max_script_size
  std::string Iterate(const std::vector<std::string>& args, size_t count,
                      const std::function<void(size_t)>& set, bool reverse = false);
  std::string RunIteration(const std::string& name, const std::vector<std::string>& args,
                           bool& known);
  std::string RunTemplateMacro(const std::string& name, const std::vector<std::string>& args,
                               bool& known);
  std::string Permission(uint8_t grantee_kind, uint8_t object_kind, int32_t object_id,
                         const std::string& arg);
  std::string ExpandTemplateNamed(const std::string& name, bool as_expression);
  bool ReadAutomation(const std::string& name, TZasobnik& stack);
  bool ReadUserVariable(const std::string& name, TZasobnik& stack) const;
  const Index& RunIndex();
  // Runs body as one evaluation: the run's look-ups live until the outermost one ends.
  template <class Body>
  auto Outermost(Body body);

  TProjekt& project_;
  tsablona sablona_;
  TGeneratorKontejner tables_;
  MessageHook message_hook_;
  volatile bool stop_request_ = false;
  std::string template_name_;
  uint8_t template_level_ = 0;
  std::array<bool, 10> flags_{};
  std::array<Value, static_cast<size_t>(GenValue::Count)> values_{};
  // earlier states of values set inside open iterations, innermost last
  std::vector<std::pair<GenValue, Value>> saved_values_;
  uint32_t open_scope_ = 0;  // the innermost open iteration; 0 outside every iteration
  uint32_t scopes_opened_ = 0;
  int depth_ = 0;
  uint64_t expansions_ = 0;
  std::set<std::string> written_files_;  // what TEMPLATETOFILE wrote in this run
  std::unique_ptr<Index> index_;

  // The context.
  TEntita* entity_ = nullptr;
  TAtribut* attribute_ = nullptr;
  TDict_item* dict_item_ = nullptr;
  TAlterKey* alter_key_ = nullptr;
  TIndex* index_obj_ = nullptr;
  TIndex_item* index_column_ = nullptr;
  TRelace* relationship_ = nullptr;
  TTrigger* trigger_ = nullptr;
  TTrigger* procedure_ = nullptr;
  TTrigger* view_ = nullptr;
  TUserRole* role_ = nullptr;
  TUser* user_ = nullptr;
};

}  // namespace dravelin
