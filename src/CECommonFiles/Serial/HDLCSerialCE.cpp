#include "CECommonFiles/Serial/HDLCSerialCE.h"

#include "Platform/Core/Debug.h"

bool CHDLCSerialCE::ResetPort() {
    PurgeRxTx();
    return true;
}

bool CHDLCSerialCE::SendFrame(Payload payload) {
    DEBUGCHK(!payload.empty());
    EncodeFrame(payload);
    const auto frame = GetTxFrame();
    const bool sent = !frame.empty() && Write(frame) == platform::kSuccess;
    ClearTx();
    return sent;
}

bool CHDLCSerialCE::OnReceive(std::span<const std::uint8_t> bytes) {
    Payload payload;
    for (const std::uint8_t byte : bytes) {
        switch (DecodeByte(byte)) {
        case ASYNC_RX_MORE: continue;
        case ASYNC_RX_BAD_FRAME: OnFrameError(payload); break;
        case ASYNC_RX_OVERFLOW: OnOverflow(payload); break;
        case ASYNC_RX_FRAME:
            payload = GetRxPayload();
            if (!payload.empty())
                OnFrame(payload);
            break;
        }
        ClearRx();
    }
    return true;
}
