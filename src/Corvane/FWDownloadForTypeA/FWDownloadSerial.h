#pragma once

#include "CECommonFiles/Serial/HDLCSerialCE.h"
#include "Platform/Core/Files.h"

#include <mutex>

/// Sends a firmware image to the module and listens for its acknowledgements. It never retries by itself.
///
///     request            0A 10, then                    acknowledgement   0A 20, then
///     file information   00 size:32 crc:16 blockSize:16                   00 status:16
///     data               01 number:16 blockSize:16 block                  01 number:16 status:16
///     end                02                                               02 status:16
///
/// Fields are little-endian, and status 0 accepts. The last block is always short, and padded with
/// zeros: an image that fills its blocks exactly is followed by one that is all padding.
///
/// One thread makes all the calls; the acknowledgements arrive on the port's own.
class CFWDownloadSerial : public CHDLCSerialCE {
public:
    static constexpr int kMaxBlockSize = 256;
    /// Data requests are numbered in 16 bits, and numbers that wrapped could make the module write over the
    /// start of the image.
    static constexpr std::int64_t kPacketNumbers = 0x10000;

    enum class Result {
        Sent = 0,
        ZeroChecksum = 3,
        BadImage = 4, ///< Empty, not readable, or more blocks than there are numbers.
        WriteFailed = 5,
        ReopenFailed = 7,
        NoImage = 9,
        ReadFailed = 10, ///< A read error, or the image ended before its announced size.
    };

    CFWDownloadSerial();
    ~CFWDownloadSerial() override { Close(); }

    static constexpr bool IsValidBlockSize(int size) { return size >= 1 && size <= kMaxBlockSize; }
    /// Whether every data request for an image of this size, its padding block among them, has a number.
    static constexpr bool HasPacketNumbersFor(std::int64_t imageSize, int blockSize) {
        return imageSize / blockSize < kPacketNumbers;
    }

    /// Opens and sets up the port, and starts the thread that reads it. A port that cannot be opened is
    /// traced with its tty and the reason, and nothing starts.
    bool Open(int port, std::u16string_view imagePath, int blockSize);
    bool Close();

    /// Each request is written at least once. Repeating one that has been accepted in the meantime sends
    /// nothing and gives Sent.
    Result SendFileInfo();
    Result SendData();
    Result ResendData();
    Result SendEnd();

    /// Whether the module has accepted the last request. It stays true until the next one.
    bool IsAckOK() const;
    void ResetAck();

    bool IsEndOfImage() const { return !m_image || m_lastBlockRead; }
    std::int64_t GetImageSize() const { return m_imageSize; }
    std::int64_t GetImagePosition() const { return m_image ? m_imagePosition : 0; }
    /// The file that the last file information was about, as it was when it was opened for sending.
    const std::optional<platform::FileIdentity>& GetSentImage() const { return m_sentImage; }

    /// 0 when the file cannot be read. The image is only ever read, so a locked card will do.
    static std::int64_t GetFileSizeOf(std::u16string_view path);
    static std::int64_t GetStreamSize(const platform::File& file) { return file.Size(); }
    /// CRC-16/KERMIT; 0 when the file cannot be read.
    static std::uint16_t CalcFileCrc16(std::u16string_view path);

protected:
    bool OnFrame(Payload payload) override;
    bool OnFrameError(Payload /*lastGood*/) override { return true; }
    bool OnOverflow(Payload /*lastGood*/) override { return true; }

private:
    enum class Tag { None = -1, FileInfo, Data, End };

    /// A request under construction.
    class Request {
    public:
        Request() = default;
        explicit Request(Tag tag);

        Request& Add16(std::uint32_t value);
        Request& Add32(std::uint32_t value) { return Add16(value).Add16(value >> 16); }
        /// Room for a block, filled with zeros.
        std::span<std::uint8_t> AddBlock(std::size_t size);

        Payload Bytes() const { return {m_bytes.data(), m_length}; }

    private:
        static constexpr std::size_t kDataHeaderSize = 7;

        std::array<std::uint8_t, kDataHeaderSize + kMaxBlockSize> m_bytes{};
        std::size_t m_length = 0;
    };

    /// The acknowledgement that is awaited.
    struct Wait {
        Tag tag = Tag::None;
        std::uint16_t packetNumber = 0;
        bool written = false; ///< An answer before this cannot be one.
        bool accepted = false;
    };

    void Expect(Tag tag);
    std::uint16_t NextPacketNumber() const;
    void ExpectData(std::uint16_t number);
    Result SendUnlessAccepted(const Request& request);

    std::u16string m_imagePath = u"NoFile";
    int m_blockSize = kMaxBlockSize;

    std::optional<platform::File> m_image;
    std::optional<platform::FileIdentity> m_sentImage;
    std::int64_t m_imageSize = 0;
    std::int64_t m_imagePosition = 0;
    bool m_lastBlockRead = false;
    Request m_dataRequest;

    mutable std::mutex m_ackMutex; ///< Guards the two below.
    Wait m_wait;
    std::uint16_t m_packetCounter = 0; ///< How many data requests have been accepted.
};
