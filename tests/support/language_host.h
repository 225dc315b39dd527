// A template-language host for comparing the compiled templates with the one-pass interpreter
// (the differential test and the calc fuzz target): variables of every kind, macros that evaluate
// their arguments again as the generator's do, and a log of what macros and messages saw.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/functions.h"
#include "core/generator/line_scanner.h"
#include "core/generator/map_host.h"
#include "core/generator/sablona.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin::test {

struct LanguageHost {
  MapHost host;
  tsablona sablona{host};
  std::string log;

  explicit LanguageHost(bool compiled, char delimiter = '\'') {
    sablona.SetCompiled(compiled);
    sablona.SetStringTerm(delimiter);
    host.SetText("COLNAME", "id");
    host.SetText("EMPTYTEXT", "");
    host.SetText("C2", "%");
    host.SetBool("NOTNULL", true);
    host.SetReal("LEN", 10);
    const auto arg = [](const std::vector<std::string>& args, size_t i) {
      return i < args.size() ? args[i] : std::string();
    };
    host.SetMacro("MACRO2", [this, arg](const std::vector<std::string>& a) {
      return sablona.EvalText(arg(a, 0));
    });
    host.SetMacro("TEMPLATE2", [this, arg](const std::vector<std::string>& a) {
      return ExpandActiveElements(sablona, arg(a, 0));
    });
    host.SetMacro("IFF", [this, arg](const std::vector<std::string>& a) {
      return sablona.EvalText(sablona.EvalCondition(arg(a, 0)) ? arg(a, 1) : arg(a, 2));
    });
    host.SetMacro("LOG", [this](const std::vector<std::string>& a) {
      for (const std::string& s : a) log += "[" + s + "]";
      log += ";";
      return std::string("logged");
    });
    host.SetMacro("FORCOL", [](const std::vector<std::string>&) { return std::string("a\rb"); });
    host.on_string = [this](std::string& s) { s = ExpandActiveElements(sablona, s); };
    host.on_message = [this](const std::string& m) { log += "msg:" + m + ";"; };
  }

  // What evaluating `text` as an expression, or expanding it as template lines, gives: the value
  // or the failure (message and position, or the cancellation), and the log it wrote. RND and
  // RAND start from the same seed every time.
  std::string Outcome(std::string_view text, bool as_lines) {
    log.clear();
    SeedCalcRandom(1);
    std::ostringstream out;
    try {
      if (as_lines) {
        out << "lines:" << ExpandLines(sablona, SplitLines(text));
      } else {
        const CalcResult r = sablona.Evaluate(text);
        out << "type " << static_cast<int>(r.type) << ":" << r.real << "|" << r.text << "|"
            << r.boolean;
      }
    } catch (const ECalcError& e) {
      out << "error:" << e.what() << "@" << e.Position();
    } catch (const EGenerationCancelled& e) {
      out << "cancel:" << e.what();
    }
    return out.str() + " log:" + log;
  }
};

}  // namespace dravelin::test
