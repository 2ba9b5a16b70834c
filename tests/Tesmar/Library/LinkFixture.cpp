#include "Tesmar/Library/LinkFixture.h"

#include "ModuleSim/Framing.h"

#include <thread>

bool Client::Await(const std::string& entry, int count, std::chrono::milliseconds timeout) {
    std::unique_lock lock{m_mutex};
    return m_called.wait_for(lock, timeout, [&] { return std::ranges::count(m_calls, entry) >= count; });
}

Client::Calls Client::TakeCalls() {
    const std::lock_guard lock{m_mutex};
    Calls calls(m_calls.begin() + static_cast<std::ptrdiff_t>(m_taken), m_calls.end());
    m_taken = m_calls.size();
    return calls;
}

int Client::Note(const std::string& entry, const void* record, std::size_t size) {
    {
        const std::lock_guard lock{m_mutex};
        m_calls.push_back(entry);
        const auto* first = static_cast<const std::uint8_t*>(record);
        m_records[entry] = first != nullptr ? Bytes(first, first + size) : Bytes{};
    }
    m_called.notify_all();
    return 1;
}

HalvernLink::~HalvernLink() {
    if (halvern && id >= 0) {
        EXPECT_EQ(halvern->Tesmar_Remove(id), TESMAR_OK);
    }
}

Bytes HalvernLink::ReadAtLeast(std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Bytes bytes;
    for (auto now = std::chrono::steady_clock::now(); bytes.size() < count && now < deadline;
         now = std::chrono::steady_clock::now())
        modulesim::Append(bytes,
                          line.Read(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)));
    return bytes;
}

void HalvernLink::Write(const Bytes& wire) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    modulesim::ByteView rest = wire;
    while (!rest.empty() && std::chrono::steady_clock::now() < deadline) {
        rest = rest.subspan(line.Write(rest));
        if (!rest.empty())
            std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(rest.empty()) << "the library stopped reading";
}

void HalvernLink::Send(const Bytes& payload) {
    Write(modulesim::Frame(payload));
}
