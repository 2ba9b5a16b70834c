// How the climate panel and the climate bar both read the climate unit's state.
#pragma once

#include "Corvane/VeltGUI/SkinPictures.h"
#include "Tesmar/Include/TesmarRecords.h"

#include <string>

namespace climate {

/// In these two modes the unit's own display is dark.
constexpr bool IsBlank(const AHUModeInfo& info) {
    return info.mode == 0 || info.mode == 1;
}

int AirflowFrame(int airflowMode);

/// A value from 0 to 99.9, cut to tenths, for four cells: " 9.9", "22.5".
std::u16string TenthsText(double value);

/// How a set temperature is shown. High and Low are also frames.
enum Reading { High = high_low::High, Low = high_low::Low, Number = high_low::Count, Nothing };

/// `unitFlag` is 0 for Celsius and 1 for Fahrenheit.
Reading ReadingOf(double degrees, int unitFlag);

} // namespace climate
