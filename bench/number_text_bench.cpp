/*
 * Measures how long it takes to turn a number into text, once by the general formatter and once by
 * filling a template. Both go through one loop that takes the formatter as a parameter, so their
 * figures differ by the formatting alone. The template benchmark is registered three times, with
 * templates of different lengths.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "text/number_text.h"

namespace {

// Values of the kind the game shows: cash in thousands, prices, quantities,
// price indexes, days, travel times and report amounts.
constexpr std::array<float, 16> gameValues{50.0f,    -3.0f,       0.5f,    1234.5f,    12345.678f, 365.0f,
                                           2.25f,    99.94f,      150.25f, 0.0025f,    12345678.0f, -12.5f,
                                           18.0f,    987654.3f,   7.0f,    123456789.0f};

template <typename Format>
void runOverGameValues(benchmark::State& state, Format format) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(gameValues[next]));
        // Steps round the 16 values: after index 15, (15 + 1) % 16 starts again at 0.
        next = (next + 1) % gameValues.size();
    }
    // One value is formatted per round, so the items per second reported are numbers formatted per
    // second.
    state.SetItemsProcessed(state.iterations());
}

void BM_FormatNumber(benchmark::State& state) {
    runOverGameValues(state, [](float value) { return quarnvol::formatNumber(value); });
}
BENCHMARK(BM_FormatNumber);

void BM_FormatWithTemplate(benchmark::State& state, std::string_view numberTemplate) {
    runOverGameValues(state, [numberTemplate](float value) {
        return quarnvol::formatWithTemplate(value, numberTemplate);
    });
}
BENCHMARK_CAPTURE(BM_FormatWithTemplate, money, std::string_view("###.#"));
BENCHMARK_CAPTURE(BM_FormatWithTemplate, day, std::string_view("#,###"));
BENCHMARK_CAPTURE(BM_FormatWithTemplate, dollars, std::string_view("#,###,###,###,###"));

}  // namespace
