#include "EndToEnd/CarTest.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Overlay = CarTest;

TEST_F(Overlay, StartsHiddenTellsTheNavigationAndShowsTheVehicle) {
    car.Start();
    car.Await("both messages", [&] { return car.heard.size() >= 2; });
    EXPECT_THAT(car.heard, ElementsAre(kHiddenFromBar, kOverlayNotice));
    car.AwaitHidden();

    car.AwaitModule();
    ExpectVehicleData();
}

TEST_F(Overlay, EachModeHasItsGeometryAndIsAnnounced) {
    car.Start();
    const struct {
        navisim::Message order;
        Area area;
        navisim::Message shown;
        navisim::Message hidden;
    } modes[] = {
        {navisim::kShowFull, kFullScreen, kShownFull, kHiddenFromFull},
        {navisim::kShowClimateBar, kBottomBar, kShownClimateBar, kHiddenFromBar},
        {navisim::kShowAudioBar, kBottomBar, kShownAudioBar, kHiddenFromBar},
    };
    for (const auto& mode : modes) {
        const navisim::Pixels map = car.Look(kBottomBar);
        car.Post(mode.order);
        car.AwaitMessage(mode.shown);
        car.AwaitOverlay(mode.area);
        car.AwaitChange(kBottomBar, map);

        car.navigation->Paint(navisim::Pixels(800 * 480));
        car.Post(navisim::kHide);
        car.AwaitMessage(mode.hidden);
        car.AwaitMessage(kOverlayNotice);
        car.AwaitHidden();
    }
}

TEST_F(Overlay, TouchesLeadThroughEveryMode) {
    car.Start();
    ShowFullScreen();
    for (const auto& [panel, shown] :
         {std::pair{kClimatePanel, kShownClimateBar}, std::pair{kAudioPanel, kShownAudioBar}}) {
        car.Touch(panel);
        car.AwaitMessage(shown);
        car.AwaitOverlay(kBottomBar);
        car.Touch(kBottomBarMiddle);
        car.AwaitOverlay(kFullScreen);
    }
    car.Touch(kCloseButton);
    car.AwaitHidden();

    car.Post(navisim::kShowAudioBar);
    car.AwaitOverlay(kBottomBar);
    car.Touch(kBottomBarHideButton);
    car.AwaitHidden();
}

TEST_F(Overlay, AClimatePopupRequestRaisesTheBarWhichHidesByItself) {
    car.programFolder.Write("Corvane.cfg", "0\r\n0\r\n0\r\n0\r\n");
    car.Start();
    car.AwaitModule();

    car.module.Send(modulesim::Relayed(0x3132, {0x02, 0x10}));
    car.AwaitMessage(kShownClimateBar);
    car.AwaitMessage(kHiddenFromBar);
    car.AwaitHidden();
}

TEST_F(Overlay, TheBarsPositionSurvivesARestart) {
    car.Start();
    car.Post(navisim::kShowClimateBar);
    car.AwaitOverlay(kBottomBar);
    car.Touch(kBottomBarPositionButton);
    car.AwaitOverlay(kTopBar);
    ASSERT_EQ(car.Stop(SIGTERM), 0);
    EXPECT_EQ(car.programFolder.Read("Corvane.cfg"), "3\r\n1\r\n0\r\n0\r\n");

    car.Start();
    car.Post(navisim::kShowAudioBar);
    car.AwaitOverlay(kTopBar);
}

// Whatever its environment: another shell or a service has another runtime folder or none, and may spell
// the display in another way.
TEST_F(Overlay, ASecondStartActivatesTheFirstAndExits) {
    car.Start();
    const support::TempFolder runtime;
    const std::vector<std::string> changes[] = {
        {},
        {"XDG_RUNTIME_DIR=" + runtime.Path().string()},
        {"-u", "XDG_RUNTIME_DIR"},
        {"DISPLAY=unix" + car.environment.at("DISPLAY") + ".0"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(testing::PrintToString(change));
        const auto second = car.Launch(change);
        car.Await("the second's end", [&] { return second->Status().has_value(); });
        EXPECT_EQ(second->Status(), 0) << car.Trace();
        car.AwaitMessage(kShownFull);
        car.AwaitOverlay(kFullScreen);
        EXPECT_EQ(car.programFolder.Read("Corvane.proc"), std::to_string(car.program->Id()) + "\r\n");
        car.Post(navisim::kHide);
        car.AwaitHidden();
    }
}

// One program folder runs one Corvane, as it keeps one Corvane.proc: a start from it on another display is
// a second start, which finds no window of the first there and ends.
TEST_F(Overlay, AStartOnAnotherDisplayFromTheSameFolderIsASecondStart) {
    car.Start();
    const support::TempFolder scratch;
    const VirtualScreen screen{scratch};
    const Environment environment{
        {"DISPLAY", screen.Display()}, {"VELT_STORES", ""}, {"VELT_COM3", scratch.Path() / "no-port"}};
    Process other{{car.programFolder.Path() / "Corvane"}, environment, scratch.Path() / "trace"};
    car.Await("the other's end", [&] { return other.Status().has_value(); });
    EXPECT_EQ(other.Status(), 0) << scratch.Read("trace").value_or("");
    EXPECT_EQ(car.programFolder.Read("Corvane.proc"), std::to_string(car.program->Id()) + "\r\n");
}

// A program folder that cannot hold the lock, here for a folder in its place, hands it to the user's runtime
// folder, and a second start is still a second start.
TEST_F(Overlay, AFolderThatCannotHoldTheLockStillKeepsASecondStartOut) {
    const support::TempFolder runtime;
    car.environment["XDG_RUNTIME_DIR"] = runtime.Path().string();
    std::filesystem::create_directory(car.programFolder.Path() /
                                      "Global-{3E69A401-2464-4d2d-AFA5-EF2DB0270FD5}.lock");
    car.Start();
    const auto second = car.Launch();
    car.Await("the second's end", [&] { return second->Status().has_value(); });
    EXPECT_EQ(second->Status(), 0) << car.Trace();
    car.AwaitMessage(kShownFull);
    car.AwaitOverlay(kFullScreen);
}

TEST_F(Overlay, IgnoresAPostedCloseAndASentQuitButObeysAPostedQuit) {
    car.Start();
    car.Post({navisim::kClose});
    EXPECT_TRUE(car.Probe().Send(car.Overlay(), navisim::kQuit, 60s));
    ShowFullScreen();

    car.Post(navisim::kQuit);
    EXPECT_EQ(car.AwaitExit(), 0) << car.Trace();
}

TEST_F(Overlay, ASentCloseAndAnInterruptEndItInOrder) {
    car.Start();
    car.Probe().Send(car.Overlay(), {navisim::kClose}, 500ms);
    EXPECT_EQ(car.AwaitExit(), 0) << car.Trace();

    car.Start();
    EXPECT_EQ(car.Stop(SIGINT), 0) << car.Trace();
}

TEST_F(Overlay, QuitsWhileMessagesPourIn) {
    car.Start();
    car.AwaitModule();
    car.module.Play(modulesim::ParseScenario(R"(
        relay 3006 50 00 00 00 00 00 00 0C
        can 20 50 0001 0002 "폴더" "제목"
        picture 50
        relay 3006 E0 00 00 00 00 00 00 0D
        repeat)"));
    car.AwaitMessage(kShownFull);
    car.Post(navisim::kQuit);
    EXPECT_EQ(car.AwaitExit(), 0) << car.Trace();
}

TEST_F(Overlay, ObeysNaviSimsVerbs) {
    const auto say = [&](std::vector<std::string> words) {
        words.insert(words.begin(), NAVISIM);
        Process naviSim{words, car.environment, "/dev/null"};
        car.Await("NaviSim's end", [&] { return naviSim.Status().has_value(); });
        return naviSim.Status();
    };
    EXPECT_EQ(say({"show"}), 1) << "nobody is there to obey";

    car.Start();
    car.AwaitMessage(kOverlayNotice);
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"disable"}, {"show"}, {"enable"}, {"show", "audio"}})
        EXPECT_EQ(say(words), 0);
    car.AwaitOverlay(kBottomBar);
    car.Await("both messages", [&] { return car.heard.size() >= 2; });
    EXPECT_THAT(car.heard, ElementsAre(kShownAudioBar, kOverlayNotice));
}

} // namespace
} // namespace e2e
