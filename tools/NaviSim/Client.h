#pragma once

#include "NaviSim/Protocol.h"

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

namespace navisim {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const Area&) const = default;
};

inline constexpr Area kScreen{0, 0, 800, 480};

/// 0xRRGGBB, row after row.
using Pixels = std::vector<std::uint32_t>;

struct Event {
    enum class Kind { Posted, Sent, Touched, Exposed };

    Kind kind = Kind::Posted;
    Message message{}; ///< Posted and Sent
    int x = 0;         ///< Touched
    int y = 0;
};

/// A program on the X server, with one window that takes part in the exchange of messages.
class Client {
public:
    /// An empty `display` means $DISPLAY. The window starts unmapped. Throws when there is no server.
    explicit Client(std::string_view title, const std::string& display = {});

    bool IsConnected() const;

    /// Maps the window and returns when the server has done so.
    void Show();
    /// Fills the window with a picture of the screen's size.
    void Paint(const Pixels& pixels);

    /// Every window that takes part, those inside a window manager's frames included.
    std::vector<xcb_window_t> Peers();
    std::optional<xcb_window_t> Find(std::string_view title);

    /// Returns when the server has passed the message on.
    void Post(xcb_window_t receiver, const Message& message);
    /// Posts a message again and again without waiting for the server in between, as a program that
    /// has run away may. Returns when the server has passed them all on.
    void PostRepeatedly(xcb_window_t receiver, const Message& message, int times);
    std::optional<std::int32_t> Send(xcb_window_t receiver, const Message& message,
                                     std::chrono::milliseconds limit);

    /// Nothing when the time is up or the server has gone. A sent message has been answered with 0.
    std::optional<Event> NextEvent(std::chrono::milliseconds limit);

    /// In screen coordinates. Nothing for a window that has gone.
    std::optional<Area> Placement(xcb_window_t window);
    bool IsVisible(xcb_window_t window);
    /// The child of the root that lies on top at a point of the screen.
    xcb_window_t WindowAt(int x, int y);
    /// What the screen shows.
    Pixels Capture(const Area& area);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    using Words = std::array<std::uint32_t, 5>;

    xcb_connection_t* Server() const { return m_connection.get(); }
    xcb_atom_t Intern(std::string_view name);
    std::string Property(xcb_window_t window, xcb_atom_t name);
    void Deliver(xcb_window_t receiver, xcb_atom_t type, const Words& words);
    /// Takes one event from the server; false when none came in time.
    bool Receive(Deadline deadline);
    void OnClientMessage(const xcb_client_message_event_t& event);

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_window = XCB_NONE;
    xcb_gcontext_t m_pen = XCB_NONE;
    xcb_atom_t m_markAtom = XCB_NONE;
    xcb_atom_t m_postAtom = XCB_NONE;
    xcb_atom_t m_sendAtom = XCB_NONE;
    xcb_atom_t m_replyAtom = XCB_NONE;

    std::deque<Event> m_events;
    std::uint32_t m_serial = 0;
    std::optional<std::int32_t> m_reply; ///< to the message numbered m_serial
};

} // namespace navisim
