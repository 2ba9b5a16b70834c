// Halvern's receiving side: bytes from the line deframed, decoded and turned into records, with no port and
// no thread. The line brings 11,520 bytes a second at most.

#include "Support/InProcessLink.h"
#include "Tesmar/Main/Hex.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<std::size_t> g_allocations = 0;

constexpr double kLineBytesPerSecond = 11520;

std::string Hex2(std::uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

Bytes Framed(const std::vector<Bytes>& payloads) {
    Bytes wire;
    for (const Bytes& payload : payloads) {
        const Bytes frame = InProcessLink::Frame(payload);
        wire.insert(wire.end(), frame.begin(), frame.end());
    }
    return wire;
}

/// One of each message whose length does not vary.
const std::vector<Bytes> kFixedSize = {
    Message("2000 17 00 'QV01AB'"),          Message("2001 78 00 00 00 01 00 F401"),
    Message("2003 01 02 02 00 00"),          Message("2009 16 01 1100 41 3900 17"),
    Message("3006 41 11 05 08 13 E0 00 14"), Message("3009 00 00 00 00 00 00 00 00"),
    Message("3016 21 32 00 00 00 00 00 00"), Message("3019 0003 0010 00 05 55 01"),
    Message("3028 0A 0B 0C 0D 0E 14 00 32"), Message("3029 29 30 1E 15 1A 00 00 00"),
    Message("302B 21 00 00 00 00 00 00 00"), Message("303A 11 00 10 12 06 01 01 10"),
    Message("303B 20 11 05 00 2A 00 00 00"), Message("3051 00 10 00 00 00 00 00 00"),
    Message("306B 01 00 00 00 00 00 00 00"), Message("3101 10 00 00 00 00 00 00 00"),
    Message("3102 00 01 20 12 34 11 00 02"), Message("3103 40 20 20 30 0001 0002"),
    Message("3104 40 20 20 30 0001 0002"),   Message("3106 11 22 33 44 55 66 77 88"),
    Message("3107 34 3C 80 01 00 00 00 00"), Message("3111 40 20 20 30 0001 0002"),
    Message("311B 40 20 20 30 0001 0002"),   Message("3131 0A 00 00 00 14 00 00 00"),
    Message("3132 03 11 0D 11 00 10 00 05"), Message("3134 03 00 00 00 00 00 00 00"),
    Message("316A 00 30 00 00 00 00 00 00"), Message("3502 28 40 1E 0C 19 03 00 00"),
    Message("3531 7A 00 00 00 00 00 00 00"), Message("363D 00 00 00 00 00 00 00 52"),
};

/// About a second of a busy line: the playing track's time, the clock and the climate unit, a key, a screen
/// of text each way, and one chunk of a picture.
Bytes BusySecond() {
    std::vector<Bytes> payloads;
    for (int tick = 0; tick < 10; ++tick) {
        payloads.push_back(Message("3103 40 20 20 30 0001 0002"));
        payloads.push_back(Message("3006 41 00 05 08 13 E0 00 14"));
        payloads.push_back(Message("3132 03 11 0D 11 00 10 00 05"));
    }
    for (const char* message :
         {"3502 28 40 1E 0C 19 03 00 00", "3531 7A 00 00 00 00 00 00 00", "3101 10 00 00 00 00 00 00 00",
          "3051 00 10 00 00 00 00 00 00", "3019 0003 0010 00 05 55 01"})
        payloads.push_back(Message(message));
    // A CAN text of two lines in four segments.
    for (const char* segment :
         {"3480 10 19 23 0B 'Trac'", "3480 21 'k title'", "3480 22 0B 'Artist'", "3480 23 ' name' 00 00"})
        payloads.push_back(Message(segment));
    Bytes block =
        Hex("11 22 7F 0102047F05 02 04 0E 'A line of text' 82 00AC 10 'and a third one!' 04 C7D1 B1DB");
    block.insert(block.begin(), {static_cast<std::uint8_t>(block.size()), 0});
    payloads.push_back(Message("2016", block));
    Bytes chunk = Hex("70 E803 E803 00 0A");
    chunk.resize(chunk.size() + 1000, 0x5A);
    payloads.push_back(Message("2017", chunk));
    return Framed(payloads);
}

/// Returns how often the loop allocated.
std::size_t RunLink(benchmark::State& state, const Bytes& wire) {
    InProcessLink link;
    const std::size_t before = g_allocations;
    for ([[maybe_unused]] const auto iteration : state)
        link.Feed(wire);
    const std::size_t allocations = g_allocations - before;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
    state.counters["times_the_line"] =
        benchmark::Counter(static_cast<double>(wire.size()) / kLineBytesPerSecond,
                           benchmark::Counter::kIsIterationInvariantRate);
    return allocations;
}

void BusyLine(benchmark::State& state) {
    const std::size_t allocations = RunLink(state, BusySecond());
    state.counters["allocations_per_second"] = static_cast<double>(allocations) / state.iterations();
}
BENCHMARK(BusyLine);

void FixedSizeMessages(benchmark::State& state) {
    void* probe = std::malloc(1);
    benchmark::DoNotOptimize(probe);
    std::free(probe);
    if (g_allocations == 0) {
        state.SkipWithError("allocations are not counted");
        return;
    }

    // Whatever is set up once, on the first message of its kind, is not counted.
    for (const Bytes& payload : kFixedSize) {
        InProcessLink link;
        const Bytes wire = InProcessLink::Frame(payload);
        link.Feed(wire);
        const std::size_t before = g_allocations;
        link.Feed(wire);
        if (g_allocations != before) {
            state.SkipWithError(("message " + Hex2(payload[1]) + Hex2(payload[0]) + " allocates").c_str());
            return;
        }
    }
    const Bytes wire = Framed(kFixedSize);
    const std::size_t allocations = RunLink(state, wire);
    state.counters["allocations_per_message"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kFixedSize.size());
}
BENCHMARK(FixedSizeMessages);

} // namespace

// Counts every allocation of the program, the C library's own and operator new's, which come here too. A
// sanitizer's run time has these functions to itself.
#ifdef COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) {
    ++g_allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++g_allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    ++g_allocations;
    return __libc_realloc(memory, size);
}
}
#endif

BENCHMARK_MAIN();
