// Fuzz target of script generation over a hostile model: any input, taken as the bytes of an XML
// model file, either fails to load (a parse, conversion or missing-MODEL error), names a platform
// the shipped definitions lack, or runs the generation of its platform with the model's own
// templates, switches, tables and variables. The run ends with a script, a template error (the
// run's limits included), a file error of the file macros, a missing data type, a platform flag
// whose variable holds no number, or the stop a watchdog requests through the generator's stop
// path when a run goes on too long. The file macros may read and write only one scratch folder;
// after each run every entry in it must be a regular file or a folder inside it.
//
// The definitions are the source tree's data/Dravelin.TS2, or the file DRAVELIN_DEFINITIONS
// names, as for the command line.
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <typeinfo>

#include "core/files/glob.h"
#include "core/format/xml_parser.h"
#include "core/generator/generation_run.h"
#include "core/platform/app_paths.h"
#include "core/platform/calc_error.h"
#include "core/platform/dialogs.h"
#include "core/platform/errors.h"
#include "core/platform/text_file.h"
#include "core/project/projekt.h"

namespace {

using namespace dravelin;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Bounds of one run: far below the defaults, so that no input keeps the target busy for seconds.
constexpr GeneratorLimits kLimits{20'000, 256u << 10};
// When the watchdog asks a run to stop, and how often it asks again until the run ends.
constexpr auto kRunTime = std::chrono::seconds(2);
constexpr auto kAskAgain = std::chrono::milliseconds(100);

[[noreturn]] void SetupFailed(const std::string& what) {
  std::fprintf(stderr, "generator_fuzz: %s\n", what.c_str());
  std::abort();
}

// Asks the generator that runs to stop once it has run for kRunTime, as Ctrl-C does on the
// command line; one thread for the whole process.
class Watchdog {
 public:
  Watchdog() {
    std::thread([this] { Watch(); }).detach();
  }

  void Arm(Tgenerator& generator) {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = &generator;
    deadline_ = Clock::now() + kRunTime;
    wake_.notify_one();
  }
  void Disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = nullptr;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (!running_) {
        wake_.wait(lock);
      } else if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && running_ &&
                 Clock::now() >= deadline_) {
        running_->RequestStop(true);
        deadline_ = Clock::now() + kAskAgain;  // a run clears the request when it starts
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  Tgenerator* running_ = nullptr;
  Clock::time_point deadline_;
};

// Disarms the watchdog however the run ends.
class Armed {
 public:
  Armed(Watchdog& watchdog, Tgenerator& generator) : watchdog_(watchdog) {
    watchdog_.Arm(generator);
  }
  ~Armed() { watchdog_.Disarm(); }
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;

 private:
  Watchdog& watchdog_;
};

// What every input shares: the platforms, the folders and the watchdog.
struct Setup {
  Setup() {
    char pattern[] = "/tmp/dravelin-generator-fuzz-XXXXXX";
    if (!::mkdtemp(pattern)) SetupFailed("cannot make a temporary folder");
    root = fs::canonical(pattern);
    scratch = root / "files";
    model = root / "model.dmx";
    fs::create_directory(scratch);
    // the answer to "stop the run?", the only question a run asks
    SetDialogs(&dialogs);
    const char* definitions = std::getenv("DRAVELIN_DEFINITIONS");
    // user and machine settings live in a folder that never exists, so none are read
    global = std::make_unique<TGlobal>(SettingsLocations{
        ProgramFolder(), (root / "no-settings").string(), (root / "no-settings").string()});
    if (definitions) global->filedef = definitions;
    global->LoadTypeSets();
    if (global->DefinitionsMissing) SetupFailed("no platforms in " + global->TypeSetsFile);
    access.read_dirs = {scratch.string()};
    access.write_dir = scratch.string();
  }

  // What a run finds in the scratch folder: a template file to include and a sub-folder.
  void FillScratch() const {
    std::ofstream(scratch / "part.tpl", std::ios::binary)
        << "-- included for %TABLENAME%\r\n{LTABLEGENER}\r\n@TEMPLATE(INHERITED)\r\n";
    fs::create_directory(scratch / "sub");
  }

  // Every entry the run left must be a regular file or a folder inside the scratch folder; then
  // they all go.
  void CheckAndEmptyScratch() const {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch)) {
      const fs::file_status status = entry.symlink_status();
      if (!fs::is_regular_file(status) && !fs::is_directory(status)) std::abort();
      const fs::path real = fs::canonical(entry.path());
      const std::string inside = scratch.string() + "/";
      if (real.string().compare(0, inside.size(), inside) != 0) std::abort();
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch))
      fs::remove_all(entry.path());
  }

  NonInteractiveDialogs dialogs{nullptr, DialogResult::Yes};
  std::unique_ptr<TGlobal> global;
  fs::path root, scratch, model;
  GeneratorFileAccess access;
  Watchdog watchdog;
};

Setup& Shared() {
  static Setup* setup = [] {
    auto* s = new Setup;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Shared().root, ec);
    });
    return s;
  }();
  return *setup;
}

// The load of the model file as the program opens it; false when it does not load.
bool Load(TProjekt& project, const uint8_t* data, size_t size) {
  const std::string path = Shared().model.string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    project.LoadXml(path);
  } catch (const EXmlParserError&) {
    return false;
  } catch (const EConvertError&) {
    return false;
  } catch (const std::runtime_error& e) {
    // the document has no MODEL element
    if (typeid(e) != typeid(std::runtime_error)) throw;
    return false;
  }
  return true;
}

// The run as the command line makes it, with the scratch folder and small limits.
void Generate(TProjekt& project) {
  Setup& setup = Shared();
  Tgenerator generator(project);
  Armed armed(setup.watchdog, generator);
  try {
    RunSettings settings = SettingsFromProject(project);
    settings.file_access = setup.access;
    settings.limits = kLimits;
    (void)GenerateScript(project, generator, settings);
  } catch (const ECalcError&) {
  } catch (const EGenerationCancelled&) {
  } catch (const EFileError&) {
  } catch (const std::runtime_error& e) {
    // a chosen table's attribute has a data type the platform lacks, or a variable that stands
    // for a platform's flag (the model's own variables included) holds no number
    if (typeid(e) != typeid(std::runtime_error)) throw;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup& setup = Shared();
  TProjekt project(&setup.global->Models, ProjectDefaults{});
  if (!Load(project, data, size) || !project.TypeSet) return 0;
  setup.FillScratch();
  Generate(project);
  setup.CheckAndEmptyScratch();
  return 0;
}
