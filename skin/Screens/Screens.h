// Each family of screens adds its own pictures to the skin.
#pragma once

#include "Components.h"

namespace skin {

void AddFrame(Skin& skin);
void AddClimate(Skin& skin);
void AddBars(Skin& skin);
void AddPlayers(Skin& skin);
void AddLists(Skin& skin);
void AddMenus(Skin& skin);
void AddPopups(Skin& skin);
void AddPhone(Skin& skin);
void AddSetup(Skin& skin);

Image DrawProgramIcon();

/// The full screen with everything unlit.
void DrawBackground(Canvas& canvas);
/// The climate panel's share of the background.
void DrawUnlitClimate(Canvas& canvas);

/// The full screen's source titles and the audio bar's source icons differ in the order of two frames and
/// in how two names are written.
struct SourceNames {
    Type type;
    Align align;
    int phone;
    int setup;
    std::string_view btAudio;
    std::string_view myMusic;
    Color ground = kGround;
};
void AddSourceNames(Skin& skin, Id id, const SourceNames& names);

void DrawAirflow(Canvas& canvas, const Rect& box, airflow::Frame flow);

} // namespace skin
