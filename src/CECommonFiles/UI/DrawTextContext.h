#pragma once

#include "CECommonFiles/MemoryDC/CDC.h"

/// Gives a target a font, a text colour and an alignment, and puts the previous ones back when it ends.
class CDrawTextContext {
public:
    CDrawTextContext(CDC& target, int height, int width, int weight, platform::TextAlign align,
                     platform::Color color);
    CDrawTextContext(CDC& target, int height, int width, int weight, platform::Color color);
    CDrawTextContext(const CDrawTextContext&) = delete;
    CDrawTextContext& operator=(const CDrawTextContext&) = delete;
    virtual ~CDrawTextContext();

    CDC& GetDC() const { return m_target; }

    /// One line, aligned within the area and clipped to it, `topMargin` below its top.
    void Write(const platform::Rect& area, std::u16string_view text, int topMargin = 0) const;

private:
    CDC& m_target;
    platform::TextStyle m_previous;
};
