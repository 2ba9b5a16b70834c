#include "Corvane/Globals.h"
#include "Corvane/VeltGUI/SkinResources.h"
#include "Platform/Core/Debug.h"
#include "Platform/Windowing/MessageLoop.h"
#include "Platform/Windowing/X11Backend.h"

#include <cstdlib>

namespace {

/// What DISPLAY names, in quotes; nothing when it is unset or empty.
std::optional<std::u16string> QuotedDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return std::nullopt;
    return u"\"" + platform::FromUtf8(name) + u"\"";
}

} // namespace

int main() {
    const std::unique_ptr<platform::Backend> display = platform::X11Backend::Connect();
    if (!display) {
        const std::optional<std::u16string> name = QuotedDisplay();
        platform::DebugPrint(
            name ? u"Corvane: cannot open the display " + *name + u".\n"
                 : std::u16string{u"Corvane: cannot open the display: DISPLAY is not set.\n"});
        return 1;
    }
    platform::ShowTraceLocations();
    platform::SetResources(SkinResources());
    if (!platform::OpenFonts())
        platform::Trace(u"A font is not installed; some texts will be missing.\r\n");

    platform::MessageLoop loop{*display};
    theApp.InitInstance();
    if (loop.HasLostTheWindowSystem()) {
        platform::DebugPrint(u"Corvane: lost the display " + QuotedDisplay().value_or(u"") + u".\n");
        return 1;
    }
    return 0;
}
