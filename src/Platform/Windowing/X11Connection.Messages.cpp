#include "Platform/Windowing/X11Connection.h"

#include "Platform/Core/Text.h"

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
    struct Question {
        WindowId window;
        xcb_get_property_cookie_t takesPart;
        xcb_query_tree_cookie_t children;
    };

    // A window manager may have put a window inside any number of frames. The tree is walked level by
    // level, with all of a level's questions asked at once.
    std::vector<WindowId> found;
    for (std::vector<WindowId> level{m_root}; !level.empty();) {
        std::vector<Question> questions;
        for (const WindowId window : std::exchange(level, {}))
            questions.push_back(
                {window, AskCardinal(window, m_takesPart), xcb_query_tree(m_connection, window)});

        for (const Question& question : questions) {
            const auto tree = Await<xcb_query_tree_reply_t>(question.children.sequence);
            if (TakeCardinal(question.takesPart) == 1U)
                found.push_back(question.window);
            else if (tree)
                std::copy_n(xcb_query_tree_children(tree.get()), tree->children_len,
                            std::back_inserter(level));
        }
    }
    return found;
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

void X11Connection::Post(WindowId window, const Message& message) {
    Deliver(window, m_post, {message.id, Word(message.wParam), Word(message.lParam)});
}

std::optional<std::int32_t> X11Connection::Send(WindowId window, const Message& message) {
    const Tick start = TickCount();
    m_answer.reset();
    if (!Deliver(window, m_send,
                 {message.id, Word(message.wParam), Word(message.lParam), m_replyWindow, ++m_serial}))
        return std::nullopt;

    while (!m_answer && !IsLost()) {
        const Milliseconds left = kSendTimeout - Milliseconds{TickCount() - start};
        if (left <= Milliseconds::zero())
            break;
        if (!ReadEvent())
            WaitForServer(left);
    }
    return m_answer;
}

void X11Connection::Reply(const BackendEvent& sent, std::int32_t result) {
    Deliver(sent.replyWindow, m_reply, {sent.serial, Word(result)});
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

bool X11Connection::Deliver(WindowId window, xcb_atom_t type, const MessageData& data) {
    // To the server these two numbers mean the window under the pointer and the one with the focus.
    if (window == XCB_SEND_EVENT_DEST_POINTER_WINDOW || window == XCB_SEND_EVENT_DEST_ITEM_FOCUS)
        return false;
    xcb_client_message_event_t event{XCB_CLIENT_MESSAGE, kMessageFormat, 0, window, type, {}};
    std::ranges::copy(data, event.data.data32);
    return Succeeds(xcb_send_event_checked(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&event)));
}

void X11Connection::OnClientMessage(const xcb_client_message_event_t& event) {
    if (event.format != kMessageFormat)
        return;
    const std::uint32_t* data = event.data.data32;
    const Message message{data[0], Number(data[1]), Number(data[2])};
    const BackendEvent posted{BackendEvent::Kind::Posted, event.window, {}, message};
    if (event.type == m_post && m_waitingPosts.Admit(posted))
        m_events.push_back(posted);
    else if (event.type == m_send)
        m_events.push_back({BackendEvent::Kind::Sent, event.window, {}, message, data[3], data[4]});
    else if (event.type == m_reply && data[0] == m_serial)
        m_answer = Number(data[1]);
}

} // namespace platform
