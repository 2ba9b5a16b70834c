#include "ModuleSim/Module.h"

#include <algorithm>
#include <utility>

namespace modulesim {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr std::uint16_t kHostIdentificationId = 0x1009;
constexpr int kBitsPerByte = 10; // with the start bit and the stop bit
constexpr milliseconds kPollPeriod = 1ms;

} // namespace

void Module::Poll(milliseconds now) {
    const std::lock_guard lock{m_mutex};
    for (const Bytes& payload : m_deframer.Feed(m_terminal.Read()))
        Receive(payload, now);

    while (!m_answers.empty() && m_answers.begin()->first <= now)
        Append(m_output, m_answers.extract(m_answers.begin()).mapped());

    if (m_hostListens)
        RunScenario(now);
    Transmit(now);
}

void Module::Start() {
    Stop();
    m_stopRequested = false;
    m_thread = std::thread{[this] {
        while (!m_stopRequested) {
            Poll(std::chrono::floor<milliseconds>(std::chrono::steady_clock::now().time_since_epoch()));
            std::this_thread::sleep_for(kPollPeriod);
        }
    }};
}

void Module::Stop() {
    m_stopRequested = true;
    if (m_thread.joinable())
        m_thread.join();
}

void Module::SendAll(const std::vector<Bytes>& payloads) {
    for (const Bytes& payload : payloads)
        Send(payload);
}

void Module::SendRaw(const Bytes& wire) {
    const std::lock_guard lock{m_mutex};
    Append(m_output, wire);
}

void Module::Play(Scenario scenario) {
    const std::lock_guard lock{m_mutex};
    m_scenario = std::move(scenario);
    m_nextStep = 0;
    m_pauseEnd.reset();
}

bool Module::IsIdle() const {
    const std::lock_guard lock{m_mutex};
    return m_nextStep == m_scenario.size() && m_output.empty() && m_answers.empty();
}

void Module::Unplug() {
    const std::lock_guard lock{m_mutex};
    m_terminal.Unplug();
}

std::vector<Bytes> Module::TakeReceived() {
    const std::lock_guard lock{m_mutex};
    return std::exchange(m_received, {});
}

std::vector<std::string> Module::TakeMarks() {
    const std::lock_guard lock{m_mutex};
    return std::exchange(m_marks, {});
}

void Module::Inject(const Fault& fault) {
    const std::lock_guard lock{m_mutex};
    m_firmware.Inject(fault);
}

void Module::ClearFaults() {
    const std::lock_guard lock{m_mutex};
    m_firmware.ClearFaults();
}

std::optional<Bytes> Module::FlashedImage() const {
    const std::lock_guard lock{m_mutex};
    return m_firmware.Image();
}

void Module::Receive(const Bytes& payload, milliseconds now) {
    m_received.push_back(payload);
    const std::uint16_t id = payload.size() >= sizeof(std::uint16_t) ? WordAt(payload, 0) : 0;

    if (id == kHostIdentificationId) {
        m_hostListens = true;
        if (std::optional<Identity> identity = m_options.identity) {
            if (m_firmware.Image())
                identity->version = m_options.updatedVersion;
            m_answers.emplace(now, Frame(Identification(*identity)));
        }
    } else if (id == FirmwareReceiver::kRequestId) {
        m_hostListens = false;
        const FirmwareReceiver::Answer answer = m_firmware.Handle(payload);
        m_answers.emplace(now + answer.delay, answer.wire);
        if (!answer.early.empty())
            m_answers.emplace(now + answer.earlyDelay, answer.early);
    }
}

// Writes the bytes that a real line would have begun by the end of this millisecond.
void Module::Transmit(milliseconds now) {
    std::size_t count = m_output.size();
    if (m_options.baud > 0) {
        const nanoseconds byteTime = nanoseconds{1s} * kBitsPerByte / m_options.baud;
        const nanoseconds first = m_nextByteDue.value_or(now);
        const std::int64_t due = (now + kPollPeriod - first + byteTime - 1ns) / byteTime;
        count = std::clamp<std::int64_t>(due, 0, count);
        m_nextByteDue = first + byteTime * count;
    }
    if (count > 0) {
        const std::size_t written = m_terminal.Write(ByteView{m_output}.first(count));
        m_output.erase(m_output.begin(), m_output.begin() + written);
    }
    if (m_output.empty())
        m_nextByteDue.reset();
}

void Module::RunScenario(milliseconds now) {
    for (; m_nextStep < m_scenario.size(); ++m_nextStep) {
        const Step& step = m_scenario[m_nextStep];
        if (const auto* wire = std::get_if<Bytes>(&step)) {
            Append(m_output, *wire);
        } else if (const auto* fault = std::get_if<Fault>(&step)) {
            m_firmware.Inject(*fault);
        } else if (const auto* mark = std::get_if<Mark>(&step)) {
            m_marks.push_back(mark->name);
        } else if (const auto* pause = std::get_if<milliseconds>(&step)) {
            // A pause begins when the line has caught up.
            if (!m_pauseEnd && m_output.empty())
                m_pauseEnd = now + *pause;
            if (!m_pauseEnd || now < *m_pauseEnd)
                return;
            m_pauseEnd.reset();
        } else {
            // So does the next round, or the queue would grow without end.
            if (m_output.empty())
                m_nextStep = 0;
            return;
        }
    }
}

} // namespace modulesim
