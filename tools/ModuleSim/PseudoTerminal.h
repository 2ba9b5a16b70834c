#pragma once

#include "ModuleSim/Framing.h"

#include <chrono>
#include <string>

namespace modulesim {

/// The far end of a serial line. The program under test opens Path() as its tty.
class PseudoTerminal {
public:
    /// Throws std::system_error when the system has none to give.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& Path() const { return m_path; }

    /// Returns what has arrived, after waiting up to `timeout` of real time for the first byte.
    Bytes Read(std::chrono::milliseconds timeout = {});

    /// Never blocks. Returns how many bytes the line took, which is fewer than all when it is full.
    std::size_t Write(ByteView bytes);

    /// Holds up the program's writes, as a far end that stops reading does, until Resume lets them through.
    void Hold();
    void Resume();

    /// Pulls the device away: the path vanishes and whoever has it open gets errors.
    void Unplug();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

} // namespace modulesim
