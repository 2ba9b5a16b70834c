// Opening and closing the link to the module.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/Globals.h"
#include "Corvane/ModuleLink.h"
#include "Corvane/TesmarCallbacks.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Debug.h"
#include "Platform/Windowing/MessageLoop.h"

namespace {

constexpr std::u16string_view kLibraryName = u"Halvern.dll";

/// As long as a key command waits for the navigation to come back into view. A send in the last piece of
/// work may wait as long again, so that the whole ends within about a second.
constexpr platform::Milliseconds kLastWorkBound{500};

} // namespace

bool CCorvaneDlg::OpenModuleLink() {
    std::u16string dir;
    if (!GetExeDirectory(dir) || !g_tesmarLibrary.Load(JoinPath(dir, kLibraryName)) ||
        g_tesmarLibrary.Tesmar_Create(&m_nLinkId) != TESMAR_OK)
        return false;
    if (g_tesmarLibrary.Tesmar_Init(m_nLinkId, kModulePort, kModuleBaud, &kIdentification) != TESMAR_OK) {
        platform::Trace(u"Failed to intialize the object.\r\n");
        return false;
    }
    FillTesmarCallbackTable(this);
    g_tesmarLibrary.Tesmar_RegisterCallbacks(m_nLinkId, &g_tesmarCallbacks, this);
    return true;
}

bool CCorvaneDlg::CloseModuleLink() {
    if (g_tesmarLibrary.IsLoaded()) {
        if (g_tesmarLibrary.Tesmar_Remove)
            g_tesmarLibrary.Tesmar_Remove(m_nLinkId);
        m_nLinkId = 0;
    }
    FinishLinkWork();
    return true;
}

// The link thread has ended and posts no more, but what it delivered is still the driver's: a key
// command before a download or at shut-down reaches the navigation, after its wait. Within a bound, though,
// so that a run of key commands or a slow navigation cannot hold up the end or the download for seconds:
// the oldest key command still gets through, and what is left then is dropped. With the display gone, all
// of it is, since nobody is left to hear of it.
void CCorvaneDlg::FinishLinkWork() {
    const platform::Tick deadline =
        platform::TickCount() + static_cast<platform::Tick>(kLastWorkBound.count());
    if (!platform::MessageLoop::Current().HasLostTheWindowSystem()) {
        m_linkWork.RunWaiting(deadline);
        while (m_nTimerDelayedCommand != 0 &&
               static_cast<std::int32_t>(deadline - m_delayedCommandDue) >= 0) {
            const auto left = static_cast<std::int32_t>(m_delayedCommandDue - platform::TickCount());
            if (left > 0)
                platform::Sleep(platform::Milliseconds{left});
            OnDelayedCommandTimer();
            m_linkWork.RunWaiting(deadline);
        }
    }
    std::size_t dropped = m_linkWork.Drop();
    if (m_nTimerDelayedCommand != 0) {
        StopTimer(m_nTimerDelayedCommand);
        ++dropped;
    }
    if (dropped != 0)
        platform::Trace(u"The link closed with %d pieces of its work still to do, which are dropped.\r\n",
                        static_cast<int>(dropped));
}

bool CCorvaneDlg::AcceptsRecords() const {
    return m_bModuleAccepted && g_tesmarLibrary.IsLoaded();
}
