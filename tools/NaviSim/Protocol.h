#pragma once

#include <cstdint>
#include <string_view>

/// What a navigation program and the overlay say to each other: see docs/integration.md.
namespace navisim {

struct Message {
    std::uint32_t id = 0;
    std::int32_t wParam = 0;
    std::int32_t lParam = 0;

    bool operator==(const Message&) const = default;
};

inline constexpr std::string_view kNavigationTitle = "Zuli";
inline constexpr std::string_view kOverlayTitle = "VELT";

inline constexpr std::uint32_t kClose = 0x10;
inline constexpr std::uint32_t kCopyData = 0x4A;
inline constexpr std::uint32_t kOverlayShown = 0x59D;
inline constexpr std::uint32_t kOverlayHidden = 0x59E;
inline constexpr std::uint32_t kOverlayControl = 0x59F;
inline constexpr std::uint32_t kCommand = 0x5A0;
inline constexpr std::uint32_t kIllumination = 0x5A1;
inline constexpr std::uint32_t kFirmwareUpdated = 0x5A2;
inline constexpr std::uint32_t kOverlayQuit = 0x6EF;

inline constexpr Message kHide{kOverlayControl, 10, 0};
inline constexpr Message kShowClimateBar{kOverlayControl, 11, 0};
inline constexpr Message kShowFull{kOverlayControl, 11, 1};
inline constexpr Message kShowAudioBar{kOverlayControl, 11, 2};
inline constexpr Message kDisable{kOverlayControl, 12, 0};
inline constexpr Message kEnable{kOverlayControl, 12, 1};
inline constexpr Message kQuit{kOverlayQuit, 0, 0};

} // namespace navisim
