#include "Corvane/CorvaneApp.h"

#include "Corvane/CorvaneDlg.h"
#include "Corvane/ProgramFiles.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Process.h"
#include "Platform/Core/Text.h"

namespace {

constexpr std::u16string_view kInstanceMutexName = u"Global\\{3E69A401-2464-4d2d-AFA5-EF2DB0270FD5}";
constexpr std::u16string_view kProcessFileExtension = u"proc";
constexpr std::size_t kMaxProcessLineLength = 63;

std::optional<platform::NamedMutex> g_hInstanceMutex;

void WriteProcessFile(std::u16string_view path) {
    platform::ReplaceFile(path, platform::ToUtf8(platform::Format(u"%d\r\n", platform::CurrentProcessId())));
}

void ActivateFirstInstance(std::u16string_view processFile) {
    const std::optional<std::string> contents = platform::ReadFile(processFile, kMaxProcessLineLength);
    if (!contents)
        return;
    std::string_view text = *contents;
    const std::optional<std::string_view> line = TakeLine(text, kMaxProcessLineLength);
    const int processId = line ? platform::ParseLeadingInt(platform::FromUtf8(*line)) : -1;
    platform::TopLevelWindow::Enumerate([processId](platform::TopLevelWindow window) {
        return ActivateInstanceWindowProc(window, processId);
    });
}

} // namespace

bool CCorvaneApp::InitInstance() {
    if (!IsFirstInstance())
        return false;
    CCorvaneDlg dialog;
    dialog.DoModal();
    g_hInstanceMutex.reset();
    return false;
}

// One for each program folder, as Corvane.proc is, whatever the environment of the start: the lock lies
// beside the program. Where the folder cannot hold it (one we may not write in), it lies in the user's
// runtime folder, named for the program folder. A mutex that cannot be made at all must not keep the
// display from starting.
bool CCorvaneApp::IsFirstInstance() {
    using Status = platform::NamedMutex::Status;
    std::u16string dir;
    Status status = Status::Failed;
    if (GetExeDirectory(dir)) {
        status = g_hInstanceMutex.emplace(dir, kInstanceMutexName).GetStatus();
        if (const std::optional<std::u16string> runtime = platform::PrivateRuntimeFolder();
            status == Status::Failed && runtime)
            status = g_hInstanceMutex.emplace(*runtime, std::u16string{kInstanceMutexName} + dir).GetStatus();
    }
    const bool first = status != Status::AlreadyExists;
    if (const std::optional<std::u16string> processFile = GetProgramFilePath(kProcessFileExtension)) {
        if (first)
            WriteProcessFile(*processFile);
        else
            ActivateFirstInstance(*processFile);
    }
    return first;
}

bool ActivateInstanceWindowProc(platform::TopLevelWindow window, int processId) {
    if (window.ProcessId() != processId)
        return true;
    window.Show();
    window.BringToFront();
    window.Post({WM_ACTIVATE_INSTANCE});
    return false;
}
