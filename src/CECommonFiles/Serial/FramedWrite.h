#pragma once

#include "CECommonFiles/Async/Async.h"
#include "CECommonFiles/Serial/Serial.h"

/// Frames a payload and writes the frame whole, on the caller's thread; the write's error code, or
/// kErrorInvalidArgument for a payload too long to frame. The codec's one TX buffer is empty again
/// afterwards, whatever happened, so senders on one codec must take turns.
inline platform::ErrorCode WriteFrame(CAsync& codec, CSerial& port, std::span<const std::uint8_t> payload) {
    codec.EncodeFrame(payload);
    const auto frame = codec.GetTxFrame();
    const platform::ErrorCode result = frame.empty() ? platform::kErrorInvalidArgument : port.Write(frame);
    codec.ClearTx();
    return result;
}
