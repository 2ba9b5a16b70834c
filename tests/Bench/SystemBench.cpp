// Measures the built program from outside, as a car would meet it. Wants an otherwise idle machine.

#include "EndToEnd/Car.h"
#include "Support/SendFlood.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <string_view>
#include <vector>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using modulesim::Bytes;
using modulesim::Relayed;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

const modulesim::ModuleOptions kUnpaced{.baud = 0};

void Report(const char* what, double figure, const char* unit, double limit) {
    std::printf("%-52s %7.2f %-2s (at most %g)%s\n", what, figure, unit, limit,
                figure > limit ? "  MISSED" : "");
}

double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

/// A figure of /proc/<id>/status, in megabytes.
double Megabytes(const Process& process, std::string_view figure) {
    std::ifstream status{"/proc/" + std::to_string(process.Id()) + "/status"};
    for (std::string word; status >> word && word != figure;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double ResidentMegabytes(const Process& process) {
    return Megabytes(process, "VmRSS:");
}

Milliseconds ProcessorTime(const Process& process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process.Id(), &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

void StartOnFullScreen(Car& car) {
    car.Start();
    car.AwaitModule();
    car.Post(navisim::kShowFull);
    car.AwaitOverlay(kFullScreen);
    car.module.SendAll(Climate(8));
    car.CatchUp();
}

void MeasureLatency() {
    constexpr int kSamples = 500;
    Car car{kUnpaced};
    StartOnFullScreen(car);
    car.Look(kDriverTemperature);
    car.module.Stop(); // polled by hand, so that the moment of the write is known

    std::minstd_rand random;
    std::vector<double> samples;
    for (int i = 0; i < kSamples; ++i) {
        // At every phase of the link's poll.
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 20'000});
        const navisim::Pixels before = car.Probe().Capture(kDriverTemperature);
        car.module.Send(Climate(i % 2 == 0 ? 19 : 8).back());
        const auto sent = Clock::now();
        car.module.Poll({});
        while (car.Probe().Capture(kDriverTemperature) == before) {
            if (Clock::now() - sent > 10s)
                throw std::runtime_error("a temperature never reached the screen");
            std::this_thread::sleep_for(100us);
        }
        samples.push_back(Milliseconds{Clock::now() - sent}.count());
    }
    Report("last byte to changed pixels, 99th percentile", Percentile(samples, 99), "ms", 25);
    std::printf("    median %.2f ms, of %d\n", Percentile(samples, 50), kSamples);
}

void MeasureStart() {
    constexpr int kStarts = 21;
    Car car;
    std::vector<double> samples;
    for (int i = 0; i < kStarts; ++i) {
        const auto launched = Clock::now();
        car.Start();
        samples.push_back(Milliseconds{Clock::now() - launched}.count());
        car.Stop(SIGKILL);
    }
    Report("process start to ready, median", Percentile(samples, 50), "ms", 100);
    std::printf("    slowest %.2f ms, of %d\n", Percentile(samples, 100), kStarts);
}

/// Every mode code and every popup of the head unit, every setup page, both bars and the system dialog.
void MeasureMemory() {
    Car car{kUnpaced};
    StartOnFullScreen(car);
    const auto show = [&](const Bytes& message) {
        car.module.Send(message);
        car.CatchUp();
        car.Probe().Send(car.Overlay(), {}, 1s);
    };

    const std::vector<modulesim::Line> lines{
        {"노을 지는 바다"}, {"푸른 등대"}, {"집으로 가는 길"}, {"Coast Road"}};
    car.module.SendAll(modulesim::Picture(0x50, modulesim::SamplePicture()));
    for (std::uint8_t mode = 1; mode <= 0xE1; ++mode) {
        car.module.SendAll(modulesim::CanText({0x20, mode, 0, 1, 0, 2}, lines));
        car.module.SendAll(modulesim::CanText({0x21, mode, 0, 1, 0, 2}, lines));
        car.module.Send(modulesim::Text422({0x02, 0x22, mode, 0x01}, lines));
        show(Relayed(0x3006, {mode}));
    }
    for (std::uint8_t popup = 0xFF; popup > 0; --popup)
        show(Relayed(0x3006, {0x01, popup}));
    show(Relayed(0x3006, {0xE0}));
    for (std::uint8_t page = 0; page < 0x80; ++page) {
        show(Relayed(0x3016, {page, 0x00}));
        show(Relayed(0x3016, {page, 0x11}));
    }
    show(Relayed(0x3006, {0x00}));
    for (const navisim::Message& order :
         {navisim::kShowClimateBar, navisim::kShowAudioBar, navisim::kShowFull}) {
        car.Post(order);
        car.Look(navisim::kScreen);
    }
    car.Press(kHoldArea);
    car.AwaitOnTop(kSystemDialog);
    car.Look(navisim::kScreen);

    Report("resident memory after every screen", ResidentMegabytes(*car.program), "MB", 35);
}

void MeasureIdle() {
    constexpr auto kStartUpBurst = 2s;
    constexpr auto kPeriod = 10s;
    Car car;
    car.Start();
    car.AwaitModule();
    std::this_thread::sleep_for(kStartUpBurst);
    const Milliseconds before = ProcessorTime(*car.program);
    std::this_thread::sleep_for(kPeriod);
    Report("processor time while hidden and idle", 100 * (ProcessorTime(*car.program) - before) / kPeriod,
           "%", 0.5);
}

/// One message of the flood, other than the lights.
Bytes MixedMessage(std::minstd_rand& random) {
    const auto any = [&] { return static_cast<std::uint8_t>(random() >> 8); };
    constexpr std::array<std::uint16_t, 9> kIds{0x3131, 0x3132, 0x3531, 0x3107, 0x3106,
                                                0x3104, 0x3102, 0x3028, 0x3019};
    constexpr std::array<std::uint8_t, 4> kModes{0x01, 0x50, 0x51, 0x94};
    const std::size_t kind = random() % (kIds.size() + 2);
    if (kind < kIds.size())
        return Relayed(kIds[kind], {any(), any(), any(), any(), any(), any(), any(), any()});
    if (kind == kIds.size())
        return Relayed(0x3006, {kModes[any() % kModes.size()], 0, 0, 0, 0, 0, 0, any()});
    return modulesim::Text422({0x02, 0x04}, {{"FM " + std::to_string(any())}});
}

/// Every fourth message switches the lights, which the navigation program hears: those can be counted.
bool MeasureFlood() {
    constexpr int kMessages = 1'000'000;
    constexpr int kBatch = 2'000;
    constexpr int kLightsEvery = 4;
    constexpr std::uint8_t kFlag = 0x7E;
    Car car{kUnpaced};
    StartOnFullScreen(car);
    const navisim::Pixels knownState = car.Look(kDriverTemperature);
    car.module.SendAll(Climate(19));
    car.CatchUp();
    car.CatchUp(); // the fourth switch, so the lights are off

    std::minstd_rand random;
    int switchesHeard = 0;
    const auto listen = [&] {
        car.Listen(1ms);
        switchesHeard += std::ranges::count(car.heard, navisim::kIllumination, &navisim::Message::id);
        car.heard.clear();
    };
    double earlyMemory = 0;
    const auto begun = Clock::now();
    for (int sent = 0; sent < kMessages;) {
        Bytes wire;
        for (const int end = sent + kBatch; sent < end; ++sent) {
            const bool lightsOn = sent / kLightsEvery % 2 == 0;
            modulesim::Append(
                wire, modulesim::Frame(sent % kLightsEvery == 0 ? Lights(lightsOn) : MixedMessage(random)));
            if (random() % 8 == 0) {
                std::generate_n(std::back_inserter(wire), 1 + random() % 6, [&] { return random() % 0x7D; });
                wire.push_back(kFlag);
            }
        }
        car.Await("room on the line", [&] {
            listen();
            return car.module.IsIdle();
        });
        car.module.SendRaw(wire);
        if (sent == kMessages / 10)
            earlyMemory = ResidentMegabytes(*car.program);
    }

    // Key command 1 with its flag set comes back as command 256, after everything else.
    car.module.SendAll(Climate(8));
    car.module.Send(Relayed(0x363D, {0, 0, 0, 0, 0, 0, 0, 0x11}));
    car.Await("the flood's end", [&] {
        return std::ranges::count(car.heard, navisim::Message{navisim::kCommand, 256, 0}) > 0;
    });
    listen();
    const std::chrono::duration<double> took = Clock::now() - begun;

    const int lost = kMessages / kLightsEvery - switchesHeard;
    const bool lastStateShown = car.Look(kDriverTemperature) == knownState;
    std::printf("a million mixed messages with noise, in %.0f s\n", took.count());
    std::printf("    %d lost of the %d that can be counted; the last state is %s the screen\n", lost,
                kMessages / kLightsEvery, lastStateShown ? "on" : "NOT on");
    std::printf("    resident memory %.2f MB after a tenth, %.2f MB at the end\n", earlyMemory,
                ResidentMegabytes(*car.program));
    return lost == 0 && lastStateShown;
}

/// Another program sends without waiting for the answers, as fast as the server lets it. Meanwhile the
/// driver closes the full screen, and a program that waits for its answer sends.
bool MeasureSendFlood() {
    constexpr std::uint64_t kSends = 10'000'000;
    constexpr int kLooks = 10;
    Car car;
    StartOnFullScreen(car);
    const xcb_window_t overlay = car.Overlay();
    const double before = ResidentMegabytes(*car.program);

    const auto begun = Clock::now();
    support::SendFlood flood{car.environment.at("DISPLAY"), overlay, {0}};
    std::vector<double> touches;
    std::vector<double> sends;
    int unanswered = 0;
    // The flood goes on until the looks and its sends are done, so each look is made during it.
    car.Await("the flood's start", [&] { return flood.Sent() >= kSends / 100; });
    for (int look = 1; look <= kLooks; ++look) {
        car.Post(navisim::kShowFull);
        car.AwaitOverlay(kFullScreen);
        const auto touched = Clock::now();
        car.Touch(kCloseButton);
        car.AwaitHidden();
        touches.push_back(Milliseconds{Clock::now() - touched}.count());

        const auto asked = Clock::now();
        unanswered += car.Probe().Send(overlay, {0}, 1s) ? 0 : 1;
        sends.push_back(Milliseconds{Clock::now() - asked}.count());
    }
    car.Await("the whole flood", [&] { return flood.Sent() >= kSends; });
    flood.Stop();
    const std::chrono::duration<double> took = Clock::now() - begun;
    const bool live = car.Probe().Send(overlay, {0}, 60s).has_value();

    std::printf("%.1f million sends unanswered by their sender, in %.0f s; %.1f million answered\n",
                flood.Sent() / 1e6, took.count(), flood.Answered() / 1e6);
    Report("    touch on the close button to hidden, slowest", Percentile(touches, 100), "ms", 1000);
    std::printf("    median %.1f ms, of %d\n", Percentile(touches, 50), kLooks);
    Report("    a send that waits for its answer, slowest", Percentile(sends, 100), "ms", 1000);
    std::printf("    median %.1f ms, of %d; %d unanswered\n", Percentile(sends, 50), kLooks, unanswered);
    const double peak = Megabytes(*car.program, "VmHWM:");
    Report("    growth of the peak resident memory", peak - before, "MB", 15);
    std::printf("    resident memory %.2f MB before, %.2f MB at the end, %.2f MB at the peak\n", before,
                ResidentMegabytes(*car.program), peak);
    return live && unanswered == 0;
}

} // namespace
} // namespace e2e

/// With names, runs only those measurements: latency, start, memory, idle, flood, sends.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<std::string_view> names(argv + 1, argv + argc);
    const auto wanted = [&](std::string_view name) {
        return names.empty() || std::ranges::count(names, name) > 0;
    };
    try {
        if (wanted("latency"))
            e2e::MeasureLatency();
        if (wanted("start"))
            e2e::MeasureStart();
        if (wanted("memory"))
            e2e::MeasureMemory();
        if (wanted("idle"))
            e2e::MeasureIdle();
        if (wanted("flood") && !e2e::MeasureFlood())
            return EXIT_FAILURE;
        return !wanted("sends") || e2e::MeasureSendFlood() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "SystemBench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
