#include "Platform/Windowing/Dialog.h"

#include "Platform/Core/Debug.h"
#include "Platform/Windowing/MessageLoop.h"

#include <utility>

namespace platform {
namespace {

/// A point is 4/3 of a pixel, and a cell is about 6/5 of the type size.
constexpr int CellHeight(int points) {
    return points * 8 / 5;
}

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_size{dialogTemplate.size.width * kPixelsPerDialogUnit,
             dialogTemplate.size.height * kPixelsPerDialogUnit},
      m_font{dialogTemplate.fontFace, CellHeight(dialogTemplate.fontPoints)},
      m_controls(dialogTemplate.controls.begin(), dialogTemplate.controls.end()) {}

bool Dialog::Open() {
    if (!Create(Rect::At({(kScreen.width - m_size.width) / 2, (kScreen.height - m_size.height) / 2}, m_size)))
        return false;
    OnInitDialog();
    if (m_visibility == Visibility::NotYetShown)
        Show();
    return IsOpen();
}

void Dialog::DoModal() {
    MessageLoop& loop = MessageLoop::Current();
    // An owner that is gone is waiting for its handler to return; a new dialog would keep it waiting.
    if (!std::ranges::all_of(loop.m_modalCalls, &Window::IsOpen))
        return;
    loop.m_modalCalls.push_back(this);
    if (Open())
        loop.RunUntil([this] { return !IsOpen(); });
    loop.m_modalCalls.pop_back();
}

Rect Dialog::GetItemFrame(int id) const {
    return Item(id).bounds.Translated(Frame().x, Frame().y);
}

void Dialog::SetItemText(int id, std::u16string_view text) {
    ChangeItem(id).text = text;
}

std::u16string Dialog::GetItemText(int id) const {
    return Item(id).text;
}

void Dialog::EnableItem(int id, bool enabled) {
    Control& control = ChangeItem(id);
    control.enabled = enabled;
    control.pressed = control.pressed && enabled;
}

bool Dialog::IsItemEnabled(int id) const {
    return Item(id).enabled;
}

void Dialog::SetProgressRange(int id, int lowest, int highest) {
    DEBUGCHK(lowest <= highest);
    Control& bar = ChangeItem(id);
    bar.lowest = lowest;
    bar.highest = highest;
    SetProgressPosition(id, bar.position);
}

void Dialog::SetProgressPosition(int id, int position) {
    Control& bar = ChangeItem(id);
    bar.position = std::clamp(position, bar.lowest, bar.highest);
}

int Dialog::GetProgressPosition(int id) const {
    return Item(id).position;
}

bool Dialog::OnInitDialog() {
    DoDataExchange();
    return true;
}

void Dialog::DoDataExchange() {}

void Dialog::OnCommand(int id) {
    if (id == IDCANCEL)
        Destroy();
}

void Dialog::OnPaint(DrawContext& dc) {
    PaintDialogGround(dc, ClientRect());
    for (const Control& control : m_controls)
        control.Paint(dc, m_font);
}

void Dialog::OnLButtonDown(Point point) {
    for (Control& control : m_controls) {
        const bool hit =
            control.kind == ControlKind::PushButton && control.enabled && control.bounds.Contains(point);
        if (std::exchange(control.pressed, hit) != hit)
            InvalidateRect(control.bounds);
    }
}

void Dialog::OnLButtonUp(Point point) {
    const auto button = std::ranges::find_if(m_controls, &Control::pressed);
    if (button == m_controls.end())
        return;
    button->pressed = false;
    InvalidateRect(button->bounds);
    // Sliding off a button takes the press back.
    if (button->bounds.Contains(point))
        OnCommand(button->id);
}

std::size_t Dialog::IndexOf(int id) const {
    const auto found = std::ranges::find(m_controls, id, &Control::id);
    DEBUGCHK(found != m_controls.end());
    return found - m_controls.begin();
}

Control& Dialog::ChangeItem(int id) {
    Control& control = m_controls[IndexOf(id)];
    InvalidateRect(control.bounds);
    return control;
}

} // namespace platform
