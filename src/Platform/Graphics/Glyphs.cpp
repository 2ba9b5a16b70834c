#include "Platform/Graphics/Glyphs.h"

#include "Platform/Core/Debug.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <memory>
#include <unordered_map>

namespace platform {
namespace {

constexpr std::u16string_view kKoreanFace = u"굴림";
constexpr int kLargestCell = 255;
constexpr int kSubpixels = 64; // FreeType measures in 64ths of a pixel.

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;
using Face = Owned<FT_FaceRec, FT_Done_Face>;

struct Family {
    Face regular;
    Face bold;

    FT_Face Get(bool wantBold) const { return (wantBold && bold ? bold : regular).get(); }
};

/// Exactly that face or none: a stand-in would not have the widths that the screens are laid out for.
Face OpenFace(FT_Library library, FcConfig* config, const char* family, const char* style) {
    const Owned<FcPattern, FcPatternDestroy> wanted{
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style, nullptr)};
    const Owned<FcObjectSet, FcObjectSetDestroy> fields{FcObjectSetBuild(FC_FILE, nullptr)};
    const Owned<FcFontSet, FcFontSetDestroy> found{FcFontList(config, wanted.get(), fields.get())};

    FcChar8* file = nullptr;
    FT_Face face = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch ||
        FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) != 0) {
        Trace(u"The font %s %s is not installed\r\n", FromUtf8(family), FromUtf8(style));
        return nullptr;
    }
    // The hinter studies a face when it first meets it.
    FT_Set_Pixel_Sizes(face, 0, Font{}.height);
    FT_Load_Char(face, U'0', FT_LOAD_TARGET_LIGHT);
    return Face{face};
}

/// A character that `face` lacks comes from `fallback`, at the same em size and on the same baseline.
Glyph Render(FT_Face face, FT_Face fallback, int height, int width, char32_t character) {
    const double pixelsPerUnit = static_cast<double>(height) / (face->ascender - face->descender);
    const int baseline = static_cast<int>(std::lround(face->ascender * pixelsPerUnit));
    const double emHeight = face->units_per_EM * pixelsPerUnit;
    double emWidth = emHeight;
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (width > 0 && metrics && metrics->xAvgCharWidth > 0)
        emWidth = static_cast<double>(width) * face->units_per_EM / metrics->xAvgCharWidth;

    if (fallback && FT_Get_Char_Index(face, character) == 0 && FT_Get_Char_Index(fallback, character) != 0)
        face = fallback;
    if (FT_Set_Char_Size(face, std::lround(emWidth * kSubpixels), std::lround(emHeight * kSubpixels), 0, 0) !=
            0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const FT_GlyphSlotRec& slot = *face->glyph;
    Glyph glyph{{slot.bitmap_left, baseline - slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                 static_cast<int>(slot.bitmap.rows)},
                static_cast<int>((slot.advance.x + kSubpixels / 2) / kSubpixels),
                std::vector<std::uint8_t>(slot.bitmap.width * slot.bitmap.rows)};
    for (int y = 0; y < glyph.box.height; ++y)
        std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, glyph.box.width,
                    glyph.coverage.begin() + y * glyph.box.width);
    return glyph;
}

} // namespace

struct Glyphs::Store {
    Store() {
        FT_Library opened = nullptr;
        const Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
        if (!config || FT_Init_FreeType(&opened) != 0)
            return;
        library.reset(opened);
        const auto openFamily = [&](const char* name) {
            return Family{OpenFace(opened, config.get(), name, "Regular"),
                          OpenFace(opened, config.get(), name, "Bold")};
        };
        latin = openFamily("Liberation Sans");
        korean = openFamily("NanumGothic");
        for (const Face* face : {&latin.regular, &latin.bold, &korean.regular, &korean.bold})
            counts.facesOpened += *face != nullptr;
    }

    std::mutex mutex;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Family latin;
    Family korean;
    std::unordered_map<std::uint64_t, Glyph> cache;
    std::size_t cachedBytes = 0;
    GlyphCounts counts;
};

Glyphs::Store& Glyphs::TheStore() {
    static Store store;
    return store;
}

Glyphs::Glyphs(const Font& font)
    : m_store(TheStore()), m_lock(m_store.mutex), m_korean(font.face == kKoreanFace),
      m_bold(font.weight >= kWeightBold), m_height(std::clamp(font.height, 1, kLargestCell)),
      m_width(std::clamp(font.width, 0, kLargestCell)) {}

const Glyph& Glyphs::Get(char32_t character) {
    const std::uint64_t font = m_korean << 17 | m_bold << 16 | m_height << 8 | m_width;
    const std::uint64_t key = font << 32 | character;
    if (const auto found = m_store.cache.find(key); found != m_store.cache.end())
        return found->second;

    FT_Face face = m_store.latin.Get(m_bold);
    FT_Face fallback = m_store.korean.Get(m_bold);
    if (!face || (m_korean && fallback))
        std::swap(face, fallback);
    Glyph glyph;
    if (face && character >= U' ') {
        glyph = Render(face, fallback, m_height, m_width, character);
        ++m_store.counts.rendered;
    }

    // A screen needs a small part of the limit, so starting afresh costs one slower paint, and rarely.
    const std::size_t bytes = sizeof glyph + glyph.coverage.size();
    if (m_store.cachedBytes + bytes > kCacheLimit) {
        m_store.cache.clear();
        m_store.cachedBytes = 0;
    }
    m_store.cachedBytes += bytes;
    return m_store.cache.emplace(key, std::move(glyph)).first->second;
}

bool Glyphs::HasEveryFace() const {
    return m_store.latin.regular && m_store.latin.bold && m_store.korean.regular && m_store.korean.bold;
}

std::size_t Glyphs::CachedBytes() const {
    return m_store.cachedBytes;
}

GlyphCounts Glyphs::Counts() {
    Store& store = TheStore();
    const std::lock_guard lock{store.mutex};
    return store.counts;
}

} // namespace platform
