#include "Platform/Windowing/X11Connection.h"

#include "Platform/Core/Debug.h"
#include "Platform/Core/Process.h"
#include "Platform/Windowing/X11Backend.h"

namespace platform {
namespace {

constexpr std::uint8_t kDepth = 24;
/// Pixels in one request: 64 KB, which a socket that has room to write takes at once.
constexpr int kBandPixels = 16'000;

/// The protocol knows no empty window.
std::uint16_t Side(int length) {
    return static_cast<std::uint16_t>(std::max(length, 1));
}

} // namespace

std::unique_ptr<Backend> X11Backend::Connect() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; screenNumber > 0; --screenNumber)
            xcb_screen_next(&screens);
        if (screens.data->root_depth == kDepth)
            return std::make_unique<X11Connection>(connection, *screens.data);
        Trace(u"The display is %d bits deep, not %d\r\n", screens.data->root_depth, kDepth);
    }
    xcb_disconnect(connection);
    return nullptr;
}

X11Connection::X11Connection(xcb_connection_t* connection, const xcb_screen_t& screen)
    : m_connection(connection), m_root(screen.root) {
    CatchSignals();
    xcb_create_gc(m_connection, m_graphics, m_root, 0, nullptr);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_replyWindow, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // To hear of windows that come in front of ours.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
}

X11Connection::~X11Connection() {
    // A server may drop what it has not yet read from a client that has left.
    Await<xcb_get_input_focus_reply_t>(xcb_get_input_focus(m_connection).sequence);
    xcb_disconnect(m_connection);
    RestoreSignals();
}

WindowId X11Connection::CreateWindow(const Rect& frame) {
    const xcb_window_t window = xcb_generate_id(m_connection);
    // No background, so that nothing is erased ahead of a paint.
    const std::uint32_t attributes[] = {true, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                                  XCB_EVENT_MASK_BUTTON_RELEASE};
    const bool created = Succeeds(xcb_create_window_checked(
        m_connection, XCB_COPY_FROM_PARENT, window, m_root, frame.x, frame.y, Side(frame.width),
        Side(frame.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
        XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, attributes));
    return created && !IsLost() ? window : kNoWindow;
}

// Each operation flushes, since its caller may go on to block for seconds.

void X11Connection::DestroyWindow(WindowId window) {
    xcb_destroy_window(m_connection, window);
    Flush();
}

void X11Connection::SetTitle(WindowId window, std::u16string_view title) {
    const std::string name = ToUtf8(title);
    const bool isAscii = name.size() == title.size();
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        isAscii ? xcb_atom_t{XCB_ATOM_STRING} : Atom("UTF8_STRING"), 8, name.size(),
                        name.data());
    SetCardinals(window, m_processId, std::array{static_cast<std::uint32_t>(CurrentProcessId())});
    SetCardinals(window, m_takesPart, std::array{std::uint32_t{1}});
}

void X11Connection::SetIcon(WindowId window, const Bitmap& icon) {
    constexpr std::uint32_t kOpaque = 0xFF000000;
    std::vector<std::uint32_t> values{Side(icon.size.width), Side(icon.size.height)};
    for (int y = 0; y < icon.size.height; ++y)
        for (int x = 0; x < icon.size.width; ++x)
            values.push_back(kOpaque | icon.PixelAt({x, y}).ToPixel());
    SetCardinals(window, Atom("_NET_WM_ICON"), values);
}

void X11Connection::Move(WindowId window, const Rect& frame) {
    const std::int32_t values[] = {frame.x, frame.y, Side(frame.width), Side(frame.height)};
    xcb_configure_window(m_connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    Flush();
}

void X11Connection::SetVisible(WindowId window, bool visible) {
    (visible ? xcb_map_window : xcb_unmap_window)(m_connection, window);
    Flush();
}

void X11Connection::Raise(std::span<const WindowId> windows) {
    // Each goes straight to its place, so that an owner never flickers over its dialog.
    WindowId inFront = kNoWindow;
    for (const WindowId window : windows) {
        const std::uint32_t above[] = {XCB_STACK_MODE_ABOVE};
        const std::uint32_t below[] = {inFront, XCB_STACK_MODE_BELOW};
        if (inFront == kNoWindow)
            xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, above);
        else
            xcb_configure_window(m_connection, window,
                                 XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
        inFront = window;
    }
    Flush();
}

void X11Connection::Present(WindowId window, const Surface& pixels, const Rect& area) {

    const int rowsPerBand = std::max(kBandPixels / area.width, 1);
    for (int top = area.y; top < area.Bottom(); top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, area.Bottom() - top);
        AwaitRoomToWrite();
        m_band.clear();
        for (int y = top; y < top + rows; ++y) {
            const auto row = pixels.Row(y).subspan(area.x, area.width);
            m_band.insert(m_band.end(), row.begin(), row.end());
        }
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, m_graphics, area.width, rows, area.x,
                      top, 0, kDepth, std::span{m_band}.size_bytes(),
                      reinterpret_cast<const std::uint8_t*>(m_band.data()));
    }
    Flush();
}

xcb_atom_t X11Connection::Atom(std::string_view name) {
    const auto reply = Await<xcb_intern_atom_reply_t>(
        xcb_intern_atom(m_connection, false, name.size(), name.data()).sequence);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void X11Connection::SetCardinals(WindowId window, xcb_atom_t property,
                                 std::span<const std::uint32_t> values) {
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32,
                        values.size(), values.data());
    Flush();
}

} // namespace platform
