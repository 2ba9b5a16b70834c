#include "Support/OverlayRig.h"

#include "Corvane/Globals.h"
#include "Corvane/TesmarCallbacks.h"
#include "Corvane/VeltGUI/SkinResources.h"
#include "Platform/Core/Process.h"
#include "Platform/Windowing/MessageLoop.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

template <typename Object>
void Renew(Object& object) {
    std::destroy_at(&object);
    std::construct_at(&object);
}

} // namespace

OverlayRig::OverlayRig(platform::Tick start) : clock(start) {
    std::filesystem::create_symlink(HALVERN_PATH, programFolder.Path() / "Halvern.dll");
    platform::OverrideExecutablePath(programFolder.ProductPath("Corvane"));
    platform::SetResources(SkinResources());
    clock.SetLocalTime({2015, 3, 1, 14, 25, 0});
    Renew(g_stateStore);
    Renew(g_drawMain);
}

OverlayRig::~OverlayRig() {
    backend.InjectQuit();
    m_uiThread.Join();
    platform::OverrideExecutablePath(std::nullopt);
}

void OverlayRig::Start() {
    m_uiThread.Start([this] {
        const platform::MessageLoop loop{backend};
        CCorvaneDlg dialog;
        m_dialog = &dialog;
        dialog.DoModal();
    });
    clock.Settle();
    m_overlay = backend.FindWindow(u"VELT");
    FillTesmarCallbackTable(m_dialog);
    m_link.emplace(&g_tesmarCallbacks, m_dialog);
}

void OverlayRig::Feed(modulesim::ByteView wire) {
    m_link->Feed(wire);
    clock.Settle();
}

void OverlayRig::Tap(platform::Point onScreen) {
    backend.Tap(onScreen);
    clock.Settle();
}

void OverlayRig::Post(const platform::Message& message) {
    backend.InjectPost(m_overlay, message);
    clock.Settle();
}

platform::Dialog* OverlayRig::HoldOnSystemArea() {
    constexpr platform::Point kInHoldArea{150, 110};
    backend.TouchDown(kInHoldArea);
    Advance(3100ms);
    backend.TouchUp(kInHoldArea);
    clock.Settle();
    platform::Dialog* const front = backend.FrontDialog();
    return front == m_dialog ? nullptr : front;
}

platform::Dialog& OverlayRig::OpenSystemDialog() {
    Post({WM_ACTIVATE_INSTANCE});
    platform::Dialog* const dialog = HoldOnSystemArea();
    if (dialog == nullptr)
        throw std::runtime_error("the hold opened no dialog");
    return *dialog;
}

platform::Rect OverlayRig::Frame() const {
    return backend.IsVisible(m_overlay) ? backend.Frame(m_overlay) : platform::Rect{};
}

std::vector<platform::Message> OverlayRig::TakeNaviMessages() {
    std::vector<platform::Message> messages;
    for (const auto& received : backend.TakeReceived(m_navi))
        messages.push_back(received.message);
    return messages;
}
