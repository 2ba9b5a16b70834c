#include "Platform/Windowing/Messages.h"

#include "Platform/Windowing/MessageLoop.h"

namespace platform {

MessageId RegisterMessage(std::u16string_view name) {
    constexpr MessageId kFirstRegistered = 0xC000;
    static std::mutex mutex;
    static std::vector<std::u16string> names;

    const std::lock_guard lock{mutex};
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        found = names.emplace(found, name);
    return kFirstRegistered + static_cast<MessageId>(found - names.begin());
}

Backend& TopLevelWindow::System() {
    return MessageLoop::Current().m_backend;
}

std::optional<TopLevelWindow> TopLevelWindow::Find(std::u16string_view title) {
    const std::vector<WindowId> windows = System().ListWindows();
    for (auto id = windows.rbegin(); id != windows.rend(); ++id)
        if (System().Title(*id) == title)
            return TopLevelWindow{*id};
    return std::nullopt;
}

void TopLevelWindow::Enumerate(const std::function<bool(TopLevelWindow)>& visit) {
    for (const WindowId id : System().ListWindows())
        if (!visit(TopLevelWindow{id}))
            return;
}

void TopLevelWindow::Broadcast(const Message& message) {
    for (const WindowId id : System().ListWindows())
        System().Post(id, message);
}

std::optional<int> TopLevelWindow::ProcessId() const {
    return System().ProcessId(m_id);
}

void TopLevelWindow::Show() const {
    System().SetVisible(m_id, true);
}

void TopLevelWindow::BringToFront() const {
    System().Raise({&m_id, 1});
}

void TopLevelWindow::Post(const Message& message) const {
    System().Post(m_id, message);
}

std::optional<std::int32_t> TopLevelWindow::Send(const Message& message) const {
    // A window of our own could not answer while this thread waits.
    if (const auto result = MessageLoop::Current().SendMessage(m_id, message))
        return result;
    return MessageLoop::Current().SendAway(m_id, message);
}

} // namespace platform
