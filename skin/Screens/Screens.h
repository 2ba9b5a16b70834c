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

/// In the order of the frames.
enum class Airflow { Face, Feet, FaceAndFeet, DefrostAndFeet, Defrost, DefrostAuto, Blank };
void DrawAirflow(Canvas& canvas, const Rect& box, Airflow airflow);

inline constexpr int kFanLevels = 8;

} // namespace skin
