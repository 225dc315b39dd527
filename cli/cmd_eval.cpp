// dravelin eval / dravelin expand: try template expressions and template lines without a model.
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "cli/with_model.h"
#include "core/generator/generator.h"
#include "core/generator/line_scanner.h"
#include "core/generator/map_host.h"
#include "core/generator/sablona.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin::cli {

namespace {

std::string FormatReal(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);  // shortest round-trip form
  return std::string(buf, end);
}

std::string FormatResult(const CalcResult& r) {
  switch (r.type) {
    case CalcType::kReal:
      return FormatReal(r.real);
    case CalcType::kString:
      return JoinLines(SplitLines(r.text), "\n");  // lines the template language ends with CR
    case CalcType::kBoolean:
      return r.boolean ? "TRUE" : "FALSE";
  }
  return {};
}

// Without a model there are no model variables and no macros, only the variables that stand for
// the template syntax's own characters; SHOWMESSAGE goes to stderr.
void PrepareHost(MapHost& host) {
  const char* chars[][2] = {{"C1", "@"},  {"C2", "%"}, {"C3", "{"}, {"C4", "}"},
                            {"C5", "\""}, {"C6", "'"}, {"TR", "'"}};
  for (const auto& c : chars) host.SetText(c[0], c[1]);
  host.unknown_macro_message = "Makro %s vyzaduje model";
  host.on_message = [](const std::string& text) { std::cerr << text << '\n'; };
}

// Runs one command body, turning the language's failures into a message on stderr and exit 3.
template <typename Body>
int Guarded(Body body) {
  try {
    body();
    return kOk;
  } catch (const ECalcError& e) {
    std::cerr << e.what() << '\n';
  } catch (const EGenerationCancelled& e) {
    std::cerr << "cancelled: " << e.what() << '\n';
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  return kIoError;
}

// What eval and expand take besides their input: a model and a table to try the input against.
struct ModelContext {
  std::string model, table;
};

// Runs body(generator) with a generator over the model and, when given, the table as the current
// entity; an unknown table is a usage error.
template <typename Body>
int WithGenerator(const ModelContext& context, Body body) {
  const auto run = [&](TProjekt& project, std::string&, TGlobal& global) {
    project.ApplyUserEdits();
    Tgenerator generator(project);
    generator.FileAccess = TemplateFileAccess(context.model, global);
    generator.SetMessageHook([](int, const std::string& text) { std::cerr << text << '\n'; });
    for (TEntita& e : project.Entities)
      if (e.LGENER) generator.Tables().Add(&e);
    if (!context.table.empty()) {
      TEntita* found = nullptr;
      for (TEntita& e : project.Entities)
        if (SameText(e.NAME.str(), context.table) || SameText(e.PHNAME.str(), context.table))
          found = &e;
      if (!found) {
        std::cerr << "dravelin: the model has no entity \"" << context.table << "\"\n";
        return int{kUsage};
      }
      generator.SetCurrentEntity(found);
    }
    return Guarded([&] { body(generator); });
  };
  return WithModel(context.model, ModelUse::NeedsPlatform, run);
}

int RunEval(const std::string& expression, const ModelContext& context) {
  if (!context.model.empty())
    return WithGenerator(context, [&](Tgenerator& g) {
      std::cout << FormatResult(g.Evaluate(expression)) << '\n';
    });
  MapHost host;
  PrepareHost(host);
  tsablona sablona(host);
  return Guarded([&] { std::cout << FormatResult(sablona.Evaluate(expression)) << '\n'; });
}

int RunExpand(const std::string& file, const ModelContext& context) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "cannot read " << file << '\n';
      return kIoError;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!context.model.empty())
    return WithGenerator(context, [&](Tgenerator& g) {
      for (const std::string& line : SplitLines(g.ExpandTemplate(SplitLines(text))))
        std::cout << line << '\n';
    });
  MapHost host;
  PrepareHost(host);
  tsablona sablona(host);
  // As in a generation, string literals are themselves expanded as template lines.
  host.on_string = [&sablona](std::string& literal) {
    literal = ExpandActiveElements(sablona, literal);
  };
  return Guarded([&] {
    // The expansion separates lines with carriage returns; print them as the platform's lines.
    for (const std::string& line : SplitLines(ExpandLines(sablona, SplitLines(text))))
      std::cout << line << '\n';
  });
}

void AddModelOptions(CLI::App& command, ModelContext& context) {
  command.add_option("--model", context.model,
                     "evaluate against this model: its variables, macros and templates");
  command.add_option("--table", context.table, "the current table (entity or table name)")
      ->needs("--model");
}

}  // namespace

void RegisterEvalCommands(CLI::App& app) {
  auto expression = std::make_shared<std::string>();
  CLI::App* eval = app.add_subcommand(
      "eval",
      "Evaluate one template expression and print its value (a number, a text, TRUE or FALSE)");
  eval->add_option("EXPRESSION", *expression, "the expression, e.g. \"ROUND(2, PI())\"")
      ->required();
  auto eval_context = std::make_shared<ModelContext>();
  AddModelOptions(*eval, *eval_context);
  eval->callback([expression, eval_context] {
    ExitStatus() = RunEval(*expression, *eval_context);
  });

  auto file = std::make_shared<std::string>();
  CLI::App* expand = app.add_subcommand(
      "expand", "Expand template lines (%expr%, @CALL(...), {condition}) and print the result");
  expand->add_option("FILE", *file, "template file, or - for standard input")->required();
  auto expand_context = std::make_shared<ModelContext>();
  AddModelOptions(*expand, *expand_context);
  expand->callback([file, expand_context] {
    ExitStatus() = RunExpand(*file, *expand_context);
  });
}

}  // namespace dravelin::cli
