#include "NaviSim/Client.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

namespace navisim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kColorDepth = 24;
constexpr std::uint32_t kColorMask = 0xFFFFFF;
constexpr std::uint8_t kSyntheticFlag = 0x80;
constexpr std::uint32_t kLongestProperty = 64; // in 32-bit words

template <typename Reply>
auto Own(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>{reply, &std::free};
}

std::uint32_t Word(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace

Client::Client(std::string_view title, const std::string& display)
    : m_connection(xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr), &xcb_disconnect) {
    if (!IsConnected())
        throw std::runtime_error("cannot open the display");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(Server())).data->root;
    m_markAtom = Intern("_VELT_WINDOW");
    m_postAtom = Intern("_VELT_POST");
    m_sendAtom = Intern("_VELT_SEND");
    m_replyAtom = Intern("_VELT_REPLY");

    m_window = xcb_generate_id(Server());
    const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS;
    xcb_create_window(Server(), XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, kScreen.width, kScreen.height,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    m_pen = xcb_generate_id(Server());
    xcb_create_gc(Server(), m_pen, m_window, 0, nullptr);

    const auto setNumber = [this](xcb_atom_t name, std::uint32_t value) {
        xcb_change_property(Server(), XCB_PROP_MODE_REPLACE, m_window, name, XCB_ATOM_CARDINAL, 32, 1,
                            &value);
    };
    xcb_change_property(Server(), XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        title.size(), title.data());
    setNumber(Intern("_NET_WM_PID"), getpid());
    setNumber(m_markAtom, 1);
    Property(m_window, m_markAtom); // a round trip: from here on others can find the window
}

bool Client::IsConnected() const {
    return xcb_connection_has_error(Server()) == 0;
}

void Client::Show() {
    Own(xcb_request_check(Server(), xcb_map_window_checked(Server(), m_window)));
}

void Client::Paint(const Pixels& pixels) {
    // By rows, since the whole picture is longer than a request may be.
    for (int y = 0; y < kScreen.height; ++y) {
        xcb_put_image(Server(), XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_pen, kScreen.width, 1, 0, y, 0,
                      kColorDepth, kScreen.width * sizeof(std::uint32_t),
                      reinterpret_cast<const std::uint8_t*>(&pixels.at(y * kScreen.width)));
    }
    xcb_flush(Server());
}

std::vector<xcb_window_t> Client::Peers() {
    std::vector<xcb_window_t> peers;
    std::vector<xcb_window_t> unvisited{m_root};
    while (!unvisited.empty()) {
        const xcb_window_t window = unvisited.back();
        unvisited.pop_back();
        if (!Property(window, m_markAtom).empty()) {
            peers.push_back(window);
        } else if (const auto tree =
                       Own(xcb_query_tree_reply(Server(), xcb_query_tree(Server(), window), nullptr))) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            unvisited.insert(unvisited.end(), children, children + tree->children_len);
        }
    }
    return peers;
}

std::optional<xcb_window_t> Client::Find(std::string_view title) {
    for (const xcb_window_t peer : Peers()) {
        if (Property(peer, XCB_ATOM_WM_NAME) == title)
            return peer;
    }
    return std::nullopt;
}

void Client::Post(xcb_window_t receiver, const Message& message) {
    Deliver(receiver, m_postAtom, {message.id, Word(message.wParam), Word(message.lParam)});
}

void Client::PostRepeatedly(xcb_window_t receiver, const Message& message, int times) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = receiver;
    event.type = m_postAtom;
    event.data.data32[0] = message.id;
    event.data.data32[1] = Word(message.wParam);
    event.data.data32[2] = Word(message.lParam);
    for (int count = 0; count < times; ++count)
        xcb_send_event(Server(), 0, receiver, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    Property(m_window, m_markAtom); // a round trip: the server has passed on all before it
}

std::optional<std::int32_t> Client::Send(xcb_window_t receiver, const Message& message,
                                         std::chrono::milliseconds limit) {
    m_reply.reset();
    Deliver(receiver, m_sendAtom,
            {message.id, Word(message.wParam), Word(message.lParam), m_window, ++m_serial});
    const Deadline deadline = Clock::now() + limit;
    while (!m_reply && Receive(deadline)) {
    }
    return m_reply;
}

std::optional<Event> Client::NextEvent(std::chrono::milliseconds limit) {
    const Deadline deadline = Clock::now() + limit;
    while (m_events.empty()) {
        if (!Receive(deadline))
            return std::nullopt;
    }
    const Event event = m_events.front();
    m_events.pop_front();
    return event;
}

std::optional<Area> Client::Placement(xcb_window_t window) {
    const auto size = Own(xcb_get_geometry_reply(Server(), xcb_get_geometry(Server(), window), nullptr));
    const auto origin = Own(xcb_translate_coordinates_reply(
        Server(), xcb_translate_coordinates(Server(), window, m_root, 0, 0), nullptr));
    if (!size || !origin)
        return std::nullopt;
    return Area{origin->dst_x, origin->dst_y, size->width, size->height};
}

bool Client::IsVisible(xcb_window_t window) {
    const auto attributes =
        Own(xcb_get_window_attributes_reply(Server(), xcb_get_window_attributes(Server(), window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t Client::WindowAt(int x, int y) {
    const auto point = Own(xcb_translate_coordinates_reply(
        Server(), xcb_translate_coordinates(Server(), m_root, m_root, x, y), nullptr));
    return point ? point->child : xcb_window_t{XCB_NONE};
}

Pixels Client::Capture(const Area& area) {
    const auto request = xcb_get_image(Server(), XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, area.x, area.y,
                                       area.width, area.height, kColorMask);
    const auto image = Own(xcb_get_image_reply(Server(), request, nullptr));
    if (!image || image->depth != kColorDepth)
        throw std::runtime_error("cannot read the screen");
    Pixels pixels(area.width * area.height);
    std::memcpy(pixels.data(), xcb_get_image_data(image.get()), pixels.size() * sizeof(std::uint32_t));
    return pixels;
}

xcb_atom_t Client::Intern(std::string_view name) {
    const auto reply =
        Own(xcb_intern_atom_reply(Server(), xcb_intern_atom(Server(), 0, name.size(), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_NONE};
}

std::string Client::Property(xcb_window_t window, xcb_atom_t name) {
    const auto reply = Own(xcb_get_property_reply(
        Server(), xcb_get_property(Server(), 0, window, name, XCB_ATOM_ANY, 0, kLongestProperty), nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

void Client::Deliver(xcb_window_t receiver, xcb_atom_t type, const Words& words) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = receiver;
    event.type = type;
    std::copy(words.begin(), words.end(), event.data.data32);
    // The receiver may have gone, which is no error of ours.
    Own(xcb_request_check(Server(), xcb_send_event_checked(Server(), 0, receiver, XCB_EVENT_MASK_NO_EVENT,
                                                           reinterpret_cast<const char*>(&event))));
}

bool Client::Receive(Deadline deadline) {
    auto event = Own(xcb_poll_for_event(Server()));
    while (!event) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !IsConnected())
            return false;
        pollfd socket{xcb_get_file_descriptor(Server()), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(left.count()));
        event.reset(xcb_poll_for_event(Server()));
    }

    switch (event->response_type & ~kSyntheticFlag) {
    case XCB_CLIENT_MESSAGE: OnClientMessage(reinterpret_cast<xcb_client_message_event_t&>(*event)); break;
    case XCB_BUTTON_PRESS:
        if (const auto& press = reinterpret_cast<xcb_button_press_event_t&>(*event);
            press.detail == XCB_BUTTON_INDEX_1)
            m_events.push_back({.kind = Event::Kind::Touched, .x = press.event_x, .y = press.event_y});
        break;
    case XCB_EXPOSE:
        if (reinterpret_cast<xcb_expose_event_t&>(*event).count == 0)
            m_events.push_back({.kind = Event::Kind::Exposed});
        break;
    default: break;
    }
    return true;
}

void Client::OnClientMessage(const xcb_client_message_event_t& event) {
    if (event.format != 32)
        return;
    const std::uint32_t* words = event.data.data32;
    const Message message{words[0], static_cast<std::int32_t>(words[1]), static_cast<std::int32_t>(words[2])};
    if (event.type == m_postAtom) {
        m_events.push_back({Event::Kind::Posted, message});
    } else if (event.type == m_sendAtom) {
        m_events.push_back({Event::Kind::Sent, message});
        Deliver(words[3], m_replyAtom, {words[4], 0});
    } else if (event.type == m_replyAtom && words[0] == m_serial) {
        m_reply = static_cast<std::int32_t>(words[1]);
    }
}

} // namespace navisim
