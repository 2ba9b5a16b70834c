// Opening and closing the link to the module.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/Globals.h"
#include "Corvane/ModuleLink.h"
#include "Corvane/TesmarCallbacks.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Debug.h"

namespace {

constexpr std::u16string_view kLibraryName = u"Halvern.dll";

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
// command before a download or at shut-down must reach the navigation, after its wait.
void CCorvaneDlg::FinishLinkWork() {
    for (m_linkWork.RunWaiting(); m_nTimerDelayedCommand != 0; m_linkWork.RunWaiting()) {
        const auto left = static_cast<std::int32_t>(m_delayedCommandDue - platform::TickCount());
        if (left > 0)
            platform::Sleep(platform::Milliseconds{left});
        OnDelayedCommandTimer();
    }
}

bool CCorvaneDlg::AcceptsRecords() const {
    return m_bModuleAccepted && g_tesmarLibrary.IsLoaded();
}
