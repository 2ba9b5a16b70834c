#pragma once

#include "EndToEnd/Process.h"
#include "EndToEnd/Screen.h"
#include "ModuleSim/Module.h"
#include "Support/Sandbox.h"

#include <functional>

namespace e2e {

inline constexpr navisim::Message kHiddenFromFull{0x59E, 1, -1};
inline constexpr navisim::Message kHiddenFromBar{0x59E, 0, -1}; ///< also when it was hidden already
inline constexpr navisim::Message kShownFull{0x59D, 1, -1};
inline constexpr navisim::Message kShownClimateBar{0x59D, 0, 0};
inline constexpr navisim::Message kShownAudioBar{0x59D, 0, 1};
inline constexpr navisim::Message kOverlayNotice{0x4A, 0, 1325};
inline constexpr navisim::Message kFirmwareUpdated{0x5A2, 0, 0};

/// An X server of its own, on a display that nobody else uses.
class VirtualScreen {
public:
    explicit VirtualScreen(const support::TempFolder& folder);
    ~VirtualScreen();

    const std::string& Display() const { return m_display; }
    /// The server goes, and with it every client's connection.
    void Stop();

private:
    Process m_server;
    std::string m_display;
};

/// Everything around the built program: a screen, a module, a memory card and a navigation program.
/// Cars share nothing, so any number can run at once.
///
/// Whatever waits does so for a condition, and throws with the program's trace when it does not come.
/// Auto-hide starts out off, so that what is on the screen never depends on how fast the test runs.
class Car {
public:
    explicit Car(const modulesim::ModuleOptions& options = {});

    /// Returns when the program has announced its overlay, shown or hidden.
    void Start();
    /// Another process of the program, not waited for. `changes` to its environment are env(1)'s:
    /// NAME=VALUE, or -u NAME to unset one.
    std::unique_ptr<Process> Launch(const std::vector<std::string>& changes = {});
    /// Both return the program's exit status.
    int Stop(int signal);
    int AwaitExit();

    /// Until the program has asked the module who it is, and has acted on the answer.
    void AwaitModule();
    /// Until the program has acted on all that the module was given to send. Switches the lights.
    void CatchUp();
    /// Until the module receives a payload that begins with these bytes.
    void AwaitRequest(const modulesim::Bytes& start);

    void Await(std::string_view what, const std::function<bool()>& condition);
    /// Until the navigation program has heard this; forgets it and all before it.
    void AwaitMessage(const navisim::Message& message);
    void AwaitOverlay(const Area& area);
    void AwaitHidden();
    /// Until a window with these bounds lies on top.
    void AwaitOnTop(const Area& area);
    /// Until the area no longer looks as it did; returns its new looks.
    navisim::Pixels AwaitChange(const Area& area, const navisim::Pixels& before);
    /// The area, once the program has painted all that it has to.
    navisim::Pixels Look(const Area& area);

    void Post(const navisim::Message& message) { m_probe.Post(Overlay(), message); }
    /// Lets the navigation program handle its messages for up to this long.
    void Listen(std::chrono::milliseconds limit);

    void Touch(Point point);
    void Press(Point point);
    void Release();

    xcb_window_t Overlay();
    /// A client that is not the navigation program.
    navisim::Client& Probe() { return m_probe; }
    /// As when the X server ends or crashes. There is no screen after it.
    void StopScreen() { m_screen.Stop(); }
    std::string Trace() const { return m_scratch.Read("trace").value_or(""); }

    support::TempFolder programFolder;
    support::TempFolder card;
    modulesim::Module module;

private:
    support::TempFolder m_scratch;
    VirtualScreen m_screen{m_scratch};
    navisim::Client m_probe{"Probe", m_screen.Display()};

public:
    Environment environment;
    std::optional<navisim::Client> navigation;
    bool navigationHangs = false;
    std::deque<navisim::Message> heard; ///< by the navigation program
    std::unique_ptr<Process> program;

private:
    void UsePointer(std::vector<std::string> actions);

    bool m_lightsOn = false;
};

/// The module's message that the headlights are on or off.
modulesim::Bytes Lights(bool on);
/// Messages that wake the climate unit and set the driver's side to 16 + halfDegrees / 2 degrees.
std::vector<modulesim::Bytes> Climate(std::uint8_t halfDegrees);

} // namespace e2e
