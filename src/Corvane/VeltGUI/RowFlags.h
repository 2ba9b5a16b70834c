// The flags that the list rows are drawn with are ints, as the head unit counts them: only exactly 1 is
// set, and only exactly 1 lights a row.
#pragma once

namespace row_flags {

constexpr bool IsLit(int lit) {
    return lit == 1;
}

enum MarkFrame { SetLit, ClearLit, Set, Clear };

/// The frame of a radio button or a check box. A flag that is neither 0 nor 1 shows the clear, unlit mark.
constexpr MarkFrame MarkFrameOf(int set, int lit) {
    if (set == 1 && lit == 1)
        return SetLit;
    if (set == 0 && lit == 1)
        return ClearLit;
    return set == 1 && lit == 0 ? Set : Clear;
}

} // namespace row_flags
