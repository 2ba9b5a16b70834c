#include "Tesmar/Main/LumoDisplayDB.h"

#include "Tesmar/Main/RecordBuilders.h"

namespace {

constexpr std::size_t kHeaderSize = 7;
constexpr std::size_t kMaxMessageSize = 2079;
constexpr std::size_t kMaxChunkPixels = 2048;
constexpr int kMaxChunks = 10;
constexpr std::uint8_t kRunMark = '~';

} // namespace

void CLumoDisplayDB::DecodeAlbumArt(Payload data) {
    if (data.size() > kMaxMessageSize)
        return;

    m_albumArt.sourceMode = ToAudioDisplayMode(data[0]);
    const std::size_t advance = LittleEndianAt(data, 1);
    const std::size_t codedSize = LittleEndianAt(data, 3);
    const int index = data[5];
    const int count = data[6];

    const bool wellFormed =
        codedSize <= std::min(advance, kMaxChunkPixels) && count <= kMaxChunks && index < kMaxChunks;
    const bool continues = index == m_albumArtNextIndex && m_albumArtTotal <= TESMAR_ALBUM_ART_PIXELS;
    if (!wellFormed || (index != 0 && !continues)) {
        ResetAlbumArt();
        return;
    }
    if (index == 0)
        ResetAlbumArt();
    m_albumArtNextIndex = index + 1;

    // The one length serves twice: as the last index of the code, and as the distance to the next chunk,
    // however many pixels the code gives.
    const Payload code = PayloadReader{data.subspan(kHeaderSize)}.TakeUpTo(advance + 1);
    const auto room = std::span<std::uint8_t>{m_albumArt.pixels}.subspan(m_albumArtTotal);
    ExpandAlbumArtRle(code, room.first(std::min(room.size(), kMaxChunkPixels)));
    m_albumArtTotal += advance;

    if (index >= count - 1)
        m_handler->UpdateAlbumArt(m_albumArt);
}

void CLumoDisplayDB::ResetAlbumArt() {
    m_albumArtTotal = 0;
    m_albumArtNextIndex = 1;
    m_albumArt = {};
    m_handler->ResetAlbumArt();
}

// A byte is a pixel, but for the mark: "~~" is the pixel '~', and '~' c k is k pixels c.
void CLumoDisplayDB::ExpandAlbumArtRle(Payload source, std::span<std::uint8_t> pixels) {
    PayloadReader code{source};
    while (!code.AtEnd() && !pixels.empty()) {
        std::uint8_t pixel = code.Take();
        std::size_t run = 1;
        if (pixel == kRunMark && !code.Accept(kRunMark)) {
            pixel = code.Take();
            run = std::min<std::size_t>(code.Take(), pixels.size()); // none when the code is cut short
        }
        std::fill_n(pixels.begin(), run, pixel);
        pixels = pixels.subspan(run);
    }
}
