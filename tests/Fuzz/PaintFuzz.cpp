// From payloads through the decoder and the callbacks to a paint, in each overlay mode.
#include "Support/OverlayRig.h"

#include <dlfcn.h>
#include <fuzzer/FuzzedDataProvider.h>

// Each run loads and unloads Halvern. Its coverage counters must outlive the run that mapped them, so the
// library is held here for good.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return dlopen(HALVERN_PATH, RTLD_NOW | RTLD_NODELETE) == nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint16_t kIds[] = {0x2001, 0x2003, 0x2016, 0x2017, 0x3006, 0x3009, 0x3016, 0x3019, 0x3028,
                                      0x3029, 0x303a, 0x303b, 0x3101, 0x3102, 0x3103, 0x3104, 0x3106, 0x3107,
                                      0x3111, 0x311b, 0x3131, 0x3132, 0x316a, 0x3480, 0x3531};
    OverlayRig rig;
    rig.programFolder.Write("Corvane.cfg", "3");
    rig.Start();
    rig.Identify();

    FuzzedDataProvider input{data, size};
    rig.Post({WM_NAVI_OVERLAY_CONTROL, NAVI_REQUEST_SHOW, input.ConsumeIntegralInRange(0, 2)});
    for (int count = 0; count < 32 && input.remaining_bytes() > 0; ++count) {
        const std::uint16_t id = input.PickValueInArray(kIds);
        const std::size_t length = id == 0x2016 || id == 0x2017 ? input.ConsumeIntegral<std::uint8_t>() : 8;
        rig.Send(modulesim::Message(id, input.ConsumeBytes<std::uint8_t>(length)));
    }
    return 0;
}
