#pragma once

#include "Platform/Graphics/DrawContext.h"

#include <string>

namespace platform {

inline constexpr int kPixelsPerDialogUnit = 2;

enum class ControlKind { Label, GroupBox, PushButton, ProgressBar };

/// Templates measure in dialog units of two pixels.
struct ControlTemplate {
    ControlKind kind = ControlKind::Label;
    int id = 0; ///< 0 for a control that the code never names
    Rect bounds;
    std::u16string_view text;
};

/// A control is no window, only a part of its dialog's picture.
struct Control {
    explicit Control(const ControlTemplate& from);

    void Paint(DrawContext& dc, const Font& font) const;

    ControlKind kind;
    int id;
    Rect bounds; ///< in pixels of the dialog
    std::u16string text;
    bool enabled = true;
    bool pressed = false;
    int lowest = 0;
    int highest = 100;
    int position = 0;
};

/// What lies beneath a dialog's controls.
void PaintDialogGround(DrawContext& dc, const Rect& area);

} // namespace platform
