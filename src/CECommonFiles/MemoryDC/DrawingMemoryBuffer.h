#pragma once

#include "CECommonFiles/MemoryDC/CDC.h"

#include <optional>

/// An off-screen surface with a background colour.
class CDrawingMemoryBuffer {
public:
    CDrawingMemoryBuffer() = default;
    CDrawingMemoryBuffer(const CDrawingMemoryBuffer&) = delete;
    CDrawingMemoryBuffer& operator=(const CDrawingMemoryBuffer&) = delete;
    virtual ~CDrawingMemoryBuffer() = default;

    /// Replaces the surface by a cleared one. False, and no surface, for an empty size.
    bool Create(int width, int height, platform::Color background);
    void Release();

    /// Fills the surface with the background colour.
    void Clear();

    /// Null while there is no surface.
    CDC* GetDC() { return m_dc ? &*m_dc : nullptr; }

private:
    platform::Surface m_surface;
    std::optional<CDC> m_dc;
    platform::Color m_background = platform::kWhite;
};
