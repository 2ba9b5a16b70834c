#include "Platform/Windowing/X11Connection.h"

#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::uint8_t kMessageFormat = 32;
constexpr std::uint32_t kLongestTitle = 256; ///< in units of four bytes

std::uint32_t Word(std::int32_t number) {
    return static_cast<std::uint32_t>(number);
}

std::int32_t Number(std::uint32_t word) {
    return static_cast<std::int32_t>(word);
}

} // namespace

std::vector<WindowId> X11Connection::ListWindows() {
    /// Where a window lies: its place among its siblings, from the bottom, and so up to the root's child.
    using Place = std::vector<std::uint32_t>;
    struct Question {
        WindowId window;
        Place place;
        xcb_get_property_cookie_t takesPart;
        xcb_query_tree_cookie_t children;
    };

    // A window manager may have put a window inside any number of frames. The tree is walked level by
    // level, with all of a level's questions asked at once.
    std::vector<std::pair<Place, WindowId>> found;
    for (std::vector<std::pair<Place, WindowId>> level{{{}, m_root}}; !level.empty();) {
        std::vector<Question> questions;
        for (auto& [place, window] : std::exchange(level, {}))
            questions.push_back({window, std::move(place), AskCardinal(window, m_takesPart),
                                 xcb_query_tree(m_connection, window)});

        for (Question& question : questions) {
            const auto tree = Await<xcb_query_tree_reply_t>(question.children.sequence);
            if (TakeCardinal(question.takesPart) == 1U) {
                found.emplace_back(std::move(question.place), question.window);
            } else if (tree) {
                const std::span children{xcb_query_tree_children(tree.get()), tree->children_len};
                for (std::uint32_t index = 0; index < children.size(); ++index) {
                    Place place = question.place;
                    place.push_back(index);
                    level.emplace_back(std::move(place), children[index]);
                }
            }
        }
    }
    // The server lists children from the bottom up, and a window lies above all that its parent does.
    std::ranges::sort(found);
    std::vector<WindowId> windows;
    windows.reserve(found.size());
    for (const auto& [place, window] : found)
        windows.push_back(window);
    return windows;
}

std::optional<std::u16string> X11Connection::Title(WindowId window) {
    const auto reply = Await<xcb_get_property_reply_t>(
        xcb_get_property(m_connection, false, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, kLongestTitle)
            .sequence);
    if (!reply || reply->format != 8)
        return std::nullopt;
    return FromUtf8({static_cast<const char*>(xcb_get_property_value(reply.get())), reply->value_len});
}

std::optional<int> X11Connection::ProcessId(WindowId window) {
    return TakeCardinal(AskCardinal(window, m_processId));
}

// A post is not checked: nobody is told whether it arrived, and a round trip to the server for each is
// what a busy server makes slow.
void X11Connection::Post(WindowId window, const Message& message) {
    if (!IsDeliverable(window))
        return;
    xcb_send_event(
        m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
        ClientMessage(window, m_post, {message.id, Word(message.wParam), Word(message.lParam)}).data());
    Flush();
}

std::optional<std::int32_t> X11Connection::Send(WindowId window, const Message& message,
                                                const ServeSent& serve) {
    const Tick start = TickCount();
    const std::uint32_t serial = ++m_serial;
    std::optional<std::int32_t>& answer = m_awaited[serial];
    // The round trip that checks the delivery takes in what came before it, a late answer among them.
    // The window's destruction is to be heard of also when it lies in a window manager's frame.
    const auto deliver = [&] {
        const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        if (IsDeliverable(window))
            xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &structure);
        return Deliver(window, m_send,
                       {message.id, Word(message.wParam), Word(message.lParam), m_replyWindow, serial});
    };
    const auto await = [&] {
        for (;;) {
            if (serve)
                ServeWaitingSends(serve);
            if (answer || IsLost())
                return answer;
            const Milliseconds left = kSendTimeout - Milliseconds{TickCount() - start};
            if (left <= Milliseconds::zero())
                return answer;
            // Answers that wait for the server to read are looked after, as the peer may wait for one.
            if (!ReadEvent())
                WaitForServer(m_answers.empty() ? left : std::min(left, kAnswerRetry));
        }
    };
    const std::optional<std::int32_t> result = m_hung.Send(window, serial, deliver, await);
    m_awaited.erase(serial);
    return result;
}

void X11Connection::ServeWaitingSends(const ServeSent& serve) {
    if (m_waitingForeign.TakeSent(m_events, serve))
        WriteAnswers();
}

// An answer costs no round trip: one to a window that has gone comes back as an error, which is ignored.
// It goes at once when it is alone and nothing waits to be read, since the library reads as it writes;
// else it goes with the others, as events are taken in (NextEvent) or before a wait (Flush).
void X11Connection::Reply(const BackendEvent& sent, std::int32_t result) {
    if (QueueAnswer(sent, result) && m_answers.size() == 1 && !HasInput())
        WriteAnswers();
}

bool X11Connection::QueueAnswer(const BackendEvent& sent, std::int32_t result) {
    std::size_t& waitingForSender = m_answersWaitingFor[sent.replyWindow];
    if (waitingForSender < kWaitingAnswersForOne && m_answers.size() < kWaitingAnswers) {
        ++waitingForSender;
        m_answers.push_back({sent.replyWindow, sent.serial, result});
        return true;
    }
    if (waitingForSender == 0)
        m_answersWaitingFor.erase(sent.replyWindow);
    if (!std::exchange(m_toldOfUnanswered, true))
        Trace(u"Other programs send faster than the display takes our answers: beyond %d waiting for one "
              u"program, or %d in all, sends go unanswered\r\n",
              kWaitingAnswersForOne, kWaitingAnswers);
    return false;
}

void X11Connection::WriteAnswers() {
    while (!m_answers.empty() && WrittenNotRead() < kAnswerBytesOnTheWay) {
        for (std::size_t count = 0; count < kAnswersPerWrite && !m_answers.empty(); ++count) {
            const Answer answer = m_answers.front();
            m_answers.pop_front();
            if (const auto found = m_answersWaitingFor.find(answer.window); --found->second == 0)
                m_answersWaitingFor.erase(found);
            if (IsDeliverable(answer.window))
                xcb_send_event(
                    m_connection, false, answer.window, XCB_EVENT_MASK_NO_EVENT,
                    ClientMessage(answer.window, m_reply, {answer.serial, Word(answer.result)}).data());
        }
        xcb_flush(m_connection);
    }
}

xcb_get_property_cookie_t X11Connection::AskCardinal(WindowId window, xcb_atom_t property) const {
    return xcb_get_property(m_connection, false, window, property, XCB_ATOM_CARDINAL, 0, 1);
}

std::optional<std::uint32_t> X11Connection::TakeCardinal(xcb_get_property_cookie_t cookie) {
    const auto reply = Await<xcb_get_property_reply_t>(cookie.sequence);
    if (!reply || reply->format != 32 || reply->value_len != 1)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool X11Connection::IsDeliverable(WindowId window) {
    // To the server these two numbers mean the window under the pointer and the one with the focus.
    return window != XCB_SEND_EVENT_DEST_POINTER_WINDOW && window != XCB_SEND_EVENT_DEST_ITEM_FOCUS;
}

X11Connection::EventBytes X11Connection::ClientMessage(WindowId window, xcb_atom_t type,
                                                       const MessageData& data) {
    xcb_client_message_event_t event{XCB_CLIENT_MESSAGE, kMessageFormat, 0, window, type, {}};
    std::ranges::copy(data, event.data.data32);
    EventBytes bytes{};
    static_assert(sizeof event == sizeof bytes);
    std::memcpy(bytes.data(), &event, sizeof event);
    return bytes;
}

bool X11Connection::Deliver(WindowId window, xcb_atom_t type, const MessageData& data) {
    if (!IsDeliverable(window))
        return false;
    return Succeeds(xcb_send_event_checked(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                                           ClientMessage(window, type, data).data()));
}

void X11Connection::OnClientMessage(const xcb_client_message_event_t& event) {
    if (event.format != kMessageFormat)
        return;
    const std::uint32_t* data = event.data.data32;
    const Message message{data[0], Number(data[1]), Number(data[2])};
    if (event.type == m_post || event.type == m_send) {
        const bool sent = event.type == m_send;
        const BackendEvent received{sent ? BackendEvent::Kind::Sent : BackendEvent::Kind::Posted,
                                    event.window,
                                    {},
                                    message,
                                    sent ? data[3] : kNoWindow,
                                    sent ? data[4] : 0};
        if (m_waitingForeign.Admit(received))
            m_events.push_back(received);
        else if (sent)
            QueueAnswer(received, 0); // the answer with nothing to say, so that the sender need not wait
    } else if (event.type == m_reply) {
        if (const auto awaited = m_awaited.find(data[0]); awaited != m_awaited.end())
            awaited->second = Number(data[1]);
        m_hung.Answered(data[0]);
    }
}

} // namespace platform
