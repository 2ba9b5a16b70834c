#include "CECommonFiles/Serial/HDLCSerialCE.h"

#include "CECommonFiles/Serial/FramedWrite.h"
#include "Platform/Core/Debug.h"

bool CHDLCSerialCE::ResetPort() {
    PurgeRxTx();
    return true;
}

bool CHDLCSerialCE::SendFrame(Payload payload) {
    DEBUGCHK(!payload.empty());
    return WriteFrame(*this, *this, payload);
}

bool CHDLCSerialCE::OnReceive(std::span<const std::uint8_t> bytes) {
    Payload lastGood;
    for (const std::uint8_t byte : bytes) {
        switch (DecodeByte(byte)) {
        case ASYNC_RX_MORE: continue;
        case ASYNC_RX_BAD_FRAME: OnFrameError(lastGood); break;
        case ASYNC_RX_OVERFLOW: OnOverflow(lastGood); break;
        case ASYNC_RX_FRAME:
            if (const Payload payload = GetRxPayload(); !payload.empty()) {
                lastGood = payload;
                OnFrame(payload);
            }
            break;
        }
        ClearRx();
    }
    return true;
}
