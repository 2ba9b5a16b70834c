#pragma once

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr Rect At(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, size.width, size.height};
    }

    constexpr bool operator==(const Rect&) const = default;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr Point TopLeft() const { return {x, y}; }
    constexpr Size GetSize() const { return {width, height}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool Contains(Point point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr bool Contains(const Rect& other) const { return Intersected(other) == other; }

    constexpr Rect Translated(int dx, int dy) const { return {x + dx, y + dy, width, height}; }

    constexpr Rect Intersected(const Rect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const Rect common{left, top, std::min(Right(), other.Right()) - left,
                          std::min(Bottom(), other.Bottom()) - top};
        return common.IsEmpty() ? Rect{} : common;
    }
};

} // namespace platform
