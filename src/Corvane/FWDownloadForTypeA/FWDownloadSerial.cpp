#include "Corvane/FWDownloadForTypeA/FWDownloadSerial.h"

#include "CECommonFiles/Async/Crc16.h"
#include "Platform/Core/Debug.h"

#include <algorithm>

namespace {

using platform::File;

constexpr const char16_t* kZone = u"FW_DNLD_SERIAL";

constexpr int kDefaultPort = 1;
constexpr int kBaudRate = 115200;

constexpr std::uint16_t kRequestHeader = 0x100A;
constexpr std::uint16_t kAckHeader = 0x200A;
constexpr std::uint16_t kAccepted = 0;

// Offsets in an acknowledgement.
constexpr std::size_t kAckTag = 2;
constexpr std::size_t kAckStatus = 3;
constexpr std::size_t kDataAckNumber = 3;
constexpr std::size_t kDataAckStatus = 5;

/// Nothing when the payload is too short to hold the field.
std::optional<std::uint16_t> Field16(CHDLCSerialCE::Payload payload, std::size_t offset) {
    if (payload.size() < offset + 2)
        return std::nullopt;
    return static_cast<std::uint16_t>(payload[offset] | payload[offset + 1] << 8);
}

} // namespace

CFWDownloadSerial::Request::Request(Tag tag) {
    Add16(kRequestHeader);
    m_bytes[m_length++] = static_cast<std::uint8_t>(tag);
}

CFWDownloadSerial::Request& CFWDownloadSerial::Request::Add16(std::uint32_t value) {
    m_bytes[m_length++] = static_cast<std::uint8_t>(value);
    m_bytes[m_length++] = static_cast<std::uint8_t>(value >> 8);
    return *this;
}

std::span<std::uint8_t> CFWDownloadSerial::Request::AddBlock(std::size_t size) {
    DEBUGCHK(size <= m_bytes.size() - m_length);
    return {m_bytes.data() + std::exchange(m_length, m_length + size), size};
}

CFWDownloadSerial::CFWDownloadSerial() : CHDLCSerialCE(kDefaultPort, kBaudRate) {}

bool CFWDownloadSerial::Open(int port, std::u16string_view imagePath, int blockSize) {
    if (IsRunning() || !IsValidBlockSize(blockSize))
        return false;
    SetPort(port, kBaudRate);
    m_imagePath = imagePath;
    m_blockSize = blockSize;
    m_sentImage.reset();

    // Opened here rather than by the thread, so that a port that cannot be opened fails the start, and the
    // trace says why.
    std::u16string failure;
    if (OpenPort(&failure) != platform::kSuccess) {
        platform::Trace(u"%s : %s.\r\n", kZone, failure);
        return false;
    }

    // Nothing that an earlier download left behind may count for this one.
    ClearRx();
    Expect(Tag::None);
    if (Start())
        return true;
    ClosePort();
    return false;
}

bool CFWDownloadSerial::Close() {
    Stop();
    ClosePort();
    m_image.reset();
    return true;
}

// The image is read before the wait is set up, however long that takes: an answer that comes meanwhile
// cannot be one to this request.
CFWDownloadSerial::Result CFWDownloadSerial::SendFileInfo() {
    const std::int64_t size = GetFileSizeOf(m_imagePath);
    if (size == 0 || !HasPacketNumbersFor(size, m_blockSize))
        return Result::BadImage;
    const std::uint16_t crc = CalcFileCrc16(m_imagePath);
    if (crc == 0)
        return Result::ZeroChecksum;

    m_image = File::Open(m_imagePath);
    m_sentImage = m_image ? m_image->Identity() : std::nullopt;
    if (!m_image)
        return Result::ReopenFailed;
    m_imageSize = size;
    m_imagePosition = 0;
    m_lastBlockRead = false;

    Expect(Tag::FileInfo);
    return SendUnlessAccepted(Request{Tag::FileInfo}.Add32(size).Add16(crc).Add16(m_blockSize));
}

CFWDownloadSerial::Result CFWDownloadSerial::SendData() {
    if (!m_image)
        return Result::NoImage;

    Request request{Tag::Data};
    const std::uint16_t number = NextPacketNumber();
    const auto block = request.Add16(number).Add16(m_blockSize).AddBlock(m_blockSize);
    const auto due =
        static_cast<std::size_t>(std::min<std::int64_t>(m_blockSize, m_imageSize - m_imagePosition));
    if (m_image->Read(block.first(due)) != due)
        return Result::ReadFailed;
    m_imagePosition += due;
    m_lastBlockRead = due < block.size();

    m_dataRequest = request;
    ExpectData(number);
    return SendUnlessAccepted(m_dataRequest);
}

CFWDownloadSerial::Result CFWDownloadSerial::ResendData() {
    return m_dataRequest.Bytes().empty() ? Result::NoImage : SendUnlessAccepted(m_dataRequest);
}

CFWDownloadSerial::Result CFWDownloadSerial::SendEnd() {
    m_image.reset();
    Expect(Tag::End);
    return SendUnlessAccepted(Request{Tag::End});
}

// Only a request that has been written can have been accepted, so the first of each is always written.
CFWDownloadSerial::Result CFWDownloadSerial::SendUnlessAccepted(const Request& request) {
    {
        const std::lock_guard lock{m_ackMutex};
        if (m_wait.accepted)
            return Result::Sent;
        // From here on, since the answer may come before the write returns.
        m_wait.written = true;
    }
    return SendFrame(request.Bytes()) ? Result::Sent : Result::WriteFailed;
}

// A wait lasts through the resends, since the answer to any of them will do.
void CFWDownloadSerial::Expect(Tag tag) {
    const std::lock_guard lock{m_ackMutex};
    if (m_wait.tag != tag)
        m_wait = {.tag = tag};
    m_packetCounter = 0;
}

std::uint16_t CFWDownloadSerial::NextPacketNumber() const {
    const std::lock_guard lock{m_ackMutex};
    return m_packetCounter;
}

void CFWDownloadSerial::ExpectData(std::uint16_t number) {
    const std::lock_guard lock{m_ackMutex};
    m_wait = {.tag = Tag::Data, .packetNumber = number};
}

bool CFWDownloadSerial::IsAckOK() const {
    const std::lock_guard lock{m_ackMutex};
    return m_wait.accepted;
}

void CFWDownloadSerial::ResetAck() {
    const std::lock_guard lock{m_ackMutex};
    m_wait.accepted = false;
}

bool CFWDownloadSerial::OnFrame(Payload payload) {
    const std::lock_guard lock{m_ackMutex};
    if (payload.size() <= kAckTag || Field16(payload, 0) != kAckHeader ||
        Tag{payload[kAckTag]} != m_wait.tag || !m_wait.written)
        return false;

    switch (m_wait.tag) {
    case Tag::FileInfo:
    case Tag::End: {
        const auto status = Field16(payload, kAckStatus);
        if (status == kAccepted)
            m_wait.accepted = true;
        return status.has_value();
    }
    case Tag::Data: {
        const auto number = Field16(payload, kDataAckNumber);
        const auto status = Field16(payload, kDataAckStatus);
        if (!number || !status)
            return false;
        if (*status != kAccepted || *number != m_wait.packetNumber) {
            platform::Trace(u"%s : Invalid Packet Number is received. [%d] Or Has an Error.\r\n", kZone,
                            *number);
            return false;
        }
        m_wait.accepted = true;
        m_packetCounter = *number + 1;
        return true;
    }
    default: platform::Trace(u"%s : Invalid Tag ID is received.\r\n", kZone); return false;
    }
}

std::int64_t CFWDownloadSerial::GetFileSizeOf(std::u16string_view path) {
    const std::optional<File> file = File::Open(path);
    return file ? GetStreamSize(*file) : 0;
}

std::uint16_t CFWDownloadSerial::CalcFileCrc16(std::u16string_view path) {
    std::optional<File> file = File::Open(path);
    if (!file)
        return 0;

    std::uint16_t crc = 0;
    std::array<std::uint8_t, 4096> buffer{};
    while (const std::optional<std::size_t> count = file->Read(buffer)) {
        if (*count == 0)
            return crc;
        crc = crc16::Update(crc, {buffer.data(), *count});
    }
    return 0;
}
