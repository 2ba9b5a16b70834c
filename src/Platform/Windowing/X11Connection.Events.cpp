#include "Platform/Windowing/X11Connection.h"

#include "Platform/Core/Debug.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

using Kind = BackendEvent::Kind;

constexpr std::uint8_t kSentByClient = 0x80;
constexpr std::array kCaughtSignals{SIGTERM, SIGINT, SIGPIPE};

std::atomic<bool> g_quitSignalled = false;

/// Never closed, since a signal handler on another thread may be about to write to it.
int WakeDescriptor() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

void OnQuitSignal(int) {
    const int interruptedError = errno;
    g_quitSignalled = true;
    eventfd_write(WakeDescriptor(), 1);
    errno = interruptedError;
}

template <typename Specific>
const Specific& As(const xcb_generic_event_t& event) {
    return reinterpret_cast<const Specific&>(event);
}

} // namespace

void X11Connection::CatchSignals() {
    DEBUGCHK(WakeDescriptor() >= 0);
    for (std::size_t index = 0; index < kCaughtSignals.size(); ++index) {
        struct sigaction action {};
        // Writing to a server that is gone is to be an error, not the end of the process.
        action.sa_handler = kCaughtSignals[index] == SIGPIPE ? SIG_IGN : OnQuitSignal;
        action.sa_flags = SA_RESTART;
        sigaction(kCaughtSignals[index], &action, &m_previousActions[index]);
    }
}

void X11Connection::RestoreSignals() {
    for (std::size_t index = 0; index < kCaughtSignals.size(); ++index)
        sigaction(kCaughtSignals[index], &m_previousActions[index], nullptr);
}

std::optional<BackendEvent> X11Connection::NextEvent() {
    // Not at every event: asking how much waits to be read costs as much as taking in an event.
    if (m_events.empty() && ++m_eventsSinceAnswers >= kEventsPerRead) {
        m_eventsSinceAnswers = 0;
        WriteAnswers();
    }
    // Bounded, since a flood of what is ignored would otherwise keep the loop from its timers and work.
    bool dry = false;
    for (int count = 0; m_events.empty() && count < kEventsPerLook && !dry; ++count)
        dry = !ReadEvent();
    // Nothing is left to read, so writing takes nothing in.
    if (dry)
        WriteAnswers();
    if (g_quitSignalled.exchange(false))
        return BackendEvent{Kind::Quit};
    if (IsLost())
        return BackendEvent{Kind::Lost};
    if (m_events.empty())
        return std::nullopt;
    const BackendEvent event = m_events.front();
    m_events.pop_front();
    if (ForeignBound::Counts(event))
        m_waitingForeign.Served(event);
    return event;
}

void X11Connection::Wait(std::optional<Milliseconds> timeout) {
    Flush();
    // Events that were read along with a reply no longer show on the socket.
    if (!m_events.empty() || ReadEvent() || IsLost())
        return;
    // The server reading what we wrote wakes nothing, so answers that wait for it are looked after.
    if (!m_answers.empty())
        timeout = std::min(timeout.value_or(kAnswerRetry), kAnswerRetry);
    pollfd sources[] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {WakeDescriptor(), POLLIN, 0}};
    poll(sources, std::size(sources), timeout ? static_cast<int>(timeout->count()) : -1);
    eventfd_t wakes = 0;
    eventfd_read(WakeDescriptor(), &wakes);
}

void X11Connection::Wake() {
    eventfd_write(WakeDescriptor(), 1);
}

void* X11Connection::AwaitReply(std::uint32_t sequence) {
    Flush();
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        const bool settled = xcb_poll_for_reply(m_connection, sequence, &reply, &error) != 0;
        std::free(error);
        TakeQueuedEvents();
        if (settled || IsLost())
            return reply;
        pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&server, 1, -1);
    }
}

bool X11Connection::Succeeds(xcb_void_cookie_t checked) {
    // Once a later request is answered, the check has its outcome at hand.
    Await<xcb_get_input_focus_reply_t>(xcb_get_input_focus(m_connection).sequence);
    const Owned<xcb_generic_error_t> error{xcb_request_check(m_connection, checked)};
    return !error;
}

void X11Connection::Flush() {
    AwaitRoomToWrite();
    xcb_flush(m_connection);
    TakeQueuedEvents();
    WriteAnswers();
}

void X11Connection::AwaitRoomToWrite() {
    while (!IsLost()) {
        pollfd server{xcb_get_file_descriptor(m_connection), POLLIN | POLLOUT, 0};
        if (poll(&server, 1, -1) < 0 && errno != EINTR)
            return;
        if ((server.revents & ~POLLIN) != 0)
            return; // room, or an error that the next write will report
        if ((server.revents & POLLIN) != 0)
            ReadSomeEvents();
    }
}

bool X11Connection::HasInput() const {
    pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    return poll(&server, 1, 0) != 0;
}

std::size_t X11Connection::WrittenNotRead() const {
    int bytes = 0;
    return ioctl(xcb_get_file_descriptor(m_connection), SIOCOUTQ, &bytes) == 0
               ? static_cast<std::size_t>(bytes)
               : 0;
}

void X11Connection::ReadSomeEvents() {
    TakeQueuedEvents();
    // The library reads at most a buffer's worth at a time, and these are small events.
    for (int count = 0; count < kEventsPerRead && ReadEvent(); ++count) {
    }
}

X11Backend::Held X11Backend::HeldBy(Backend& connected) {
    return dynamic_cast<X11Connection&>(connected).Held();
}

X11Backend::Held X11Connection::Held() {
    return {TakeQueuedEvents(), m_answers.size()};
}

std::size_t X11Connection::TakeQueuedEvents() {
    std::size_t taken = 0;
    for (; const Owned<xcb_generic_event_t> event{xcb_poll_for_queued_event(m_connection)}; ++taken)
        OnEvent(*event);
    return taken;
}

void X11Connection::WaitForServer(Milliseconds timeout) const {
    pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    poll(&server, 1, static_cast<int>(timeout.count()));
}

bool X11Connection::ReadEvent() {
    const Owned<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)};
    if (event)
        OnEvent(*event);
    return event != nullptr;
}

void X11Connection::OnEvent(const xcb_generic_event_t& event) {
    // Another program may send any event to our windows; only its messages are listened to, so that it
    // can neither touch the screen nor keep us raising our windows.
    if ((event.response_type & kSentByClient) != 0 &&
        (event.response_type & ~kSentByClient) != XCB_CLIENT_MESSAGE)
        return;
    switch (const int type = event.response_type & ~kSentByClient) {
    case XCB_EXPOSE: {
        const auto& exposed = As<xcb_expose_event_t>(event);
        m_events.push_back(
            {Kind::Exposed, exposed.window, {exposed.x, exposed.y, exposed.width, exposed.height}});
        break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        if (const auto& button = As<xcb_button_press_event_t>(event); button.detail == XCB_BUTTON_INDEX_1)
            m_events.push_back({type == XCB_BUTTON_PRESS ? Kind::TouchDown : Kind::TouchUp, button.event,
                                Rect::At({button.event_x, button.event_y}, {})});
        break;
    // What comes of the windows that we send to, beside the root's own children, is heard twice.
    case XCB_MAP_NOTIFY:
        if (const auto& mapped = As<xcb_map_notify_event_t>(event);
            mapped.event == m_root && !IsOurs(mapped.window))
            m_events.push_back({Kind::Covered});
        break;
    case XCB_CONFIGURE_NOTIFY:
        // Another overlay that raises itself is left alone, or the two would take turns for ever.
        if (const auto& configured = As<xcb_configure_notify_event_t>(event);
            configured.event == m_root && !configured.override_redirect)
            m_events.push_back({Kind::Covered});
        break;
    case XCB_DESTROY_NOTIFY: m_hung.Forget(As<xcb_destroy_notify_event_t>(event).window); break;
    case XCB_CLIENT_MESSAGE: OnClientMessage(As<xcb_client_message_event_t>(event)); break;
    default: break; // Errors too: they are about other programs' windows that have gone.
    }
}

bool X11Connection::IsOurs(WindowId window) const {
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    return setup && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

} // namespace platform
