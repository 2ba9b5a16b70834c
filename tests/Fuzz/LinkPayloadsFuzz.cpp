// A sequence of well-framed payloads. Each is preceded by its length: one byte, or two when the first has
// its top bit set.

#include "Fuzz/LinkOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LinkOracle oracle;
    for (PayloadReader input{{data, size}}; !input.AtEnd();) {
        const std::size_t length = Bit(input.Peek(), 7) ? input.TakeBigEndian() & 0xFFF : input.Take();
        oracle.Link().FeedPayload(input.TakeUpTo(length));
    }
    oracle.ExpectRecovery();
    return 0;
}
