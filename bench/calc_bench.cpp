// Speed of the template language on what a generation does most: column lines with a few
// variables and one IF, expanded once per column of every table; each compiled (argument 1) and
// through the one-pass interpreter (0).
#include <benchmark/benchmark.h>

#include <string>

#include "core/generator/line_scanner.h"
#include "core/generator/map_host.h"
#include "core/generator/sablona.h"

namespace {

using namespace dravelin;

// The variables of one column, as the generator answers them (dual texts and booleans), and the
// generator's way of expanding string literals as template lines.
struct ColumnHost {
  MapHost host;
  tsablona sablona{host};
  explicit ColumnHost(const benchmark::State& state) {
    sablona.SetCompiled(state.range(0) != 0);
    host.SetText("COLNAME", "CUSTOMER_NAME");
    host.SetText("TYPSQL", "VARCHAR(50)");
    host.SetText("DEFAULTVALUE", "'unknown'");
    host.SetBool("DEFAULTEXIST", true);
    host.SetBool("NOTNULL", true);
    host.SetText("CHECK", "");
    host.on_string = [this](std::string& s) { s = ExpandActiveElements(sablona, s); };
  }
};

// Five variables and one IF: six expressions per line.
constexpr const char* kColumnLine =
    "  %COLNAME% %TYPSQL%%IF(DEFAULTEXIST, ' DEFAULT ' + DEFAULTVALUE, '')%"
    "@IF(NOTNULL, ' NOT NULL', '')%CHECK%";
constexpr int kExpressionsPerLine = 6;

void BM_EvalVariable(benchmark::State& state) {
  ColumnHost h(state);
  for (auto _ : state) benchmark::DoNotOptimize(h.sablona.EvalText("COLNAME"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvalVariable)->Arg(1)->Arg(0);

void BM_EvalIf(benchmark::State& state) {
  ColumnHost h(state);
  for (auto _ : state) benchmark::DoNotOptimize(h.sablona.EvalText("IF(NOTNULL, ' NOT NULL', '')"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvalIf)->Arg(1)->Arg(0);

void BM_EvalArithmetic(benchmark::State& state) {
  ColumnHost h(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(h.sablona.Evaluate("ROUND(2, (1 + 2) * 3.5 / 7 - 2^3)"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvalArithmetic)->Arg(1)->Arg(0);

// items/s counts evaluated expressions, so it compares directly with the single ones above.
void BM_ExpandColumnLine(benchmark::State& state) {
  ColumnHost h(state);
  for (auto _ : state) benchmark::DoNotOptimize(ExpandActiveElements(h.sablona, kColumnLine));
  state.SetItemsProcessed(state.iterations() * kExpressionsPerLine);
}
BENCHMARK(BM_ExpandColumnLine)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
