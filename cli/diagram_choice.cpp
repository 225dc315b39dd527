// Submodels and data-flow levels named on the command line, and the layout's measuring canvas.
#include "cli/diagram_choice.h"

#include <charconv>

#include "core/platform/text.h"
#include "core/project/projekt.h"
#ifdef DRAVELIN_HAVE_RENDER
#include "render/gui_session.h"
#include "render/text_measure.h"
#else
#include "core/diagram/recording_canvas.h"
#endif

namespace dravelin::cli {

namespace {

// The whole text must be a number: "12a" stops the parse before the end and gives nullopt, as do
// empty text and a value beyond int32_t.
std::optional<int32_t> Number(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The ID of the list's object with that ID or, failing that, that name.
template <class List>
std::optional<int32_t> FindInList(const List& list, const std::string& name_or_id) {
  const std::string wanted = Trim(name_or_id);
  // An ID wins over a name, so an object named "7" is found by that name only while no object has
  // ID 7.
  if (const auto id = Number(wanted); id && list.FindById(*id)) return *id;
  for (const auto& object : list)
    if (SameText(Trim(object.NAME.str()), wanted)) return object.ID;
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> FindSubmodel(const TProjekt& project, const std::string& name_or_id) {
  // Blank text must be caught here, before the list is searched, because 0 stands for the main
  // submodel.
  if (Trim(name_or_id).empty()) return 0;
  return FindInList(project.Submodels, name_or_id);
}

std::optional<int32_t> FindDataFlowLevel(const TProjekt& project, const std::string& process) {
  const std::string wanted = Trim(process);
  // These two words come before the search and "top" is matched in lower case only, so a process
  // named "top" is reached through its ID or another spelling such as "TOP".
  if (wanted == "top" || wanted == "0") return 0;
  return FindInList(project.Processes, wanted);
}

Canvas& LayoutMeasure() {
#ifdef DRAVELIN_HAVE_RENDER
  // Qt needs its GUI application before fonts can be measured, so this must run before the static
  // below is first built.
  render::EnsureGuiApplication();
  static render::TextMeasure measure;
  return measure.canvas();
#else
  static RecordingCanvas measure;
  return measure;
#endif
}

}  // namespace dravelin::cli
