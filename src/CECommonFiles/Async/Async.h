#pragma once

#include <array>
#include <cstdint>
#include <span>

enum AsyncRxResult {
    ASYNC_RX_FRAME = 1,     ///< A flag closed a good frame.
    ASYNC_RX_OVERFLOW = 2,  ///< The buffer filled up and was discarded.
    ASYNC_RX_MORE = 3,      ///< The frame is not complete yet.
    ASYNC_RX_BAD_FRAME = 4, ///< A flag closed a frame that failed its check.
};

/// Only FCS-16 is in use.
enum AsyncCrcMode { ASYNC_CRC_FCS16 = 1, ASYNC_CRC_CRC30 = 2 };

/// The link's framing, with no I/O of its own. On the wire a frame is
///
///     payload | FCS-16 of RFC 1662, low byte first | 7E
///
/// where 7D and 7E in the first two are sent as 7D 5D and 7D 5E.
///
/// The two directions share nothing: one thread may receive while another sends.
class CAsync {
public:
    static constexpr std::size_t kBufferSize = 16384;
    static constexpr std::size_t kFcsSize = 2;
    /// The longest payload that fits the buffer even when every byte needs an escape.
    static constexpr std::size_t kMaxTxPayload = (kBufferSize - 1) / 2 - kFcsSize;

    explicit CAsync(bool checkFrame) : m_checkFrame(checkFrame) {}
    virtual ~CAsync() = default;

    void SetCheckFrame(bool checkFrame) { m_checkFrame = checkFrame; }

    /// Replaces the frame to send. A payload beyond kMaxTxPayload leaves it empty.
    void EncodeFrame(std::span<const std::uint8_t> payload);
    std::span<const std::uint8_t> GetTxFrame() const { return {m_tx.data(), m_txLength}; }
    void ClearTx() { m_txLength = 0; }

    /// Gives the byte as it is sent. True when an escape must go before it.
    static bool EscapeByte(std::uint8_t& out, std::uint8_t in);

    /// After every result but ASYNC_RX_MORE, call ClearRx before the next byte.
    AsyncRxResult DecodeByte(std::uint8_t byte);
    std::span<const std::uint8_t> GetRxPayload() const;
    void ClearRx() { m_rxLength = 0; }

    /// The length of the payload in an unstuffed frame whose FCS is good, else 0.
    std::size_t CheckFrame(std::span<const std::uint8_t> frame) const;

private:
    void AppendStuffed(std::span<const std::uint8_t> bytes);

    bool m_checkFrame;
    AsyncCrcMode m_crcMode = ASYNC_CRC_FCS16;

    std::array<std::uint8_t, kBufferSize> m_rx{};
    std::size_t m_rxLength = 0;
    bool m_escapePending = false;

    std::array<std::uint8_t, kBufferSize> m_tx{};
    std::size_t m_txLength = 0;
};

/// Feeds the bytes to the codec in order and reports what they complete before the next byte is taken:
/// `onFrame` gets the payload of each good frame that is not empty, `onError` the result for a bad frame
/// or an overflow. The receive side is cleared after each.
template <typename OnFrame, typename OnError>
void DecodeFrames(CAsync& codec, std::span<const std::uint8_t> bytes, OnFrame onFrame, OnError onError) {
    for (const std::uint8_t byte : bytes) {
        const AsyncRxResult result = codec.DecodeByte(byte);
        if (result == ASYNC_RX_MORE)
            continue;
        if (result != ASYNC_RX_FRAME)
            onError(result);
        else if (const auto payload = codec.GetRxPayload(); !payload.empty())
            onFrame(payload);
        codec.ClearRx();
    }
}
