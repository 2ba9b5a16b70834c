#include "Support/SendFlood.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace support {
namespace {

/// Sends between two looks for answers: enough that the looks cost nothing, few enough that the
/// answers never wait long.
constexpr int kSendsPerLook = 256;
constexpr std::uint8_t kSentByClient = 0x80;

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

xcb_atom_t Intern(xcb_connection_t* x, std::string_view name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply{
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.data()), nullptr), &std::free};
    return reply ? reply->atom : xcb_atom_t{XCB_NONE};
}

} // namespace

SendFlood::SendFlood(const std::string& display, std::uint32_t receiver, const Words& message)
    : m_display(display), m_receiver(receiver), m_message(message) {
    // Connected here, so that a missing server is the constructor's failure.
    Connection probe{xcb_connect(m_display.c_str(), nullptr), &xcb_disconnect};
    if (xcb_connection_has_error(probe.get()) != 0)
        throw std::runtime_error("cannot open the display " + m_display);
    m_thread = std::jthread{[this](std::stop_token stop) { Run(std::move(stop)); }};
}

void SendFlood::Stop() {
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

void SendFlood::Run(std::stop_token stop) {
    const Connection connection{xcb_connect(m_display.c_str(), nullptr), &xcb_disconnect};
    xcb_connection_t* x = connection.get();
    const xcb_window_t replies = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, replies, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root,
                      0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t send = Intern(x, "_VELT_SEND");
    const xcb_atom_t reply = Intern(x, "_VELT_REPLY");

    xcb_client_message_event_t event{XCB_CLIENT_MESSAGE, 32, 0, m_receiver, send, {}};
    std::ranges::copy(m_message, event.data.data32);
    event.data.data32[3] = replies;
    for (std::uint32_t serial = 1; !stop.stop_requested() && xcb_connection_has_error(x) == 0;) {
        for (int count = 0; count < kSendsPerLook; ++count) {
            event.data.data32[4] = serial++;
            xcb_send_event(x, 0, m_receiver, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        }
        xcb_flush(x);
        m_sent += kSendsPerLook;
        while (xcb_generic_event_t* answer = xcb_poll_for_event(x)) {
            if ((answer->response_type & ~kSentByClient) == XCB_CLIENT_MESSAGE &&
                reinterpret_cast<const xcb_client_message_event_t*>(answer)->type == reply)
                ++m_answered;
            std::free(answer);
        }
    }
    // A round trip: the server has passed on every send before it.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

} // namespace support
