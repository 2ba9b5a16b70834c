#include "Corvane/VeltGUI/Climate.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

#include <cmath>

namespace climate {

int AirflowFrame(int airflowMode) {
    // The unit counts "face and feet" before "feet", the pictures the other way round.
    using namespace airflow;
    constexpr std::array kFrames{Face, FaceAndFeet, Feet, DefrostAndFeet, Defrost, DefrostAuto};
    return painting::InRange(airflowMode, 1, kFrames.size()) ? kFrames[airflowMode - 1] : Blank;
}

std::u16string TenthsText(double value) {
    const int tenths = static_cast<int>(value * 10);
    return platform::Format(u"%2d.%d", tenths / 10, tenths % 10);
}

Reading ReadingOf(double degrees, int unitFlag) {
    struct Scale {
        double low;
        double high;
    };
    constexpr std::array<Scale, 2> kScales{{{17.0, 32.0}, {62.0, 90.0}}};
    if (!painting::InRange(unitFlag, 0, 1) || std::isnan(degrees))
        return Nothing;
    if (degrees <= kScales[unitFlag].low)
        return Low;
    return degrees >= kScales[unitFlag].high ? High : Number;
}

} // namespace climate
