// Raw bytes from the line. The dictionary's whole frames get the fuzzer past the check sequence.

#include "Fuzz/LinkOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LinkOracle oracle;
    oracle.Link().Feed({data, size});
    oracle.ExpectRecovery();
    return 0;
}
