// Composing a full screen, against the least that it could cost: one copy of the canvas.
#include "Corvane/VeltGUI/DrawMain.h"
#include "Corvane/VeltGUI/SkinResources.h"
#include "Platform/Core/Debug.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

constexpr platform::Size kCanvas = layout::kFullCanvas.GetSize();

/// Every icon is lit and every line overflows its rectangle.
class BusyScreen final : public platform::Invalidatable {
public:
    BusyScreen() {
        platform::SetResources(SkinResources());
        DEBUGCHK(platform::OpenFonts());
        m_canvas.Create(kCanvas.width, kCanvas.height, platform::kBlack);
        m_background.Create(kCanvas.width, kCanvas.height, platform::kBlack);
        DEBUGCHK(draw.Init(this, &m_canvas, &m_background, nullptr, nullptr, &m_store, &m_pages));
        draw.PaintBackgroundBuffer();
        draw.Attach(*m_canvas.GetDC(), kCanvas.width, kCanvas.height, layout::kBarCanvas.height);

        m_pages.FillDefaults();
        const auto fill = [](CTextPage& page) {
            page.m_nLineCount = TESMAR_TEXT_LINES;
            for (CTextPage::Line& line : page.m_szLines)
                line.Set(u"새벽 바다를 건너는 아주 긴 노래의 제목 (A Long Way Home, Live at the Harbour)");
        };
        std::for_each(g_422Pages.begin(), g_422Pages.end(), fill);
        std::for_each(g_canPages.begin(), g_canPages.end(), fill);

        *m_store.GetAudioStatusInfo() = {2, 9, 1, 1, 1, 1, 1, 0, 7, 1};
        *m_store.GetAHUStatusInfo() = {1, 1, 1, 1, 1, 8, 1, 1, 0};
        *m_store.GetAHUSetTempInfo() = {22.5, 22.5, 0};
        m_store.GetAHUModeInfo()->mode = 2;
        m_store.GetAudioRadioInfo()->band = RADIO_BAND_FM1;
        audio.displaySetting = audio.softKeyBarKind = audio.softKeyHighlight = audio.listCursor = 1;
        audio.volume = 30;
    }

    void InvalidateRect(const platform::Rect&) override {}
    void Compose() { draw.Draw(*m_canvas.GetDC()); }

    void Show(const AudioNormalInfo& state) {
        audio = state;
        if (SourceOfMode(state.audioDisplayMode) == AudioSource::Setup)
            draw.SetSetupScreen();
        else
            draw.SetAudioScreen();
    }

    CDrawMain draw;

private:
    CVehicleStateStore m_store;
    CTextPageStore m_pages;
    CDrawingMemoryBuffer m_canvas;
    CDrawingMemoryBuffer m_background;

public:
    AudioNormalInfo& audio = *m_store.GetAudioNormalInfo();
};

/// The best of many runs, which other work on the machine disturbs least.
template <typename Work>
double BestMicroseconds(Work work) {
    auto best = Clock::duration::max();
    for (int run = 0; run < 50; ++run) {
        const auto start = Clock::now();
        work();
        benchmark::ClobberMemory();
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::micro>(best).count();
}

/// Tries every mode and every setup page and returns the state of the slowest.
AudioNormalInfo SelectSlowest(BusyScreen& screen) {
    AudioNormalInfo& audio = screen.audio;
    AudioNormalInfo slowest;
    double longest = 0;
    const auto measure = [&] {
        screen.Show(audio);
        if (const double time = BestMicroseconds([&] { screen.Compose(); }); time > longest) {
            longest = time;
            slowest = audio;
        }
    };

    for (int mode = AUDIO_MODE_OFF; mode <= AUDIO_MODE_CLOCK_SET; ++mode) {
        audio.audioDisplayMode = mode;
        measure();
    }
    audio.audioDisplayMode = AUDIO_MODE_SETUP;
    for (int category = SETUP_CATEGORY_DISPLAY; category <= SETUP_CATEGORY_SYSTEM; ++category) {
        for (int item = 1; item <= 7; ++item) {
            audio.setupCategory = category;
            audio.setupItem = item;
            audio.setupSubItem = audio.setupRawByte = 1;
            measure();
        }
    }
    return slowest;
}

/// Every run measures anew the screen that the first run found slowest, so that the runs' median is one
/// screen's.
void ComposeSlowestScreen(benchmark::State& state) {
    static std::map<std::int64_t, AudioNormalInfo> slowestByPopup;
    const std::int64_t popup = state.range(0);
    BusyScreen screen;
    screen.draw.SetFwUpdateOfferPopup(static_cast<int>(popup));
    if (!slowestByPopup.contains(popup))
        slowestByPopup.emplace(popup, SelectSlowest(screen));
    screen.Show(slowestByPopup.at(popup));
    const double compose = BestMicroseconds([&] { screen.Compose(); });

    const std::vector<std::uint32_t> from(kCanvas.width * kCanvas.height, 1);
    std::vector<std::uint32_t> to(from.size());
    benchmark::DoNotOptimize(to.data());
    const double copy =
        BestMicroseconds([&] { std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]); });

    for ([[maybe_unused]] auto iteration : state)
        screen.Compose();
    state.counters["mode"] = screen.audio.audioDisplayMode;
    state.counters["memcpy_us"] = copy;
    state.counters["times_memcpy"] = compose / copy;
}

} // namespace

BENCHMARK(ComposeSlowestScreen)
    ->ArgName("firmware_popup")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
