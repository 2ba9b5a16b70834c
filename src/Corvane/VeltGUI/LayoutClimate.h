// The climate panel of the full screen, and the climate bar.
#pragma once

#include "Corvane/VeltGUI/LayoutMain.h"

namespace layout {

/// One seat's set temperature.
struct SetTemperature {
    Cells<4> cells; ///< tens, units, point, tenths
    Rect highLow;
    Rect panel;
    Rect unit{}; ///< empty on the bar, whose background carries the sign
};

struct ClimatePanel {
    Cells<3> outsideCells = Repeat<3>({24, 381, 13, 19}, 13, 0);
    Rect outsideUnit{67, 381, 20, 19};
    Cells<4> decimalCells = Row({572, 102}, 19, 13, 13, 5, 13);
    SetTemperature driver{
        Row({43, 458}, 26, 19, 19, 7, 19), {27, 458, 116, 26}, {27, 458, 116, 57}, {115, 458, 28, 26}};
    SetTemperature passenger{
        Row({665, 458}, 26, 19, 19, 7, 19), {649, 458, 116, 26}, {649, 458, 116, 57}, {737, 458, 28, 26}};
    Rect fanLeft{155, 421, 103, 106};
    Rect fanRight{542, 421, 103, 106};
    Rect airflow{351, 444, 100, 70};
    Rect airConditioner{451, 492, 75, 22};
    Rect autoMode{276, 492, 75, 22};
    Rect dual{276, 467, 75, 22};
    Rect airCleaning{451, 467, 75, 22};
};

struct ClimateBar {
    SetTemperature driver{Row({112, 12}, 20, 14, 14, 5, 14), {112, 12, 68, 24}, {67, 0, 116, 48}};
    SetTemperature passenger{Row({662, 12}, 20, 14, 14, 5, 14), {662, 12, 68, 24}, {595, 0, 140, 48}};
    Rect fan{192, 6, 103, 34};
    Rect airConditioner{297, 6, 35, 34};
    Rect intake{335, 6, 53, 34};
    Rect autoMode{391, 6, 60, 34};
    Rect dual{452, 6, 60, 34};
    Rect airflow{516, 0, 70, 48};
};

} // namespace layout

inline constexpr layout::ClimatePanel g_rcAhu;
inline constexpr layout::ClimateBar g_rcAhuSmall;
