// Feeds each scene of a scene file through the link, the overlay and its painters, and takes a picture of
// what the driver then sees. Usage: Gallery SCENES FOLDER
#include "Corvane/NaviMessages.h"
#include "Corvane/VeltGUI/LayoutMain.h"
#include "ModuleSim/Module.h"
#include "Pictures.h"
#include "SceneBook.h"
#include "Support/OverlayRig.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace std::chrono_literals;

namespace gallery {
namespace {

constexpr int kSystemDialogStart = 1001;
constexpr int kSystemDialogClose = platform::IDCANCEL;
constexpr int kSystemDialogProgress = 1000;
constexpr int kMaxDownloadPolls = 20000;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream{text};
    std::vector<std::string> words;
    for (std::string word; stream >> word && !word.starts_with('#');)
        words.push_back(word);
    return words;
}

int Number(const std::string& word) {
    std::size_t end = 0;
    const int number = std::stoi(word, &end);
    if (end != word.size())
        throw std::invalid_argument("bad number '" + word + "'");
    return number;
}

std::string Contents(int size) {
    std::string contents(size, '\0');
    for (int i = 0; i < size; ++i)
        contents[i] = static_cast<char>(i * 7 + 3);
    return contents;
}

/// One scene on an overlay of its own.
class SceneRun {
public:
    explicit SceneRun(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void Run(const std::string& text) {
        const std::vector<std::string> words = Words(text);
        const std::string& keyword = words.at(0);
        const auto argument = [&](std::size_t index) -> const std::string& {
            if (index >= words.size())
                throw std::invalid_argument("'" + keyword + "' needs more");
            return words[index];
        };

        if (keyword == "config") {
            m_config.clear();
            for (std::size_t i = 1; i < words.size(); ++i)
                m_config += words[i] + "\n";
        } else if (keyword == "beside-program" || keyword == "on-store") {
            const support::TempFolder& folder = keyword == "on-store" ? m_rig.store : m_rig.programFolder;
            folder.Write(argument(1), Contents(Number(argument(2))));
        } else if (keyword == "show") {
            Start();
            const std::string& layout = argument(1);
            const int show = layout == "full"        ? NAVI_SHOW_FULL
                             : layout == "audio-bar" ? NAVI_SHOW_AUDIO_BAR
                             : layout == "climate-bar"
                                 ? NAVI_SHOW_AHU_BAR
                                 : throw std::invalid_argument("no layout '" + layout + "'");
            m_rig.Post({WM_NAVI_OVERLAY_CONTROL, NAVI_REQUEST_SHOW, show});
        } else if (keyword == "hold") {
            Start();
            m_rig.OpenSystemDialog();
        } else if (keyword == "tap") {
            Start();
            m_rig.Tap({Number(argument(1)), Number(argument(2))});
        } else if (keyword == "download") {
            Start();
            Download(words.size() > 1 ? std::optional{Number(argument(1))} : std::nullopt);
        } else {
            Start();
            for (const modulesim::Step& step : modulesim::ParseScenario(text, m_folder))
                Play(step);
        }
    }

    /// The screen, or the bar alone while the overlay is one.
    void TakePicture(const std::filesystem::path& file) {
        Start();
        m_rig.clock.Settle();
        const platform::Surface screen = m_rig.backend.Screen();
        const platform::Rect frame = m_rig.Frame();
        const bool dialog = SystemDialog() != nullptr;
        if (frame.IsEmpty() && !dialog)
            std::cout << file.filename().string() << ": the overlay is hidden\n";
        const bool bar = !dialog && frame.height == layout::kBarCanvas.height;
        WritePng(screen, bar ? frame.Intersected(screen.Bounds()) : screen.Bounds(), file);
    }

private:
    void Start() {
        if (m_started)
            return;
        m_started = true;
        m_rig.programFolder.Write("Corvane.cfg", m_config);
        m_rig.Start();
    }

    /// The overlay is a dialog too, so the system dialog is the one in front of it.
    platform::Dialog* SystemDialog() const {
        platform::Dialog* front = m_rig.backend.FrontDialog();
        return front != nullptr && front->Frame() != m_rig.Frame() ? front : nullptr;
    }

    void Play(const modulesim::Step& step) {
        if (const auto* wire = std::get_if<modulesim::Bytes>(&step))
            m_rig.Feed(*wire);
        else if (const auto* pause = std::get_if<std::chrono::milliseconds>(&step))
            m_rig.Advance(*pause);
        else if (const auto* fault = std::get_if<modulesim::Fault>(&step))
            m_faults.push_back(*fault);
        else
            throw std::invalid_argument("only the link's bytes, pauses and faults make sense here");
    }

    /// The module runs in lock step with the manual clock, as the dialog's download polls it, with the
    /// faults that the scene has armed. Without a percent it goes on until the dialog can be closed again.
    void Download(std::optional<int> percent) {
        platform::Dialog* dialog = SystemDialog();
        if (dialog == nullptr)
            throw std::invalid_argument("'download' needs the system dialog; 'hold' opens it");
        m_module.emplace(modulesim::ModuleOptions{.identity = std::nullopt, .baud = 0});
        for (const modulesim::Fault& fault : m_faults)
            m_module->Inject(fault);
        m_port.emplace("VELT_COM3", m_module->Path());
        const platform::Rect start = dialog->GetItemFrame(kSystemDialogStart);
        m_rig.Tap({start.x + start.width / 2, start.y + start.height / 2});
        if (dialog->IsItemEnabled(kSystemDialogClose))
            throw std::invalid_argument("the download did not start");
        for (int poll = 0; poll < kMaxDownloadPolls; ++poll) {
            if (percent ? dialog->GetProgressPosition(kSystemDialogProgress) >= *percent
                        : dialog->IsItemEnabled(kSystemDialogClose))
                return;
            m_rig.Advance(20ms);
            m_module->Poll(m_now += 20ms);
        }
        throw std::invalid_argument(percent ? "the download did not reach " + std::to_string(*percent) + "%"
                                            : std::string{"the download did not end"});
    }

    std::filesystem::path m_folder;
    std::string m_config = "3\n";
    bool m_started = false;
    std::vector<modulesim::Fault> m_faults;    ///< for the module that the download talks to
    std::optional<modulesim::Module> m_module; ///< outlives the overlay, whose download may still use it
    OverlayRig m_rig;
    std::optional<support::ScopedSetting> m_port;
    std::chrono::milliseconds m_now{0};
};

int RunGallery(const std::filesystem::path& sceneFile, const std::filesystem::path& output) {
    const std::vector<Scene> scenes = LoadSceneBook(sceneFile);
    std::filesystem::create_directories(output);
    // A scene that was renamed or removed leaves no picture behind.
    for (const auto& entry : std::filesystem::directory_iterator{output})
        if (entry.path().extension() == ".png")
            std::filesystem::remove(entry.path());
    // The program's traces would bury the gallery's own messages.
    const std::filesystem::path traces = output / "traces.log";
    if (std::freopen(traces.c_str(), "w", stderr) == nullptr)
        throw std::runtime_error("cannot write " + traces.string());
    std::vector<SheetEntry> sheet;
    int failures = 0;
    for (const Scene& scene : scenes) {
        const std::filesystem::path picture = output / (scene.name + ".png");
        int line = 0;
        try {
            SceneRun run{sceneFile.parent_path()};
            for (const Statement& statement : scene.statements) {
                line = statement.line;
                run.Run(statement.text);
            }
            run.TakePicture(picture);
            sheet.push_back({scene.name, picture});
        } catch (const std::exception& error) {
            std::cout << sceneFile.string() << ":" << line << ": " << scene.name << ": " << error.what()
                      << "\n";
            ++failures;
        }
    }
    WriteContactSheet(sheet, output / "contact-sheet.png");
    std::cout << sheet.size() << " screens in " << output.string() << ", the program's traces in "
              << traces.filename().string() << "\n";
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace gallery

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: Gallery SCENES FOLDER\n";
        return 2;
    }
    try {
        return gallery::RunGallery(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
