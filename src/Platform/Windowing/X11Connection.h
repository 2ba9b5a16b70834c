#pragma once

#include "Platform/Windowing/Backend.h"
#include "Platform/Windowing/ForeignBound.h"
#include "Platform/Windowing/HungWindows.h"
#include "Platform/Windowing/X11Backend.h"

#include <xcb/xcb.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

namespace platform {

/// The back end that X11Backend::Connect makes. Only its own source files include this header.
class X11Connection final : public Backend {
public:
    /// Takes over the connection.
    X11Connection(xcb_connection_t* connection, const xcb_screen_t& screen);
    ~X11Connection() override;
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // X11Connection.cpp
    WindowId CreateWindow(const Rect& frame) override;
    void DestroyWindow(WindowId window) override;
    void SetTitle(WindowId window, std::u16string_view title) override;
    void SetIcon(WindowId window, const Bitmap& icon) override;
    void Move(WindowId window, const Rect& frame) override;
    void SetVisible(WindowId window, bool visible) override;
    void Raise(std::span<const WindowId> windows) override;
    void Present(WindowId window, const Surface& pixels, const Rect& area) override;

    // X11Connection.Messages.cpp
    std::vector<WindowId> ListWindows() override;
    std::optional<std::u16string> Title(WindowId window) override;
    std::optional<int> ProcessId(WindowId window) override;
    void Post(WindowId window, const Message& message) override;
    std::optional<std::int32_t> Send(WindowId window, const Message& message,
                                     const ServeSent& serve) override;
    void Reply(const BackendEvent& sent, std::int32_t result) override;

    // X11Connection.Events.cpp
    std::optional<BackendEvent> NextEvent() override;
    void Wait(std::optional<Milliseconds> timeout) override;
    void Wake() override;

    /// See X11Backend::HeldBy.
    X11Backend::Held Held();

private:
    struct Free {
        void operator()(void* block) const { std::free(block); }
    };
    template <typename Block>
    using Owned = std::unique_ptr<Block, Free>;

    using MessageData = std::array<std::uint32_t, 5>;

    // Left to itself, the library keeps every event that it reads while it waits for a reply or writes,
    // and in a flood that would be all of them. So those waits are ours: what arrives is taken in a
    // little at a time, the messages of a flood are turned away (m_waitingForeign), and nothing is
    // written that does not fit the socket at once, so the library never waits to write.

    /// An answer to another program's send, yet to be written.
    struct Answer {
        WindowId window;
        std::uint32_t serial;
        std::int32_t result;
    };
    // A busy server reads from us slowly. Answers are written only while little that we wrote waits to be
    // read, so that what else we ask is not held up behind them; the others wait here, a few for each
    // program, so that one that floods us cannot crowd out the answer that another waits for.
    static constexpr std::size_t kAnswerBytesOnTheWay = 16 * 1024;
    static constexpr std::size_t kWaitingAnswersForOne = 16;
    static constexpr std::size_t kWaitingAnswers = 4096;
    static constexpr Milliseconds kAnswerRetry{2};

    /// The reply to a request, or null.
    template <typename Reply>
    Owned<Reply> Await(std::uint32_t sequence) {
        return Owned<Reply>{static_cast<Reply*>(AwaitReply(sequence))};
    }
    void* AwaitReply(std::uint32_t sequence);
    /// False when the request has failed.
    bool Succeeds(xcb_void_cookie_t checked);
    /// Sends what is buffered, and the answers that fit. The library reads while it writes; what it has
    /// read is taken in.
    void Flush();
    /// Returns once the socket has room to write, so that a write of 64 KiB does not wait, reading what
    /// comes meanwhile: the server may be waiting for us to read before it reads from us.
    void AwaitRoomToWrite();
    /// False when the answer is dropped. It never writes: the library reads as it writes, and what it
    /// reads while its events are being taken in would be taken in too, without end.
    bool QueueAnswer(const BackendEvent& sent, std::int32_t result);
    /// Writes waiting answers while the server keeps up with them. Not while events are taken in.
    void WriteAnswers();
    /// What we have written and the server is yet to read, in bytes.
    std::size_t WrittenNotRead() const;
    /// Whether the server has sent what is yet to be read, or the connection has failed.
    bool HasInput() const;
    /// Takes in at most a socket's read of events.
    void ReadSomeEvents();
    /// Takes in the events that the library has read along with a reply or a write; says how many.
    std::size_t TakeQueuedEvents();

    xcb_atom_t Atom(std::string_view name);
    void SetCardinals(WindowId window, xcb_atom_t property, std::span<const std::uint32_t> values);

    xcb_get_property_cookie_t AskCardinal(WindowId window, xcb_atom_t property) const;
    std::optional<std::uint32_t> TakeCardinal(xcb_get_property_cookie_t cookie);
    using EventBytes = std::array<char, 32>;
    static constexpr std::size_t kAnswersPerWrite = 256;      ///< 11 KiB, within the library's buffer
    static constexpr int kEventsPerRead = 128;                ///< what fits the library's buffer for reading
    static constexpr int kEventsPerLook = 8 * kEventsPerRead; ///< taken in, at most, by one NextEvent

    /// Whether the server would deliver to that window itself, not to one that a number stands for.
    static bool IsDeliverable(WindowId window);
    static EventBytes ClientMessage(WindowId window, xcb_atom_t type, const MessageData& data);
    /// False when the window is gone.
    bool Deliver(WindowId window, xcb_atom_t type, const MessageData& data);
    void OnClientMessage(const xcb_client_message_event_t& event);
    /// Gives `serve` the messages sent to our windows that wait in m_events, then writes the answers.
    void ServeWaitingSends(const ServeSent& serve);

    void CatchSignals();
    void RestoreSignals();
    void WaitForServer(Milliseconds timeout) const;
    /// Takes one event from the server, if it has sent one.
    bool ReadEvent();
    void OnEvent(const xcb_generic_event_t& event);
    bool IsOurs(WindowId window) const;
    bool IsLost() const { return xcb_connection_has_error(m_connection) != 0; }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    std::deque<BackendEvent> m_events; ///< what was read along with replies, and is yet to be taken
    ForeignBound m_waitingForeign;     ///< of those in m_events
    std::deque<Answer> m_answers;
    std::map<WindowId, std::size_t> m_answersWaitingFor; ///< of those in m_answers, by where they go
    xcb_gcontext_t m_graphics = xcb_generate_id(m_connection);
    xcb_window_t m_replyWindow = xcb_generate_id(m_connection);

    xcb_atom_t m_takesPart = Atom("_VELT_WINDOW");
    xcb_atom_t m_post = Atom("_VELT_POST");
    xcb_atom_t m_send = Atom("_VELT_SEND");
    xcb_atom_t m_reply = Atom("_VELT_REPLY");
    xcb_atom_t m_processId = Atom("_NET_WM_PID");

    std::vector<std::uint32_t> m_band; ///< rows on their way to the server
    std::uint32_t m_serial = 0;        ///< of the latest message sent
    /// By serial, the answers to our sends that wait; a send may be made while another waits.
    std::map<std::uint32_t, std::optional<std::int32_t>> m_awaited;
    HungWindows m_hung;
    bool m_toldOfUnanswered = false;
    int m_eventsSinceAnswers = 0;
    std::array<struct sigaction, 3> m_previousActions{};
};

} // namespace platform
