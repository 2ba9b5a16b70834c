#include "Platform/Windowing/Window.h"

#include "Platform/Windowing/MessageLoop.h"

#include <utility>

namespace platform {
namespace {

/// Beyond this, taking over the whole window is cheaper than keeping the list.
constexpr std::size_t kMostInvalidAreas = 128;

MessageLoop& Loop() {
    return MessageLoop::Current();
}

} // namespace

Window::Window() = default;

Window::~Window() {
    Destroy();
}

bool Window::Create(const Rect& frame) {
    if (IsOpen() || Loop().m_quitting)
        return false;
    m_id = Loop().m_backend.CreateWindow(frame);
    if (!IsOpen())
        return false;
    m_frame = frame;
    Loop().m_windows.push_back(this);
    return true;
}

void Window::Destroy() {
    if (!IsOpen() || std::exchange(m_destroying, true))
        return;
    MessageLoop& loop = Loop();
    for (const WindowId id : loop.ModalsAbove(*this))
        if (Window* modal = loop.FindWindow(id))
            modal->Destroy();
    OnDestroy();

    std::erase_if(loop.m_timers, [this](const auto& timer) { return timer.window == this; });
    std::erase(loop.m_windows, this);
    loop.m_backend.DestroyWindow(m_id.exchange(kNoWindow));
    m_visibility = Visibility::NotYetShown;
    m_topMost = false;
    m_destroying = false;
}

bool Window::IsOpen() const {
    return m_id != kNoWindow;
}

void Window::SetTitle(std::u16string_view title) {
    if (IsOpen())
        Loop().m_backend.SetTitle(m_id, title);
}

void Window::SetIcon(const Bitmap& icon) {
    if (IsOpen())
        Loop().m_backend.SetIcon(m_id, icon);
}

void Window::MakeTopMost() {
    m_topMost = true;
    BringToFront();
}

void Window::Move(const Rect& frame) {
    if (!IsOpen())
        return;
    const bool moved = std::exchange(m_frame, frame) != frame;
    Loop().m_backend.Move(m_id, frame);
    if (moved)
        m_invalid = {ClientRect()};
}

void Window::Show() {
    if (!IsOpen())
        return;
    if (std::exchange(m_visibility, Visibility::Shown) != Visibility::Shown) {
        m_invalid = {ClientRect()};
        if (m_topMost)
            BringToFront();
    }
    Loop().m_backend.SetVisible(m_id, true);
}

void Window::Hide() {
    if (!IsOpen())
        return;
    // Also when it is hidden as far as we know: another program may have shown it.
    m_visibility = Visibility::Hidden;
    Loop().m_backend.SetVisible(m_id, false);
}

void Window::BringToFront() {
    if (!IsOpen())
        return;
    std::vector<WindowId> order = Loop().ModalsAbove(*this);
    order.push_back(m_id);
    Loop().m_backend.Raise(order);
}

Rect Window::ClientRect() const {
    return Rect::At({}, m_frame.GetSize());
}

void Window::InvalidateRect(const Rect& area) {
    const Rect added = area.Intersected(ClientRect());
    if (added.IsEmpty() ||
        std::ranges::any_of(m_invalid, [&](const Rect& old) { return old.Contains(added); }))
        return;
    std::erase_if(m_invalid, [&](const Rect& old) { return added.Contains(old); });
    m_invalid.push_back(added);
    if (m_invalid.size() > kMostInvalidAreas)
        m_invalid = {ClientRect()};
}

void Window::Update() {
    if (!NeedsPaint())
        return;
    const std::vector<Rect> region = std::exchange(m_invalid, {});
    if (m_pixels.GetSize() != m_frame.GetSize())
        m_pixels = Surface{m_frame.GetSize()};

    DrawContext dc{m_pixels};
    OnEraseBkgnd(dc);
    OnPaint(dc);
    for (const Rect& area : region)
        if (IsOpen() && !area.IsEmpty())
            Loop().m_backend.Present(m_id, m_pixels, area);
}

TimerId Window::SetTimer(TimerId id, Milliseconds period) {
    if (!IsOpen())
        return 0;
    KillTimer(id);
    period = std::max(period, Milliseconds{1});
    Loop().m_timers.push_back({this, id, period, TickCount() + static_cast<Tick>(period.count())});
    return id;
}

void Window::KillTimer(TimerId id) {
    if (IsOpen())
        std::erase_if(Loop().m_timers,
                      [&](const auto& timer) { return timer.window == this && timer.id == id; });
}

void Window::Post(const Message& message) {
    if (const WindowId id = m_id; id != kNoWindow)
        Loop().PostMessage(id, message);
}

bool Window::PreTranslateMessage(const Message&) {
    return false;
}

std::int32_t Window::OnMessage(const Message& message) {
    if (message.id == WM_CLOSE)
        Destroy();
    return 0;
}

bool Window::OnEraseBkgnd(DrawContext&) {
    return false;
}

void Window::OnPaint(DrawContext&) {}
void Window::OnTimer(TimerId) {}
void Window::OnLButtonDown(Point) {}
void Window::OnLButtonUp(Point) {}
void Window::OnDestroy() {}

} // namespace platform
