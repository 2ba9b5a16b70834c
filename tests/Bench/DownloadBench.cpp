#include "CECommonFiles/StateMachine/StateMachineRunner.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadForTypeA.h"
#include "ModuleSim/Module.h"
#include "Support/Sandbox.h"

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlockSize = 64;
constexpr int kFullBlocks = 200;
constexpr int kDataRequests = kFullBlocks + 1;
constexpr std::chrono::duration<double> kPollPeriod{0.020};

/// Progress is reported at the start, before each data request, and at the end.
struct Stopwatch final : IFWDownloadListener {
    void OnProgress(std::uint8_t) override { marks.push_back(Clock::now()); }
    void OnMessage(std::u16string_view) override {}

    /// From the first data request to the last.
    std::chrono::duration<double> DataPhase() const { return marks[marks.size() - 2] - marks[1]; }

    std::vector<Clock::time_point> marks;
};

/// A whole download in real time. One block for each poll of the port is the most that is possible.
void DownloadDataPhase(benchmark::State& state) {
    const support::TempFolder store;
    store.Write("image", std::string(kFullBlocks * kBlockSize, 'x'));
    modulesim::Module module;
    const support::ScopedSetting port{"VELT_COM3", module.Path()};
    module.Start();

    for ([[maybe_unused]] const auto iteration : state) {
        Stopwatch stopwatch;
        CStateMachineRunner<CFWDownloadForTypeA> runner;
        runner.GetManager().SetListener(&stopwatch);
        runner.Start(platform::Format(u"3|%s|%d", store.ProductPath("image"), kBlockSize));
        while (runner.IsRunning())
            platform::Sleep(platform::Milliseconds{50});
        if (!runner.GetManager().Succeeded()) {
            state.SkipWithError("the download failed");
            break;
        }

        state.SetIterationTime(stopwatch.DataPhase().count());
        state.SetBytesProcessed(kFullBlocks * kBlockSize);
        state.counters["percent_of_poll_limit"] = 100 * kFullBlocks * kPollPeriod / stopwatch.DataPhase();
        state.counters["resends"] = static_cast<double>(module.TakeReceived().size()) - (kDataRequests + 2);
    }
}
BENCHMARK(DownloadDataPhase)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
