// The flags that the list rows are drawn with are ints, as the head unit counts them: only exactly 1 is
// set, and only exactly 1 lights a row.
#pragma once

#include "Corvane/VeltGUI/SkinPictures.h"

namespace row_flags {

constexpr bool IsLit(int lit) {
    return lit == 1;
}

/// The frame of a radio button or a check box. A flag that is neither 0 nor 1 shows the clear, unlit mark.
constexpr mark::Frame MarkFrameOf(int set, int lit) {
    if (set == 1 && lit == 1)
        return mark::SetLit;
    if (set == 0 && lit == 1)
        return mark::ClearLit;
    return set == 1 && lit == 0 ? mark::Set : mark::Clear;
}

} // namespace row_flags
