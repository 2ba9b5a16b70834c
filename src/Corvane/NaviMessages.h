#pragma once

#include "Platform/Windowing/Messages.h"

// Posted to every top-level window
inline constexpr platform::MessageId WM_NAVI_OVERLAY_SHOWN = 0x59D;
inline constexpr platform::MessageId WM_NAVI_OVERLAY_HIDDEN = 0x59E;
inline constexpr platform::MessageId WM_NAVI_COMMAND = 0x5A0;
inline constexpr platform::MessageId WM_NAVI_ILLUMINATION = 0x5A1;
inline constexpr platform::MessageId WM_NAVI_FW_UPDATED = 0x5A2;

// Received
inline constexpr platform::MessageId WM_NAVI_OVERLAY_CONTROL = 0x59F;
inline constexpr platform::MessageId WM_OVERLAY_QUIT = 0x6EF;
inline constexpr platform::MessageId WM_ACTIVATE_INSTANCE = 0x3439;

/// The code of the WM_COPYDATA that tells the navigation's window that its map is in view.
inline constexpr std::int32_t COPYDATA_NAVI_OVERLAY = 1325;
inline constexpr std::u16string_view kNaviWindowTitle = u"Zuli";

/// The lParam of WM_NAVI_OVERLAY_SHOWN.
enum NaviShown : std::int32_t { NAVI_SHOWN_FULL = -1, NAVI_SHOWN_AHU_BAR = 0, NAVI_SHOWN_AUDIO_BAR = 1 };

/// The wParam of WM_NAVI_OVERLAY_CONTROL.
enum NaviRequest : std::int32_t { NAVI_REQUEST_HIDE = 10, NAVI_REQUEST_SHOW = 11, NAVI_REQUEST_ENABLE = 12 };

/// The lParam of NAVI_REQUEST_SHOW.
enum NaviShow : std::int32_t { NAVI_SHOW_AHU_BAR = 0, NAVI_SHOW_FULL = 1, NAVI_SHOW_AUDIO_BAR = 2 };
