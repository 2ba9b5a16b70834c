#include "ModuleSim/Module.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

using namespace modulesim;

constexpr int kUsageError = 2;
constexpr std::string_view kUsage = R"(Usage: ModuleSim [OPTION]... [SCENARIO]
Plays the vehicle-interface module on a pseudo-terminal, whose path it prints, until it is
interrupted. docs/link-protocol.md describes scenario files.

  --baud N             the pace of what it sends; 0 for none (115200)
  --version N          its firmware version, in tenths (10)
  --updated-version N  its version after a download (12)
  --letter C           its revision letter (A)
  --image FILE         where to write the firmware image that it receives
  --fault TEXT         a fault in the download, such as "drop data 3"; may be repeated
)";

struct Settings {
    ModuleOptions module;
    Scenario scenario;
    std::vector<Fault> faults;
    std::string imagePath;
};

template <typename Number>
Number ToNumber(std::string_view text) {
    Number number{};
    const auto result = std::from_chars(text.begin(), text.end(), number);
    if (result.ec != std::errc{} || result.ptr != text.end())
        throw std::invalid_argument("bad number '" + std::string{text} + "'");
    return number;
}

std::optional<Settings> ParseArguments(int argc, char** argv) {
    static constexpr std::array<option, 7> kOptions{{{"baud", required_argument, nullptr, 'b'},
                                                     {"version", required_argument, nullptr, 'v'},
                                                     {"updated-version", required_argument, nullptr, 'u'},
                                                     {"letter", required_argument, nullptr, 'l'},
                                                     {"image", required_argument, nullptr, 'i'},
                                                     {"fault", required_argument, nullptr, 'f'},
                                                     {}}};
    Settings settings;
    Identity& identity = settings.module.identity.emplace(Identity{});
    for (int code = 0; (code = getopt_long(argc, argv, ":", kOptions.data(), nullptr)) != -1;) {
        switch (code) {
        case 'b': settings.module.baud = ToNumber<int>(optarg); break;
        case 'v': identity.version = ToNumber<std::uint8_t>(optarg); break;
        case 'u': settings.module.updatedVersion = ToNumber<std::uint8_t>(optarg); break;
        case 'l': identity.letter = optarg[0]; break;
        case 'i': settings.imagePath = optarg; break;
        case 'f':
            settings.faults.push_back(std::get<Fault>(ParseScenario(std::string{"fault "} + optarg).front()));
            break;
        default: return std::nullopt;
        }
    }
    if (optind < argc)
        settings.scenario = LoadScenario(argv[optind++]);
    return optind == argc ? std::optional{settings} : std::nullopt;
}

// Under another name first, so that whoever watches for the file never sees half of it.
void SaveImage(const Bytes& image, const std::string& path) {
    const std::string partial = path + ".part";
    std::ofstream file{partial, std::ios::binary};
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + partial);
    std::filesystem::rename(partial, path);
}

void Run(const Settings& settings) {
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    Module module{settings.module};
    for (const Fault& fault : settings.faults)
        module.Inject(fault);
    module.Play(settings.scenario);
    module.Start();
    std::cout << module.Path() << std::endl;

    constexpr timespec kLookPeriod{0, 50'000'000};
    std::optional<Bytes> reported;
    for (bool ending = false; !ending;) {
        ending = sigtimedwait(&endSignals, nullptr, &kLookPeriod) > 0;
        for (const std::string& mark : module.TakeMarks())
            std::cout << mark << std::endl;
        if (module.TakeReceived().empty())
            continue;
        if (const std::optional<Bytes> image = module.FlashedImage(); image && image != reported) {
            if (!settings.imagePath.empty())
                SaveImage(*image, settings.imagePath);
            std::cerr << "ModuleSim: flashed " << image->size() << " bytes\n";
            reported = image;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<Settings> settings = ParseArguments(argc, argv);
        if (!settings) {
            std::cerr << kUsage;
            return kUsageError;
        }
        Run(*settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "ModuleSim: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
