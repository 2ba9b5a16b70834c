#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using Environment = std::map<std::string, std::string>;

/// A child process. It outlives neither this object nor, however that ends, its parent.
class Process {
public:
    /// `settings` are added to our own environment. Both outputs are appended to `log`.
    Process(std::vector<std::string> command, const Environment& settings, const std::filesystem::path& log);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Id() const { return m_id; }
    void Signal(int signal);

    /// Nothing while it runs; then the exit status, or minus the signal that killed it.
    std::optional<int> Status();

private:
    int m_id = -1;
    std::optional<int> m_status;
};

} // namespace e2e
