#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Surface.h"

namespace platform {

enum class TextAlign { Left = 0, Right = 2, Center = 6 };

struct TextStyle {
    Font font;
    Color color = kBlack;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextStyle&) const = default;
};

/// Draws on a surface. Everything is clipped to it, and a blit to its source as well.
/// The operations are virtual so that a test can take down what is drawn where.
class DrawContext {
public:
    explicit DrawContext(Surface& target) : m_target(&target) {}
    virtual ~DrawContext() = default;

    const Surface& Target() const { return *m_target; }

    virtual void Fill(const Rect& area, Color color);

    /// A solid line, centred on the points, that stops short of `to`.
    virtual void Line(Point from, Point to, int width, Color color);

    /// Fills `destination` from the equally large part of `source` that starts at `origin`.
    virtual void Copy(const Rect& destination, const Bitmap& source, Point origin);

    /// Copy that leaves out the key colour, compared at the source's depth.
    virtual void CopyKeyed(const Rect& destination, const Bitmap& source, Point origin, Color key);

    /// One line in the current style, over whatever is there. `anchor` is on the top edge of the cell:
    /// its left end, middle or right end by the alignment.
    virtual void Text(Point anchor, const Rect& clip, std::u16string_view text);

    const TextStyle& GetTextStyle() const { return m_textStyle; }
    void SetTextStyle(const TextStyle& style) { m_textStyle = style; }

private:
    Surface* m_target;
    TextStyle m_textStyle;
};

} // namespace platform
