#include "Corvane/VeltGUI/DrawMain.h"

#include "CECommonFiles/UI/DrawHelper.h"
#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

namespace {

constexpr int kSide = TESMAR_ALBUM_ART_SIDE;

bool CarriesAlbumArt(int mode) {
    return InRange(mode, AUDIO_MODE_CD_PLAY, AUDIO_MODE_IPOD_LIST2) && ReadingMessage(mode).empty();
}

platform::Surface Expand(std::span<const std::uint8_t> pixels) {
    platform::Surface picture{{kSide, kSide}};
    for (int y = 0; y < kSide; ++y) {
        const std::span<std::uint32_t> row = picture.Row(y);
        for (int x = 0; x < kSide; ++x)
            row[x] = Rgb565ToColorref(Rgb332ToRgb565(pixels[y * kSide + x])).ToPixel();
    }
    return picture;
}

} // namespace

std::uint16_t Rgb332ToRgb565(std::uint8_t pixel) {
    return (pixel >> 5) << 13 | (pixel >> 2 & 7) << 8 | (pixel & 3) << 3;
}

platform::Color Rgb565ToColorref(std::uint16_t pixel) {
    const auto widen = [](int value, int max) {
        return static_cast<std::uint8_t>((value & max) * 255 / max);
    };
    return {widen(pixel >> 11, 31), widen(pixel >> 5, 63), widen(pixel, 31)};
}

void CDrawMain::SetAlbumArt(std::span<const std::uint8_t> pixels, platform::Tick tick, int mode) {
    if (pixels.size() != TESMAR_ALBUM_ART_PIXELS)
        return;
    // Expanded outside the lock, so that a paint waits for one copy at most.
    const platform::Surface picture = Expand(pixels);

    const std::lock_guard lock{m_artMutex};
    CDC* buffer = m_bufAlbumArt.GetDC();
    if (!buffer)
        return;
    CDrawHelper{*buffer, picture.AsBitmap()}.Copy(picture.Bounds());
    if (CarriesAlbumArt(mode))
        m_nArtMode = mode;
    m_dwArtTick = tick;
}

void CDrawMain::SetAlbumArtTick(platform::Tick tick) {
    const std::lock_guard lock{m_artMutex};
    m_dwArtTick = tick;
}

bool CDrawMain::CreateAlbumArtBuffer() {
    const std::lock_guard lock{m_artMutex};
    return m_bufAlbumArt.Create(kSide, kSide, kSkinKeyColor);
}

/// The picture belongs to the track when it came from the same source, and after the track began.
bool CDrawMain::HasAlbumArt(AudioSource source, Page422 trackPage) {
    const std::lock_guard lock{m_artMutex};
    return SourceOfMode(m_nArtMode) == source && IsLater(m_dwArtTick, Page(trackPage).m_dwTick);
}

void CDrawMain::DrawAlbumArt(CDC& dc) {
    const std::lock_guard lock{m_artMutex};
    if (const CDC* buffer = m_bufAlbumArt.GetDC())
        CDrawHelper{dc, buffer->Target().AsBitmap()}.Copy(layout::kAlbumArt);
}
