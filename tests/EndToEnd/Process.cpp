#include "EndToEnd/Process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {
namespace {

constexpr int kCouldNotRun = 127;

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> OurEnvironmentWith(const Environment& settings) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!settings.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : settings)
        entries.push_back(name + '=' + value);
    return entries;
}

} // namespace

Process::Process(std::vector<std::string> command, const Environment& settings,
                 const std::filesystem::path& log) {
    // We have threads, so the child may not allocate.
    std::vector<std::string> environment = OurEnvironmentWith(settings);
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(environment);

    m_id = fork();
    if (m_id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(kCouldNotRun);
    }
}

Process::~Process() {
    if (Status())
        return;
    kill(m_id, SIGKILL);
    waitpid(m_id, nullptr, 0);
}

void Process::Signal(int signal) {
    if (!Status())
        kill(m_id, signal);
}

std::optional<int> Process::Status() {
    if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return m_status;
}

} // namespace e2e
