#pragma once

#include "ModuleSim/Payloads.h"
#include "ModuleSim/PseudoTerminal.h"
#include "ModuleSim/Scenario.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace modulesim {

struct ModuleOptions {
    /// What it answers the host's identification with. Without one it does not answer.
    std::optional<Identity> identity = Identity{};
    /// The version that it reports once it has been flashed, in tenths.
    std::uint8_t updatedVersion = 12;
    /// The pace of what it sends; 0 is as fast as the line takes it.
    int baud = 115200;
};

/// The module on a pseudo-terminal. It does nothing by itself: either call Poll with a clock of your
/// own, in lock step with the code under test, or Start it on its own thread in real time.
///
/// Every operation but Start and Stop may be called from any thread.
class Module {
public:
    explicit Module(const ModuleOptions& options = {}) : m_options(options) {}
    ~Module() { Stop(); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// The tty to hand to the host, as in VELT_COM3.
    const std::string& Path() const { return m_terminal.Path(); }

    /// Answers what has arrived and sends what is due. `now` counts from any origin and never goes back.
    void Poll(std::chrono::milliseconds now);
    void Start();
    void Stop();

    /// These queue their bytes for the next poll, whether or not anybody listens yet.
    void Send(const Bytes& payload) { SendRaw(Frame(payload)); }
    void SendAll(const std::vector<Bytes>& payloads);
    void SendRaw(const Bytes& wire);

    /// Replaces the scenario. It runs once the host has identified itself, and rests from the first
    /// request of a download until the host does so again.
    void Play(Scenario scenario);

    /// Whether the scenario has ended and everything queued has gone out.
    bool IsIdle() const;

    void Unplug();

    /// Returns and forgets the payloads received from the host, oldest first.
    std::vector<Bytes> TakeReceived();
    /// The same for the marks that the scenario has passed.
    std::vector<std::string> TakeMarks();

    void Inject(const Fault& fault);
    void ClearFaults();
    std::optional<Bytes> FlashedImage() const;

private:
    void Receive(const Bytes& payload, std::chrono::milliseconds now);
    void Transmit(std::chrono::milliseconds now);
    void RunScenario(std::chrono::milliseconds now);

    const ModuleOptions m_options;
    std::thread m_thread;
    std::atomic<bool> m_stopRequested = false;

    mutable std::mutex m_mutex; // guards all below
    PseudoTerminal m_terminal;
    Deframer m_deframer;
    std::vector<Bytes> m_received;
    FirmwareReceiver m_firmware;
    bool m_hostListens = false;

    std::multimap<std::chrono::milliseconds, Bytes> m_answers; // by the time they are due
    Bytes m_output;
    std::optional<std::chrono::nanoseconds> m_nextByteDue; // none while the line is idle

    Scenario m_scenario;
    std::size_t m_nextStep = 0;
    std::optional<std::chrono::milliseconds> m_pauseEnd;
    std::vector<std::string> m_marks;
};

} // namespace modulesim
