#pragma once

#include "NaviSim/Client.h"

namespace navisim {

/// Something to tell the overlay, from the command line or by a button.
struct Verb {
    const char* name;
    Message message;
};

inline constexpr std::array<Verb, 7> kVerbs{{
    {"show", kShowFull},
    {"show climate", kShowClimateBar},
    {"show audio", kShowAudioBar},
    {"hide", kHide},
    {"enable", kEnable},
    {"disable", kDisable},
    {"quit", kQuit},
}};

/// The buttons stand in a column, clear of the bars at the top and bottom edges.
constexpr Area ButtonArea(std::size_t verb) {
    return {660, 66 + 50 * static_cast<int>(verb), 128, 42};
}

/// A town that does not exist, and a button for each verb.
Pixels DrawMap();

/// Writes a picture of the screen's size as a PNG file.
bool SavePicture(Pixels pixels, const std::string& path);

} // namespace navisim
