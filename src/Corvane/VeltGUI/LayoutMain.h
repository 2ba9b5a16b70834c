// The two canvases and the areas that answer to a touch. Client coordinates are canvas coordinates, so a
// touch is tested against the very rectangle that is drawn.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <array>
#include <cstddef>

namespace layout {

using platform::Rect;

template <std::size_t Count>
using Cells = std::array<Rect, Count>;

/// Equal cells, each a step further on than the one before.
template <std::size_t Count>
constexpr Cells<Count> Repeat(Rect first, int stepX, int stepY) {
    Cells<Count> cells;
    for (Rect& cell : cells) {
        cell = first;
        first = first.Translated(stepX, stepY);
    }
    return cells;
}

/// Cells that stand side by side, each with a width of its own.
template <typename... Widths>
constexpr Cells<sizeof...(Widths)> Row(platform::Point topLeft, int height, Widths... widths) {
    Cells<sizeof...(Widths)> cells{Rect{topLeft.x, topLeft.y, widths, height}...};
    for (std::size_t i = 1; i < cells.size(); ++i)
        cells[i].x = cells[i - 1].Right();
    return cells;
}

/// The full screen is one bar taller than the display: its top rows lie above the display's edge.
inline constexpr Rect kFullCanvas{0, 0, 800, 528};
inline constexpr Rect kBarCanvas{0, 0, 800, 48};
inline constexpr Rect kDisplay{0, 0, kFullCanvas.width, kFullCanvas.height - kBarCanvas.height};

} // namespace layout

// On the full screen
inline constexpr platform::Rect g_rcAutoHideButton{10, 61, 95, 51};
inline constexpr platform::Rect g_rcSysCtrlHoldArea{107, 135, 100, 50};
inline constexpr platform::Rect g_rcAhuBarTouchArea{55, 414, 689, 100};
inline constexpr platform::Rect g_rcAudioBarTouchArea{96, 140, 605, 203};
inline constexpr platform::Rect g_rcCloseButton{699, 61, 95, 51};

// On both bars
inline constexpr platform::Rect g_rcBarHideButton{0, 0, 65, 48};
inline constexpr platform::Rect g_rcBarPositionButton{735, 0, 60, 48};

// On the firmware popups
inline constexpr platform::Rect g_rcFwPopup{86, 119, 644, 315};
inline constexpr platform::Rect g_rcFwUpdateNowButton{339, 279, 244, 51};
inline constexpr platform::Rect g_rcFwOfferYesButton{182, 335, 220, 55};
inline constexpr platform::Rect g_rcFwOfferNoButton{416, 336, 220, 55};

inline constexpr std::array g_rcMain{g_rcAutoHideButton,    g_rcSysCtrlHoldArea, g_rcAhuBarTouchArea,
                                     g_rcAudioBarTouchArea, g_rcCloseButton,     g_rcBarHideButton,
                                     g_rcBarPositionButton, g_rcFwPopup,         g_rcFwUpdateNowButton,
                                     g_rcFwOfferYesButton,  g_rcFwOfferNoButton};
