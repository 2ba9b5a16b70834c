#include "Platform/Windowing/HungWindows.h"

#include <algorithm>

namespace platform {

void HungWindows::Answered(std::uint32_t serial) {
    std::erase_if(m_awaited,
                  [serial](const auto& hung) { return std::ranges::count(hung.second, serial) != 0; });
}

void HungWindows::Forget(WindowId window) {
    m_awaited.erase(window);
    for (Wait& wait : m_waits)
        wait.gone = wait.gone || wait.window == window;
}

void HungWindows::Expect(WindowId window, std::uint32_t serial) {
    if (!IsHung(window) && m_awaited.size() >= kWindowsKept)
        m_awaited.erase(m_awaited.begin());
    std::deque<std::uint32_t>& sends = m_awaited[window];
    sends.push_back(serial);
    if (sends.size() > kSendsKept)
        sends.pop_front();
}

} // namespace platform
