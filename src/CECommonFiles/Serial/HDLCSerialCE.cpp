#include "CECommonFiles/Serial/HDLCSerialCE.h"

#include "CECommonFiles/Serial/FramedWrite.h"
#include "Platform/Core/Debug.h"

bool CHDLCSerialCE::ResetPort() {
    PurgeRxTx();
    return true;
}

bool CHDLCSerialCE::SendFrame(Payload payload) {
    DEBUGCHK(!payload.empty());
    return WriteFrame(*this, *this, payload) == platform::kSuccess;
}

bool CHDLCSerialCE::OnReceive(std::span<const std::uint8_t> bytes) {
    Payload lastGood;
    DecodeFrames(
        *this, bytes,
        [&](Payload payload) {
            lastGood = payload;
            OnFrame(payload);
        },
        [&](AsyncRxResult error) {
            error == ASYNC_RX_BAD_FRAME ? OnFrameError(lastGood) : OnOverflow(lastGood);
        });
    return true;
}
