#pragma once

#include "CECommonFiles/Async/Async.h"
#include "CECommonFiles/Serial/Serial.h"

/// Frames a payload and writes the frame whole, on the caller's thread. The codec's one TX buffer is
/// empty again afterwards, whatever happened, so senders on one codec must take turns.
inline bool WriteFrame(CAsync& codec, CSerial& port, std::span<const std::uint8_t> payload) {
    codec.EncodeFrame(payload);
    const auto frame = codec.GetTxFrame();
    const bool sent = !frame.empty() && port.Write(frame) == platform::kSuccess;
    codec.ClearTx();
    return sent;
}
