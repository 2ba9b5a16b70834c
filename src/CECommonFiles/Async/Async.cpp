#include "CECommonFiles/Async/Async.h"

#include "CECommonFiles/Async/Crc16.h"
#include "Platform/Core/Debug.h"

namespace {

constexpr std::uint8_t kFlag = 0x7E;
constexpr std::uint8_t kEscape = 0x7D;
constexpr std::uint8_t kEscapeMask = 0x20;

constexpr std::uint16_t kFcsSeed = 0xFFFF;
constexpr std::uint16_t kFcsGoodResidue = 0xF0B8;

} // namespace

void CAsync::EncodeFrame(std::span<const std::uint8_t> payload) {
    ClearTx();
    if (payload.size() > kMaxTxPayload)
        return;

    const auto fcs = static_cast<std::uint16_t>(~crc16::Update(kFcsSeed, payload));
    AppendStuffed(payload);
    AppendStuffed(std::array{static_cast<std::uint8_t>(fcs), static_cast<std::uint8_t>(fcs >> 8)});
    m_tx[m_txLength++] = kFlag;
}

void CAsync::AppendStuffed(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        std::uint8_t sent = 0;
        if (EscapeByte(sent, byte))
            m_tx[m_txLength++] = kEscape;
        m_tx[m_txLength++] = sent;
    }
}

bool CAsync::EscapeByte(std::uint8_t& out, std::uint8_t in) {
    const bool reserved = in == kFlag || in == kEscape;
    out = reserved ? in ^ kEscapeMask : in;
    return reserved;
}

AsyncRxResult CAsync::DecodeByte(std::uint8_t byte) {
    // An escape reaches one byte only. If that is a flag, the next frame must not pay for it.
    const bool escaped = m_escapePending;
    m_escapePending = byte == kEscape;

    if (byte == kEscape)
        return ASYNC_RX_MORE;
    if (byte == kFlag)
        return !m_checkFrame || CheckFrame({m_rx.data(), m_rxLength}) > 0 ? ASYNC_RX_FRAME
                                                                          : ASYNC_RX_BAD_FRAME;

    m_rx[m_rxLength++] = escaped ? byte ^ kEscapeMask : byte;
    if (m_rxLength < m_rx.size())
        return ASYNC_RX_MORE;

    platform::Trace(u"%s : Receive Buffer is full !\r\n", u"ASYNC");
    ClearRx();
    return ASYNC_RX_OVERFLOW;
}

std::span<const std::uint8_t> CAsync::GetRxPayload() const {
    return {m_rx.data(), m_rxLength > kFcsSize ? m_rxLength - kFcsSize : 0};
}

std::size_t CAsync::CheckFrame(std::span<const std::uint8_t> frame) const {
    if (m_crcMode != ASYNC_CRC_FCS16 || frame.size() < kFcsSize)
        return 0;
    return crc16::Update(kFcsSeed, frame) == kFcsGoodResidue ? frame.size() - kFcsSize : 0;
}
