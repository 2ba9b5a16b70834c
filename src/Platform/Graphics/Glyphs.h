#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Geometry.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

/// What the cache has cost since the program began.
struct GlyphCounts {
    int facesOpened = 0;
    std::size_t rendered = 0;

    bool operator==(const GlyphCounts&) const = default;
};

struct Glyph {
    Rect box; ///< from the pen, which runs along the top edge of the cell
    int advance = 0;
    std::vector<std::uint8_t> coverage; ///< of the box, row after row
};

/// The glyphs of one font, out of the process's cache, which stays locked while this object lives.
class Glyphs {
public:
    static constexpr std::size_t kCacheLimit = 1 << 20; ///< bytes

    explicit Glyphs(const Font& font);

    /// Valid until the next call. Empty for a control character, and when no face is installed.
    const Glyph& Get(char32_t character);

    bool HasEveryFace() const;
    std::size_t CachedBytes() const;

    /// Opens the faces if nothing has yet.
    static GlyphCounts Counts();

private:
    struct Store;
    static Store& TheStore();

    Store& m_store;
    std::lock_guard<std::mutex> m_lock;
    bool m_korean;
    bool m_bold;
    std::uint8_t m_height;
    std::uint8_t m_width;
};

} // namespace platform
