// What the generation dialog decides, without its widgets: the tables, switches, referential
// actions, letter case, output file and user-defined variables of a run, loaded from the project
// and masked by what its platform supports; the run itself; and the settings stored back into the
// project only after a run that wrote its script.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/generator/generation_run.h"
#include "core/platform/text.h"

namespace dravelin {
class TProjekt;
class Tgenerator;
}  // namespace dravelin

namespace dravelin::gui {

// What the program around the dialog gives it.
struct GenerationEnvironment {
  std::string default_file = "script.sql";  // the "filescript" setting
  GeneratorFileAccess file_access;          // what templates may read and write
  bool diagnostic_check = false;            // the model check's diagnostic section
  int edit = 0;                             // how the script is viewed (the "edit" setting)
  std::string extedit;                      // the external editor (the "extedit" setting)
};

// A run's duration as hours, minutes, seconds and milliseconds: "0:00:01.250".
std::string DurationText(double seconds);

// One option box: its object name and the project switch it shows.
struct OptionBox {
  const char* name;
  bool TProjekt::*project_switch;
};
// The option boxes in the order the dialog lays them out.
const std::vector<OptionBox>& OptionBoxes();
// The object names of the referential-action combos, in the order of RunActions().
const std::vector<const char*>& ActionCombos();

class GenerationForm {
 public:
  struct Entity {
    int32_t id;
    std::string name;
    bool checked;
  };
  struct Box {
    bool checked = false;
    bool enabled = true;
  };
  struct Combo {
    int index = 0;  // 0 declarative, 1 by trigger
    bool enabled = true;
  };
  enum class Outcome {
    Written,   // the script was written and the settings stored in the project
    Declined,  // the check found errors and the user did not want to go on
    Stopped,   // the user stopped the run
    Failed,    // a template, type or file error; see error
  };
  struct RunResult {
    Outcome outcome = Outcome::Failed;
    std::string error;    // the message when Failed
    double seconds = 0;   // how long the run took
    std::string file;     // the script file written (resolved against the model's folder)
  };
  // What the run reports to the window.
  struct RunHooks {
    std::function<void(const std::string&)> log;          // a SHOWMESSAGE line
    std::function<void(const TextLines&)> show_report;    // the check report when it has errors
  };

  // Loads everything from the project: entities with their LGENER marks, submodels, the switches
  // and actions (cleared and disabled where the platform lacks the capability), SCRIPTFILENAME
  // (or the default file when empty), UPPERMODE, and the project's variables with the defaults of
  // its user-defined properties. Throws std::runtime_error when a capability flag of the platform
  // is no Boolean.
  GenerationForm(TProjekt& project, GenerationEnvironment environment);

  TProjekt& project() const { return project_; }
  const GenerationEnvironment& environment() const { return environment_; }

  const std::vector<Entity>& entities() const { return entities_; }
  void setEntityChecked(size_t index, bool checked);
  // Clears every check mark / inverts every check mark.
  void clearMarks();
  void invertMarks();
  // "Bez submodelu" first, then the submodels by NAME, each with its ID (-1 for none).
  const std::vector<std::pair<int32_t, std::string>>& submodels() const { return submodels_; }
  // Marks the entities of the submodel at that index; index 0 restores the LGENER marks.
  void chooseSubmodel(size_t index);

  // The box at the index of OptionBoxes(); setting ch_table enables or disables ch_pk.
  const Box& box(size_t index) const { return boxes_[index]; }
  void setBox(size_t index, bool checked);
  // The combo at the index of RunActions().
  const Combo& combo(size_t index) const { return combos_[index]; }
  void setCombo(size_t index, int item);

  const std::string& file() const { return file_; }
  void setFile(std::string file) { file_ = std::move(file); }
  // The output file; a relative name is taken in the model file's folder.
  std::string resolvedFile() const;
  uint8_t upperMode() const { return upper_mode_; }
  void setUpperMode(uint8_t mode) { upper_mode_ = mode; }
  bool removeTabs() const { return remove_tabs_; }
  void setRemoveTabs(bool on) { remove_tabs_ = on; }
  bool checkModel() const { return check_model_; }
  void setCheckModel(bool on) { check_model_ = on; }

  // The project's variables as "name value" lines, with the defaults of the project-level
  // user-defined properties it stores no value for; the run reads them.
  TextLines& variables() { return variables_; }

  // The run the dialog shows: its options, the checked entities in list order, case, tabs, file.
  RunSettings settings() const;

  // Generates with the generator (its message hook goes to hooks.log, followed each time by the
  // core's message pump so the window repaints and its Stop can be pressed), writes the script and
  // on success stores the settings and the variables in the project (marking it modified).
  // On any other outcome the project keeps its switches and variables.
  RunResult generate(Tgenerator& generator, const RunHooks& hooks);
  // Asks the running generation to offer the user to stop at its next macro call.
  void requestStop();
  // Whether a generation is running.
  bool running() const { return running_ != nullptr; }

 private:
  void EnableByTable();

  TProjekt& project_;
  GenerationEnvironment environment_;
  std::vector<Entity> entities_;
  std::vector<std::pair<int32_t, std::string>> submodels_;
  std::vector<Box> boxes_;
  std::vector<Combo> combos_;
  TextLines variables_;
  std::string file_;
  uint8_t upper_mode_ = 0;
  bool remove_tabs_ = false;
  bool check_model_ = true;
  Tgenerator* running_ = nullptr;
  bool stop_pressed_ = false;
};

}  // namespace dravelin::gui
