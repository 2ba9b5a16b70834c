// How the climate panel and the climate bar both read the climate unit's state.
#pragma once

#include "Tesmar/Include/TesmarRecords.h"

#include <string>

namespace climate {

inline constexpr int kBlankAirflowFrame = 6;

enum AutoDualFrame { AutoFrame, DualFrame };

/// In these two modes the unit's own display is dark.
constexpr bool IsBlank(const AHUModeInfo& info) {
    return info.mode == 0 || info.mode == 1;
}

int AirflowFrame(int airflowMode);

/// A value from 0 to 99.9, cut to tenths, for four cells: " 9.9", "22.5".
std::u16string TenthsText(double value);

/// How a set temperature is shown. High and Low are also frames.
enum Reading { High, Low, Number, Nothing };

/// `unitFlag` is 0 for Celsius and 1 for Fahrenheit.
Reading ReadingOf(double degrees, int unitFlag);

} // namespace climate
