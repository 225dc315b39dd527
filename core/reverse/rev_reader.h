// What every catalogue reader shares: the project it builds into, the kinds of object it takes
// and its log.
#pragma once

#include <functional>
#include <string>

namespace dravelin {

class TProjekt;

class tRevReader {
 public:
  virtual ~tRevReader() = default;
  // Receives every progress line of Run.
  std::function<void(const std::string&)> OnLog;
  // The project built into; set by the caller (platform chosen) before Run.
  TProjekt* Project = nullptr;
  bool WithCollation = true;
  bool WithCharacterSet = true;
  bool WithIndexes = true;
  bool WithTriggers = true;
  bool WithProcedures = true;
  bool WithViews = true;
  bool WithPermissions = true;

  // Builds the model of the selected tables into Project. Throws std::logic_error without one.
  virtual void Run() = 0;
  // Calls OnLog with the text when it is set.
  void Log(const std::string& text) const {
    if (OnLog) OnLog(text);
  }
};

}  // namespace dravelin
