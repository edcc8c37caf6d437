// Cost of the number formatters on list-sized workloads, next to Qt's plain fixed formatting.
#include "core/NumberFormat.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Amounts of every size a price list or an account statement shows: cents, ties, negatives,
// large totals and zero.
std::vector<double> sampleValues() {
    // Sixty-four steps each add an amount and a smaller negative, then four fixed values follow,
    // 132 in all. The first steps give 0.005 and -0.0035, then 0.13185 and -0.092295, each amount
    // being 1.37 times the last plus 0.125.
    std::vector<double> values;
    double v = 0.005;
    for (int i = 0; i < 64; ++i) {
        values.push_back(v);
        values.push_back(-v * 0.7);
        v = v * 1.37 + 0.125;
    }
    values.push_back(0.0);
    values.push_back(1234567.891);
    values.push_back(-1234.5);
    values.push_back(2.675);
    return values;
}

// Takes a plain function pointer, so only capture-free lambdas fit; DoNotOptimize keeps each
// result from being discarded.
void runOver(benchmark::State &state, QString (*formatOne)(double)) {
    const std::vector<double> values = sampleValues();
    for (auto _ : state) {
        for (const double value : values) {
            QString text = formatOne(value);
            benchmark::DoNotOptimize(text);
        }
    }
    // Items are values formatted, 132 per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_QtNumberFixed2(benchmark::State &state) {
    runOver(state, [](double v) { return QString::number(v, 'f', 2); });
}

void BM_FormatFloatMoney(benchmark::State &state) {
    // The pattern and the value list are built once outside the loop, so only the formatting is
    // timed.
    const QString money = QStringLiteral(",0.00;-,0.00");
    const std::vector<double> values = sampleValues();
    for (auto _ : state) {
        for (const double value : values) {
            QString text = NumberFormat::formatFloat(money, value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_FormatSpecifierN(benchmark::State &state) {
    // The specifier is built once and passed unchanged to NumberFormat::format for each value.
    const QString spec = QStringLiteral("%2.2n");
    const std::vector<double> values = sampleValues();
    for (auto _ : state) {
        for (const double value : values) {
            QString text = NumberFormat::format(spec, value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_Shortest(benchmark::State &state) {
    runOver(state, [](double v) { return NumberFormat::shortest(v); });
}

} // namespace

BENCHMARK(BM_QtNumberFixed2);
BENCHMARK(BM_FormatFloatMoney);
BENCHMARK(BM_FormatSpecifierN);
BENCHMARK(BM_Shortest);
