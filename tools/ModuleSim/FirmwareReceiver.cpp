#include "ModuleSim/FirmwareReceiver.h"

#include "ModuleSim/Payloads.h"

namespace modulesim {
namespace {

constexpr std::uint16_t kAcknowledgementId = 0x200A;
constexpr std::uint16_t kAccepted = 0;
constexpr std::uint16_t kRefused = 1;

// Offsets in a request.
constexpr std::size_t kTag = 2;
constexpr std::size_t kImageSize = 3, kImageCrc = 7, kImageBlockSize = 9, kFileInfoLength = 11;
constexpr std::size_t kPacketNumber = 3, kPacketBlockSize = 5, kPacketBlock = 7;

} // namespace

FirmwareReceiver::Answer FirmwareReceiver::Handle(ByteView payload) {
    if (m_silent || payload.size() <= kTag || Request{payload[kTag]} > Request::End)
        return {};
    const Request request{payload[kTag]};
    if (request == Request::Data && payload.size() < kPacketBlock)
        return {};

    const int packet = request == Request::Data ? WordAt(payload, kPacketNumber) : 0;
    const std::optional<Fault> fault = TakeFault(request, packet);
    const auto suffers = [&](Fault::Kind kind) { return fault && fault->kind == kind; };

    m_silent = suffers(Fault::Kind::Silence);
    const bool accepted = !m_silent && !suffers(Fault::Kind::Refuse) && CarryOut(request, payload);
    if (m_silent || suffers(Fault::Kind::Drop))
        return {};

    Bytes acknowledgement = Message(kAcknowledgementId, {payload[kTag]});
    if (request == Request::Data)
        AppendWord(acknowledgement, packet);
    AppendWord(acknowledgement, accepted ? kAccepted : kRefused);

    Answer answer{Frame(acknowledgement)};
    if (suffers(Fault::Kind::Delay))
        answer.delay = fault->delay;
    if (suffers(Fault::Kind::Repeat))
        Append(answer.wire, Frame(acknowledgement));
    // The damage is in the frame check itself, so only a receiver that tests it will notice.
    if (suffers(Fault::Kind::Corrupt))
        answer.wire[answer.wire.size() - 2] ^= 0x80;
    // What comes after the end is not the module's to guess.
    if (suffers(Fault::Kind::Early) && request != Request::End) {
        Bytes next = Message(kAcknowledgementId, {static_cast<std::uint8_t>(Request::Data)});
        AppendWord(next, request == Request::Data ? packet + 1 : 0);
        AppendWord(next, kAccepted);
        answer.early = Frame(next);
        answer.earlyDelay = fault->delay;
    }
    return answer;
}

void FirmwareReceiver::ClearFaults() {
    m_faults.clear();
    m_silent = false;
}

std::optional<Fault> FirmwareReceiver::TakeFault(Request request, int packet) {
    for (Fault& fault : m_faults) {
        if (fault.times > 0 && fault.request == request &&
            (request != Request::Data || fault.packet == packet)) {
            --fault.times;
            return fault;
        }
    }
    return std::nullopt;
}

bool FirmwareReceiver::CarryOut(Request request, ByteView payload) {
    if (request == Request::FileInfo)
        return Begin(payload);
    return request == Request::Data ? Store(payload) : Finish();
}

bool FirmwareReceiver::Begin(ByteView payload) {
    m_transfer.reset();
    if (payload.size() != kFileInfoLength)
        return false;

    const std::size_t size = WordAt(payload, kImageSize) | std::size_t{WordAt(payload, kImageSize + 2)} << 16;
    const std::size_t blockSize = WordAt(payload, kImageBlockSize);
    if (size == 0 || blockSize == 0)
        return false;
    m_transfer = Transfer{size, WordAt(payload, kImageCrc), blockSize, {}};
    return true;
}

bool FirmwareReceiver::Store(ByteView payload) {
    const ByteView block = payload.subspan(kPacketBlock);
    if (!m_transfer || block.size() != m_transfer->blockSize ||
        WordAt(payload, kPacketBlockSize) != block.size())
        return false;

    Bytes& received = m_transfer->received;
    const std::uint16_t number = WordAt(payload, kPacketNumber);
    const auto expected = static_cast<std::uint16_t>(received.size() / block.size());
    // The last block again: its acknowledgement was lost.
    if (!received.empty() && number == static_cast<std::uint16_t>(expected - 1))
        return true;
    // An image that fills its last block is followed by one block of padding, but never by more.
    if (number != expected || received.size() > m_transfer->size)
        return false;
    Append(received, block);
    return true;
}

// The transfer stays, so that a repeated end request gets the same answer.
bool FirmwareReceiver::Finish() {
    if (!m_transfer || m_transfer->received.size() < m_transfer->size)
        return false;
    const ByteView image = ByteView{m_transfer->received}.first(m_transfer->size);
    if (ImageCrc(image) != m_transfer->crc)
        return false;
    m_image.emplace(image.begin(), image.end());
    return true;
}

} // namespace modulesim
