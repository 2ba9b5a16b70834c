#include "EndToEnd/CarTest.h"
#include "Support/Sanitizers.h"
#include "Support/SendFlood.h"

#include <fstream>
#include <limits>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The most memory that the process has held so far, in KiB.
long PeakMemory(int process) {
    std::ifstream status{"/proc/" + std::to_string(process) + "/status"};
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> word)
            return std::stol(word);
    throw std::runtime_error("no figure for the memory of process " + std::to_string(process));
}

/// A sanitizer's run time holds on to freed memory and shadows what is in use, so a figure measured under
/// one says nothing of the program's own.
constexpr bool kMemoryTells = !testsupport::kUnderSanitizer;
/// How much a flood may grow the program's peak memory, in KiB: what waits is bounded, but how much the
/// allocator keeps of it depends on how the program and the server took turns. Unbounded, a million
/// posts took 80 MB.
constexpr long kFloodGrowth = 15'000;

class BadInput : public CarTest {
protected:
    /// Throws unless the overlay still obeys messages and touches.
    void ExpectWorkingOverlay() {
        ShowFullScreen();
        car.Touch(kCloseButton);
        car.AwaitHidden();
    }
};

// One line says where the library was looked for and why the loader refused it.
TEST_F(BadInput, HalvernIsMissing) {
    const fs::path library = car.programFolder.Path() / "Halvern.dll";
    fs::remove(library);
    car.Start();
    EXPECT_EQ(Count(car.Trace(), "DLL_MOD : "), 1) << car.Trace();
    EXPECT_THAT(car.Trace(), HasSubstr("DLL_MOD : Cannot load " + library.string() + ": "));
    EXPECT_THAT(car.Trace(), HasSubstr("No such file or directory.\r\n"));
    ExpectWorkingOverlay();

    ASSERT_EQ(car.Stop(SIGTERM), 0) << car.Trace();
    car.programFolder.Write("Halvern.dll", std::string(100, 'x'));
    car.Start();
    EXPECT_THAT(car.Trace(),
                HasSubstr("DLL_MOD : Cannot load " + library.string() + ": invalid ELF header.\r\n"));
}

TEST_F(BadInput, HalvernLacksExports) {
    const fs::path library = car.programFolder.Path() / "Halvern.dll";
    fs::copy_file(INCOMPLETE_HALVERN, library, fs::copy_options::overwrite_existing);
    car.Start();
    EXPECT_EQ(Count(car.Trace(), "DLL_MOD : " + library.string() + " has no export "), 16) << car.Trace();
    EXPECT_THAT(car.Trace(), HasSubstr(" has no export Tesmar_SendPacket.\r\n"));
    EXPECT_THAT(car.Trace(), Not(HasSubstr("Tesmar_Create")));
    ExpectWorkingOverlay();
}

TEST_F(BadInput, ThereIsNoSerialPort) {
    const std::string port = car.card.Path() / "no-such-tty";
    car.environment["VELT_COM3"] = port;
    car.Start();
    EXPECT_THAT(car.Trace(), HasSubstr("KX_LUMO_MAIN : Failed to open the port.\r\n"
                                       "KX_LUMO_MAIN : COM3: (" +
                                       port + ") cannot be opened: No such file or directory.\r\n"));
    EXPECT_THAT(car.Trace(), HasSubstr("Failed to intialize the object."));
    ExpectWorkingOverlay();
}

TEST_F(BadInput, TheSerialPortVanishes) {
    car.Start();
    car.AwaitModule();
    const std::string lost = "lost COM3: (" + car.module.Path() + "), reading failed";
    car.module.Unplug();
    ExpectWorkingOverlay();
    car.Await("the trace of the lost port", [&] { return Count(car.Trace(), lost) == 1; });
}

TEST_F(BadInput, ThereIsNoDisplayAndTheProgramSaysWhichInOneLine) {
    int lines = 0; // the trace goes on from one start to the next
    for (const auto& [display, named] :
         {std::pair{"", "the display: DISPLAY is not set."}, {":4321", "the display \":4321\"."}}) {
        car.environment["DISPLAY"] = display;
        car.program = car.Launch();
        EXPECT_EQ(car.AwaitExit(), 1);
        EXPECT_THAT(car.Trace(), HasSubstr(named));
        EXPECT_EQ(Count(car.Trace(), "\n"), ++lines) << car.Trace();
    }
}

TEST_F(BadInput, TheDisplayIsLostAndTheProgramSaysWhichInOneLine) {
    const std::string lost = "Corvane: lost the display \"" + car.environment.at("DISPLAY") + "\".\n";
    const std::function<int()> orders[] = {
        [&] { return car.Stop(SIGTERM); },
        [&] { return car.Stop(SIGINT); },
        [&] {
            car.Post(navisim::kQuit);
            return car.AwaitExit();
        },
    };
    for (const auto& order : orders) {
        car.Start();
        EXPECT_EQ(order(), 0) << car.Trace();
    }
    EXPECT_THAT(car.Trace(), Not(HasSubstr("lost the display")));

    car.Start();
    car.navigation.reset();
    car.StopScreen();
    EXPECT_EQ(car.AwaitExit(), 1) << car.Trace();
    EXPECT_THAT(car.Trace(), HasSubstr(lost));
    EXPECT_EQ(Count(car.Trace(), "lost the display"), 1) << car.Trace();
}

TEST_F(BadInput, GarbageSettingsReadAsZero) {
    car.programFolder.Write("Corvane.cfg", "\xFF\xFE junk\n" + std::string(5000, 'x'));
    car.Start();
    car.Post(navisim::kShowAudioBar);
    car.AwaitMessage(kShownAudioBar);
    car.AwaitMessage(kHiddenFromBar); // by the shortest auto-hide time
}

TEST_F(BadInput, UnwritableSettingsAreKeptInMemory) {
    // Permissions would not stop root; a folder in the file's place stops everybody.
    const fs::path settings = car.programFolder.Path() / "Corvane.cfg";
    car.Start();
    car.Post(navisim::kShowAudioBar);
    car.AwaitOverlay(kBottomBar);
    fs::remove(settings);
    fs::create_directory(settings);

    car.Touch(kBottomBarPositionButton);
    car.AwaitOverlay(kTopBar);
    ASSERT_EQ(car.Stop(SIGTERM), 0) << car.Trace();

    car.Start();
    car.Post(navisim::kShowFull);
    car.AwaitMessage(kShownFull);
    EXPECT_TRUE(fs::is_directory(settings));
}

TEST_F(BadInput, StartsAgainAfterBeingKilledAndReplacesTheStaleProcessId) {
    car.Start();
    car.AwaitModule();
    ASSERT_EQ(car.Stop(SIGKILL), -SIGKILL);

    car.Start();
    EXPECT_EQ(car.programFolder.Read("Corvane.proc"), std::to_string(car.program->Id()) + "\r\n");
    car.AwaitModule();
    ExpectVehicleData();
}

TEST_F(BadInput, ASecondStartWithAWrongProcessIdJustEnds) {
    car.Start();
    car.AwaitMessage(kOverlayNotice);
    // The id is read from the first line alone.
    const std::string secondLine = "\r\n" + std::to_string(car.program->Id()) + "\r\n";
    for (const std::string& contents :
         {std::string{}, std::string{"junk"}, std::string{"99999999999999999999\r\n"}, secondLine}) {
        car.programFolder.Write("Corvane.proc", contents);
        const auto second = car.Launch();
        car.Await("the second's end", [&] { return second->Status().has_value(); });
        EXPECT_EQ(second->Status(), 0) << car.Trace();
    }
    car.Post(navisim::kHide);
    car.Await("a message", [&] { return !car.heard.empty(); });
    EXPECT_EQ(car.heard.front(), kHiddenFromBar) << "the overlay came up in between";
}

TEST_F(BadInput, TheNavigationHangsAndThenVanishes) {
    car.Start();
    car.navigationHangs = true;
    ExpectWorkingOverlay();

    // It goes while the program may still be waiting for its answer.
    car.navigation.reset();
    ExpectWorkingOverlay();
}

TEST_F(BadInput, NonsenseMessagesChangeNothing) {
    car.Start();
    car.AwaitMessage(kOverlayNotice);

    // Among them the usual numbers of paint, timer, touch and key messages, and registered ones.
    const xcb_window_t overlay = car.Overlay();
    for (const std::uint32_t id : {0x0U, 0x2U, 0xFU, 0x4AU, 0x100U, 0x111U, 0x113U, 0x201U, 0x400U, 0x59FU,
                                   0x8000U, 0xC000U, 0xC001U, 0xFFFFFFFFU}) {
        for (const std::int32_t value : {-1, 2, 11, 13, 1001, std::numeric_limits<std::int32_t>::min()}) {
            car.Probe().Post(overlay, {id, value, value});
            ASSERT_TRUE(car.Probe().Send(overlay, {id, value, value}, 60s)) << id << '\n' << car.Trace();
        }
    }

    car.Post(navisim::kShowClimateBar);
    car.Await("a message", [&] { return !car.heard.empty(); });
    EXPECT_EQ(car.heard.front(), kShownClimateBar);
    ExpectWorkingOverlay();
}

TEST_F(BadInput, AFloodOfPostsKeepsTheMemoryFlatAndLosesNoOtherMessage) {
    car.Start();
    ShowFullScreen();
    const xcb_window_t overlay = car.Overlay();
    const long before = PeakMemory(car.program->Id());

    // Each brings the full screen up again, which takes far longer than the post takes to come. The
    // program answers a sent message once it has read all that came before; however long a loaded
    // machine takes, it is waited for while the program lives.
    car.Probe().PostRepeatedly(overlay, navisim::kShowFull, 1'000'000);
    while (!car.Probe().Send(overlay, {0}, 1s))
        ASSERT_FALSE(car.program->Status()) << car.Trace();
    if (kMemoryTells) {
        EXPECT_LT(PeakMemory(car.program->Id()) - before, kFloodGrowth) << "KiB";
    }

    car.Probe().PostRepeatedly(overlay, navisim::kShowFull, 100'000);
    car.Probe().PostRepeatedly(overlay, navisim::kQuit, 1);
    car.Probe().PostRepeatedly(overlay, navisim::kShowFull, 100'000);
    EXPECT_EQ(car.AwaitExit(), 0);
    EXPECT_EQ(Count(car.Trace(), "faster than they are served"), 1) << car.Trace();
}

TEST_F(BadInput, AFloodOfUnansweredSendsKeepsTheMemoryFlatAndTheScreenLive) {
    constexpr std::uint64_t kSends = 300'000;
    car.Start();
    ShowFullScreen();
    const xcb_window_t overlay = car.Overlay();
    const long before = PeakMemory(car.program->Id());

    // It goes on until the touch and the send have been served, so both are served during the flood.
    support::SendFlood flood{car.environment.at("DISPLAY"), overlay, {0}};
    car.Await("a third of the flood", [&] { return flood.Sent() >= kSends / 3; });
    car.Touch(kCloseButton);
    car.AwaitHidden();
    // Another program that waits for its answer gets it, though the flood's sends are alike.
    EXPECT_TRUE(car.Probe().Send(overlay, {0}, 60s)) << car.Trace();
    car.Await("the whole flood", [&] { return flood.Sent() >= kSends; });
    flood.Stop();

    ASSERT_TRUE(car.Probe().Send(overlay, {0}, 60s)) << car.Trace();
    if (kMemoryTells) {
        EXPECT_LT(PeakMemory(car.program->Id()) - before, kFloodGrowth) << "KiB";
    }
    EXPECT_LE(Count(car.Trace(), "faster than they are served"), 1) << car.Trace();
    EXPECT_LE(Count(car.Trace(), "sends go unanswered"), 1) << car.Trace();
    ExpectWorkingOverlay();
}

} // namespace
} // namespace e2e
