#include "ModuleSim/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace modulesim {
namespace {

constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

bool MakeRaw(int descriptor) {
    termios settings{};
    if (tcgetattr(descriptor, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    return tcsetattr(descriptor, TCSANOW, &settings) == 0;
}

} // namespace

PseudoTerminal::PseudoTerminal() : m_master(posix_openpt(kOpenFlags)) {
    // Holding the other end open as well keeps the line up, and free of echo, between its users.
    std::array<char, 64> path{};
    if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0 &&
        ptsname_r(m_master, path.data(), path.size()) == 0)
        m_slave = open(path.data(), kOpenFlags);

    if (m_slave < 0 || !MakeRaw(m_slave)) {
        const int error = errno;
        Unplug();
        throw std::system_error(error, std::generic_category(), "cannot open a pseudo-terminal");
    }
    m_path = path.data();
}

PseudoTerminal::~PseudoTerminal() {
    Unplug();
}

Bytes PseudoTerminal::Read(std::chrono::milliseconds timeout) {
    pollfd line{m_master, POLLIN, 0};
    if (poll(&line, 1, static_cast<int>(timeout.count())) <= 0)
        return {};

    Bytes bytes;
    std::array<std::uint8_t, 4096> buffer{};
    for (ssize_t count = 0; (count = read(m_master, buffer.data(), buffer.size())) > 0;)
        Append(bytes, std::span{buffer}.first(count));
    return bytes;
}

std::size_t PseudoTerminal::Write(ByteView bytes) {
    const ssize_t count = write(m_master, bytes.data(), bytes.size());
    return count < 0 ? 0 : count;
}

// We hold the program's end open too, and stopping that end's output stops the program's writes with it.
void PseudoTerminal::Hold() {
    tcflow(m_slave, TCOOFF);
}

void PseudoTerminal::Resume() {
    tcflow(m_slave, TCOON);
}

void PseudoTerminal::Unplug() {
    for (int* descriptor : {&m_slave, &m_master}) {
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
    }
}

} // namespace modulesim
