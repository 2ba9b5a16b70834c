#include "EndToEnd/Car.h"

#include <algorithm>
#include <csignal>
#include <regex>
#include <stdexcept>
#include <utility>

namespace e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Only a failing test waits this long.
constexpr auto kPatience = 60s;
constexpr auto kLookPeriod = 5ms;

bool Eventually(const std::function<bool()>& condition, const std::function<void()>& pause) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        pause();
    }
    return true;
}

void Doze() {
    std::this_thread::sleep_for(kLookPeriod);
}

std::string Describe(const Area& area) {
    return std::to_string(area.width) + 'x' + std::to_string(area.height) + " at " + std::to_string(area.x) +
           ',' + std::to_string(area.y);
}

} // namespace

VirtualScreen::VirtualScreen(const support::TempFolder& folder)
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x480x24", "-nolisten", "tcp", "-noreset",
                "-extension", "GLX"},
               {}, folder.Path() / "screen") {
    // The display's number comes on a line of its own, among any warnings.
    const std::regex numberLine{"(?:^|\n)([0-9]+)\n"};
    std::string output;
    std::smatch match;
    const auto answered = [&] {
        output = folder.Read("screen").value_or("");
        return std::regex_search(output, match, numberLine) || m_server.Status();
    };
    if (!Eventually(answered, Doze) || match.empty())
        throw std::runtime_error("Xvfb did not start: " + output);
    m_display = ':' + match.str(1);
}

VirtualScreen::~VirtualScreen() {
    Stop();
}

void VirtualScreen::Stop() {
    // Asked first, so that it removes its socket.
    m_server.Signal(SIGTERM);
    Eventually([this] { return m_server.Status().has_value(); }, Doze);
}

Car::Car(const modulesim::ModuleOptions& options)
    : module(options), environment{{"DISPLAY", m_screen.Display()},
                                   {"VELT_STORES", card.Path()},
                                   {"VELT_COM3", module.Path()}} {
    for (const char* name : {"Corvane", "Halvern.dll"})
        fs::copy_file(fs::path{PRODUCT_DIR} / name, programFolder.Path() / name);
    programFolder.Write("Corvane.cfg", "3\r\n0\r\n0\r\n0\r\n");
    navigation.emplace("Zuli", m_screen.Display());
    navigation->Show();
    module.Start();
}

void Car::Start() {
    Listen(0ms);
    heard.clear();
    m_lightsOn = false;
    program = Launch();
    Await("the overlay's first message", [this] { return !heard.empty(); });
    module.TakeReceived();
}

std::unique_ptr<Process> Car::Launch(const std::vector<std::string>& changes) {
    std::vector<std::string> command{"env"};
    command.insert(command.end(), changes.begin(), changes.end());
    command.push_back(programFolder.Path() / "Corvane");
    return std::make_unique<Process>(command, environment, m_scratch.Path() / "trace");
}

int Car::Stop(int signal) {
    program->Signal(signal);
    return AwaitExit();
}

int Car::AwaitExit() {
    const std::unique_ptr<Process> ending = std::move(program);
    Await("the program's end", [&] { return ending->Status().has_value(); });
    Await("its window to go", [this] { return !m_probe.Find("VELT"); });
    return *ending->Status();
}

void Car::AwaitModule() {
    AwaitRequest({0x09, 0x10});
    CatchUp();
}

void Car::CatchUp() {
    m_lightsOn = !m_lightsOn;
    module.Send(Lights(m_lightsOn));
    AwaitMessage({0x5A1, m_lightsOn ? 255 : 0, m_lightsOn});
}

void Car::AwaitRequest(const modulesim::Bytes& start) {
    Await("a request to the module", [&] {
        return std::ranges::any_of(module.TakeReceived(), [&](const modulesim::Bytes& payload) {
            return payload.size() >= start.size() && std::equal(start.begin(), start.end(), payload.begin());
        });
    });
}

void Car::Await(std::string_view what, const std::function<bool()>& condition) {
    bool met = false;
    const auto settled = [&] {
        met = condition();
        return met || (program && program->Status());
    };
    Eventually(settled, [this] { Listen(kLookPeriod); });
    if (!met)
        throw std::runtime_error("waited in vain for " + std::string{what} + "; the trace:\n" + Trace());
}

void Car::AwaitMessage(const navisim::Message& message) {
    Await("message " + std::to_string(message.id), [&] {
        const auto found = std::ranges::find(heard, message);
        if (found == heard.end())
            return false;
        heard.erase(heard.begin(), found + 1);
        return true;
    });
}

void Car::AwaitOverlay(const Area& area) {
    const xcb_window_t overlay = Overlay();
    Await("the overlay, " + Describe(area), [&] {
        return m_probe.Placement(overlay) == area &&
               m_probe.WindowAt(area.x + area.width / 2, area.y + area.height / 2) == overlay;
    });
}

void Car::AwaitHidden() {
    const xcb_window_t overlay = Overlay();
    Await("the overlay to hide",
          [&] { return !m_probe.IsVisible(overlay) && m_probe.Placement(overlay) == kParked; });
}

void Car::AwaitOnTop(const Area& area) {
    Await("a window, " + Describe(area), [&] {
        return m_probe.Placement(m_probe.WindowAt(area.x + area.width / 2, area.y + area.height / 2)) == area;
    });
}

navisim::Pixels Car::AwaitChange(const Area& area, const navisim::Pixels& before) {
    Await("a change of " + Describe(area), [&] { return m_probe.Capture(area) != before; });
    return Look(area);
}

navisim::Pixels Car::Look(const Area& area) {
    // The program paints when its queue runs empty. An answer shows that it had the processor, so a
    // picture that stays the same across several answers is finished.
    constexpr int kAnswers = 4;
    const xcb_window_t overlay = Overlay();
    navisim::Pixels picture;
    int unchanged = 0;
    Await("a still picture", [&] {
        if (!m_probe.Send(overlay, {}, 100ms))
            return false;
        const navisim::Pixels previous = std::exchange(picture, m_probe.Capture(area));
        unchanged = picture == previous ? unchanged + 1 : 0;
        return unchanged == kAnswers;
    });
    return picture;
}

void Car::Listen(std::chrono::milliseconds limit) {
    while (m_probe.NextEvent(0ms)) {
    }
    if (!navigation || navigationHangs) {
        std::this_thread::sleep_for(limit);
        return;
    }
    for (auto event = navigation->NextEvent(limit); event; event = navigation->NextEvent(0ms)) {
        if (event->kind == navisim::Event::Kind::Posted || event->kind == navisim::Event::Kind::Sent)
            heard.push_back(event->message);
    }
}

void Car::Touch(Point point) {
    Press(point);
    Release();
}

void Car::Press(Point point) {
    UsePointer({"mousemove", std::to_string(point.x), std::to_string(point.y), "mousedown", "1"});
}

void Car::Release() {
    UsePointer({"mouseup", "1"});
}

xcb_window_t Car::Overlay() {
    std::optional<xcb_window_t> window;
    Await("the overlay's window", [&] { return (window = m_probe.Find("VELT")).has_value(); });
    return *window;
}

void Car::UsePointer(std::vector<std::string> actions) {
    actions.insert(actions.begin(), "xdotool");
    Process xdotool{std::move(actions), environment, m_scratch.Path() / "trace"};
    Await("xdotool", [&] { return xdotool.Status().has_value(); });
    if (xdotool.Status() != 0)
        throw std::runtime_error("xdotool failed:\n" + Trace());
}

modulesim::Bytes Lights(bool on) {
    return modulesim::Relayed(0x2001, {0, 0, 0, 0, on});
}

std::vector<modulesim::Bytes> Climate(std::uint8_t halfDegrees) {
    return {modulesim::Relayed(0x316A, {0x00, 0x30}),
            modulesim::Relayed(0x3132, {0x02, 0x01, 0x0D, 0x11, 0, 0, 0, 4}),
            modulesim::Relayed(0x3131, {halfDegrees, 0, 0, 0, 12})};
}

} // namespace e2e
