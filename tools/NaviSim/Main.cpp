// A stand-in for the navigation program.

#include "NaviSim/Map.h"

#include <cstdio>
#include <stdexcept>

namespace navisim {
namespace {

constexpr const char* kUsage =
    R"(usage: NaviSim                       show the map and print the messages that arrive
       NaviSim show [climate|audio]  raise the full screen, or a bar
       NaviSim hide|enable|disable|quit
       NaviSim screenshot FILE.png
)";

/// A run for one verb must not be taken for the navigation program.
constexpr std::string_view kErrandTitle = "NaviSim";

const char* NameOf(std::uint32_t id) {
    switch (id) {
    case kCopyData: return "WM_COPYDATA";
    case kOverlayShown: return "WM_NAVI_OVERLAY_SHOWN";
    case kOverlayHidden: return "WM_NAVI_OVERLAY_HIDDEN";
    case kCommand: return "WM_NAVI_COMMAND";
    case kIllumination: return "WM_NAVI_ILLUMINATION";
    case kFirmwareUpdated: return "WM_NAVI_FW_UPDATED";
    default: return "unknown";
    }
}

bool TellOverlay(Client& client, const Message& message) {
    const auto overlay = client.Find(kOverlayTitle);
    if (overlay)
        client.Post(*overlay, message);
    else
        std::fputs("NaviSim: the overlay is not running\n", stderr);
    return overlay.has_value();
}

void PressButtonAt(Client& client, int x, int y) {
    for (std::size_t verb = 0; verb < kVerbs.size(); ++verb) {
        if (ButtonArea(verb).Contains(x, y))
            TellOverlay(client, kVerbs[verb].message);
    }
}

void Navigate() {
    const Pixels map = DrawMap();
    Client client{kNavigationTitle};
    client.Show();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::puts("ready");

    while (client.IsConnected()) {
        const auto event = client.NextEvent(std::chrono::hours{1});
        if (!event)
            continue;
        const Message& message = event->message;
        switch (event->kind) {
        case Event::Kind::Exposed: client.Paint(map); break;
        case Event::Kind::Touched: PressButtonAt(client, event->x, event->y); break;
        case Event::Kind::Posted:
        case Event::Kind::Sent:
            std::printf("%s (0x%X) %d %d\n", NameOf(message.id), message.id, message.wParam, message.lParam);
            break;
        }
    }
}

int Run(const std::vector<std::string>& words) {
    if (words.empty()) {
        Navigate();
        return 0;
    }
    if (words.size() == 2 && words[0] == "screenshot") {
        if (!SavePicture(Client{kErrandTitle}.Capture(kScreen), words[1]))
            throw std::runtime_error("cannot write " + words[1]);
        return 0;
    }

    std::string phrase = words[0];
    for (std::size_t i = 1; i < words.size(); ++i)
        phrase += " " + words[i];
    for (const Verb& verb : kVerbs) {
        if (phrase == verb.name) {
            Client client{kErrandTitle};
            return TellOverlay(client, verb.message) ? 0 : 1;
        }
    }
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace
} // namespace navisim

int main(int argc, char** argv) {
    try {
        return navisim::Run({argv + 1, argv + argc});
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "NaviSim: %s\n", error.what());
        return 1;
    }
}
