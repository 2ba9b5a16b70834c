#pragma once

#include "Corvane/CorvaneDlg.h"
#include "ModuleSim/Payloads.h"
#include "Platform/Core/ManualClock.h"
#include "Platform/Core/Thread.h"
#include "Platform/Windowing/MemoryBackend.h"
#include "Support/InProcessLink.h"
#include "Support/Sandbox.h"

/// The real overlay on a screen in memory, in lock step with the caller, who plays the link thread, the
/// driver and the navigation. Each operation returns when the overlay has done all that it has to.
/// Halvern.dll is loaded but finds no port. Use one at a time.
class OverlayRig {
public:
    /// `start` is the tick at which the clock starts.
    explicit OverlayRig(platform::Tick start = 1000);
    ~OverlayRig();

    /// Lay out the program folder and the store first.
    void Start();

    void Feed(modulesim::ByteView wire);
    void Send(const modulesim::Bytes& payload) { Feed(modulesim::Frame(payload)); }
    void Identify(const modulesim::Identity& identity = {}) { Send(modulesim::Identification(identity)); }

    void Tap(platform::Point onScreen);
    void Post(const platform::Message& message);
    void Advance(platform::Milliseconds duration) { clock.Advance(duration, platform::Milliseconds{20}); }

    /// Holds a finger on the hold area of the full screen for longer than a hold, and returns the dialog that
    /// came up in front of the overlay, if one did.
    platform::Dialog* HoldOnSystemArea();
    /// Brings up the full screen and holds a finger on its hold area, and returns the dialog in front.
    platform::Dialog& OpenSystemDialog();

    /// Where the overlay is on the screen; empty while it is hidden.
    platform::Rect Frame() const;
    /// What the navigation got since the last call.
    std::vector<platform::Message> TakeNaviMessages();

    support::TempFolder programFolder;
    support::TempFolder store;
    platform::ManualClock clock;
    platform::MemoryBackend backend;

private:
    support::ScopedSetting m_stores{"VELT_STORES", store.Path()};
    support::ScopedSetting m_port{"VELT_COM3", programFolder.Path() / "no-port"};
    platform::WindowId m_navi = backend.AddForeignWindow(u"Zuli", 1);
    platform::WindowId m_overlay = platform::kNoWindow;
    CCorvaneDlg* m_dialog = nullptr;
    std::optional<InProcessLink> m_link;
    platform::Thread m_uiThread;
};
