#include "Corvane/Globals.h"
#include "Corvane/VeltGUI/SkinResources.h"
#include "Platform/Core/Debug.h"
#include "Platform/Windowing/MessageLoop.h"
#include "Platform/Windowing/X11Backend.h"

#include <cstdlib>

int main() {
    const std::unique_ptr<platform::Backend> display = platform::X11Backend::Connect();
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        platform::DebugPrint(
            name && *name ? u"Corvane: cannot open the display \"" + platform::FromUtf8(name) + u"\".\n"
                          : std::u16string{u"Corvane: cannot open the display: DISPLAY is not set.\n"});
        return 1;
    }
    platform::ShowTraceLocations();
    platform::SetResources(SkinResources());
    if (!platform::OpenFonts())
        platform::Trace(u"A font is not installed; some texts will be missing.\r\n");

    platform::MessageLoop loop{*display};
    theApp.InitInstance();
    return 0;
}
