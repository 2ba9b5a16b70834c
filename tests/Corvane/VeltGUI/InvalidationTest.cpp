#include "Corvane/VeltGUI/Screen.h"

using platform::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Case {
    const char* name;
    int mode;
    Change change;
    std::vector<void (CDrawMain::*)()> notices;
};

bool IsCovered(const Rect& area, const std::vector<Rect>& region) {
    for (int y = area.y; y < area.Bottom(); ++y)
        for (int x = area.x; x < area.Right(); ++x)
            if (std::none_of(region.begin(), region.end(), [&](const Rect& part) {
                    return part.Contains(platform::Point{x, y});
                }))
                return false;
    return true;
}

/// Whatever is drawn differently after the change, in any layout, must lie in what was invalidated.
void ExpectNothingLeftStale(const Change& common, const std::vector<Case>& cases) {
    for (const Case& row : cases) {
        int differences = 0;
        for (const OverlayMode layout : {OVERLAY_FULL, OVERLAY_AUDIO_BAR, OVERLAY_AHU_BAR}) {
            ReadyScreen screen;
            screen.draw.SetLayout(layout);
            screen.Show(row.mode);
            common(screen);
            std::vector<Stroke> strokes = screen.Paint();
            screen.invalid.clear();
            row.change(screen);
            for (const auto notice : row.notices)
                (screen.draw.*notice)();

            const std::vector<Stroke> before = strokes;
            const std::vector<Stroke> after = screen.Paint();
            strokes.insert(strokes.end(), after.begin(), after.end());
            for (const Stroke& stroke : strokes) {
                if (std::count(before.begin(), before.end(), stroke) ==
                    std::count(after.begin(), after.end(), stroke))
                    continue;
                ++differences;
                EXPECT_TRUE(IsCovered(stroke.area, screen.invalid)) << row.name << ": " << stroke.text;
            }
        }
        EXPECT_GT(differences, 0) << row.name;
    }
}

using D = CDrawMain;

} // namespace

TEST(Invalidation, AudioChangesReachTheWindow) {
    const auto playing = [](Screen& s) {
        s.radio.band = s.radio.preset = s.radio.stereo = s.audio.rearSeatLock = s.status.discPresent = 1;
        s.usb.playState = 2;
        s.FillCan(PAGE_CAN_USB_FILE, {u"folder", u"file"});
        s.draw.SetAlbumArt(std::vector<std::uint8_t>(10'000), 1, 16);
        s.draw.SetCurrentTime({.hour = 11, .minute = 59});
    };
    ExpectNothingLeftStale(
        playing,
        {
            {"power off",
             1,
             [](Screen& s) { s.audio.audioDisplayMode = 0; },
             {&D::SetAudioOffScreen, &D::SetAudioSmallOffScreen}},
            {"power on",
             0,
             [](Screen& s) { s.audio.audioDisplayMode = 1; },
             {&D::SetAudioScreenFromOff, &D::SetAudioSmallScreenFromOff}},
            {"from the radio to USB",
             1,
             [](Screen& s) { s.audio.audioDisplayMode = 16; },
             {&D::InvalidateSourceScreen, &D::SetAudioSmallScreen, &D::InvalidateAudioSmallSourceIcon}},
            {"scan", 1, [](Screen& s) { s.radio.scanState = 1; }, {&D::InvalidateRadioScanIcon}},
            {"frequency",
             1,
             [](Screen& s) {
                 s.radio.frequencyText[0].Set(u"972");
                 s.radio.preset = 0;
                 s.Fill422(PAGE_422_STATION_NAME, {u"a"});
             },
             {&D::InvalidateFMFrequency, &D::InvalidateAudioSmallFMFrequency}},
            {"preset",
             2,
             [](Screen& s) { s.radio.preset = 6; },
             {&D::InvalidateRadioPresetPanel, &D::InvalidateRadioPresetNumber,
              &D::InvalidateAudioSmallPreset}},
            {"station list",
             3,
             [](Screen& s) {
                 s.Fill422(PAGE_422_RADIO_LIST, {u"t", u"a"});
             },
             {&D::InvalidateAMFrequency}},
            {"CD track", 4, [](Screen& s) { s.disc.trackOrTotal = 2; }, {&D::InvalidateTrackNumber}},
            {"USB track", 16, [](Screen& s) { s.usb.trackOrProgress = 1111; }, {&D::InvalidateTrackNumber}},
            {"time",
             16,
             [](Screen& s) { s.usb.playTime.Set(u"1:11:11"); },
             {&D::InvalidatePlayTime, &D::InvalidateAudioSmallMute}},
            {"track scan", 16, [](Screen& s) { s.usb.playState = 6; }, {&D::InvalidatePlayStateIcon}},
            {"stop", 16, [](Screen& s) { s.usb.playState = 3; }, {&D::InvalidatePlayStateIcon}},
            {"repeat", 16, [](Screen& s) { s.usb.repeatMode = 1; }, {&D::InvalidatePlayModeIcon}},
            {"progress uncovers the art",
             16,
             [](Screen& s) { s.usb.progress = 1; },
             {&D::InvalidatePlayProgress}},
            {"titles",
             19,
             [](Screen& s) {
                 s.FillCan(PAGE_CAN_USB_TAGS, {u"a", u"b", u"c"});
             },
             {&D::InvalidateTrackInfoLines, &D::InvalidateAudioSmallMediaText}},
            {"information",
             20,
             [](Screen& s) {
                 s.FillCan(PAGE_CAN_USB_TAGS, {u"a", u"b", u"c"});
             },
             {&D::InvalidateTrackInfo, &D::InvalidateAudioSmallMediaText}},
            {"first My Music title",
             23,
             [](Screen& s) {
                 s.FillCan(PAGE_CAN_MYMUSIC, {u"a", u"b"});
             },
             {&D::InvalidateTrackInfo, &D::InvalidateAudioSmallMediaText}},
            {"phone",
             16,
             [](Screen& s) { s.status.btState = 3; },
             {&D::InvalidateBluetoothIcon, &D::InvalidateAudioSmallBluetoothIcon}},
            {"media",
             16,
             [](Screen& s) {
                 s.status.usbPresent = s.status.auxPresent = 1;
                 s.status.discPresent = 0;
             },
             {&D::InvalidateUsbIcon, &D::InvalidateAuxIcon, &D::InvalidateDiscIcon}},
            {"voice",
             16,
             [](Screen& s) { s.status.voiceState = 1; },
             {&D::InvalidateVoiceRecognitionIcon, &D::InvalidateAudioSmallVoiceRecognition}},
            {"volume",
             16,
             [](Screen& s) { s.audio.displaySetting = 1; },
             {&D::InvalidateVolumeIndicator, &D::InvalidateAudioSmallVolume}},
            {"mute and lock",
             16,
             [](Screen& s) {
                 s.audio.mute = 1;
                 s.audio.rearSeatLock = 0;
             },
             {&D::InvalidateMuteIcon, &D::InvalidateLockIcon, &D::InvalidateAudioSmallMute}},
            {"keys", 16, [](Screen& s) { s.audio.softKeyBarKind = 1; }, {&D::InvalidateSoftKeys}},
            {"spinner", 14, [](Screen&) {}, {&D::InvalidateReadingSpinner}},
            {"setup", 39, [](Screen& s) { s.audio.setupItem = 1; }, {&D::InvalidateSetupPage}},
            {"big clock", 0, [](Screen& s) { s.draw.SetCurrentTime({.day = 2, .hour = 13}); }},
            {"corner clock", 1, [](Screen& s) { s.draw.SetCurrentTime({.hour = 13}); }},
            {"buttons", 0,
             [](Screen& s) {
                 s.draw.SetAutoHideIndex(1);
                 s.draw.SetBarAtTop(true);
                 s.draw.SetFwUpdateOfferPopup(1);
             }},
        });
    ExpectNothingLeftStale(
        [](Screen& s) {
            s.audio.popupShown = 1;
            s.audio.popupText[0].Set(u"시간표시");
        },
        {{"clock popup", 1, [](Screen& s) { s.draw.SetCurrentTime({.day = 2}); }}});
    ExpectNothingLeftStale([](Screen& s) { s.audio.sourceSelectPopup = s.audio.usbAvailable = 1; },
                           {{"an iPod on the port under the source popup",
                             27,
                             [](Screen& s) { s.status.usbPresent = s.status.ipodPresent = 1; },
                             {&D::InvalidateUsbIcon}}});
}

TEST(Invalidation, TextPagesReachTheScreensThatShowThem) {
    const auto none = [](Screen&) {};
    const std::vector<void (CDrawMain::*)()> notice{&D::InvalidatePageTexts};
    ExpectNothingLeftStale(
        none, {
                  {"CD text", 7,
                   [](Screen& s) {
                       s.FillCan(PAGE_CAN_CD_TEXT, {u"a", u"b", u"c"});
                   },
                   notice},
                  {"information", 18,
                   [](Screen& s) {
                       s.FillCan(PAGE_CAN_USB_FILE, {u"a", u"b"});
                   },
                   notice},
                  {"edit list", 25,
                   [](Screen& s) {
                       s.Fill422(PAGE_422_MYMUSIC_EDIT, {u"t", u"a"});
                   },
                   notice},
                  {"iPod list", 29,
                   [](Screen& s) {
                       s.Fill422(PAGE_422_IPOD_LIST, {u"t", u"a"});
                   },
                   notice},
                  {"Bluetooth audio", 32,
                   [](Screen& s) {
                       s.FillCan(PAGE_CAN_BT_AUDIO, {u"a", u"b"});
                   },
                   notice},
                  {"recent calls", 34,
                   [](Screen& s) {
                       s.Fill422(PAGE_422_CALL_HISTORY, {u"t", u"a"});
                   },
                   notice},
                  {"phonebook", 35,
                   [](Screen& s) {
                       s.Fill422(PAGE_422_PHONEBOOK, {u"t", u"a"});
                   },
                   notice},
                  {"contact", 36,
                   [](Screen& s) {
                       s.Fill422(PAGE_422_CONTACT, {u"t", u"010"});
                   },
                   notice},
                  {"caller", 37,
                   [](Screen& s) {
                       s.FillCan(PAGE_CAN_CALLER, {u"", u"", u"", u"민준"});
                   },
                   notice},
                  {"dialled", 38, [](Screen& s) { s.Fill422(PAGE_422_PHONE, {u"114"}); }, notice},
              });
    ExpectNothingLeftStale(
        [](Screen& s) {
            s.audio.popupShown = s.audio.popupBluetooth = 1;
            s.audio.popupText[0].Set(u" 연결");
        },
        {{"the phone's name in a popup", 16, [](Screen& s) { s.Fill422(PAGE_422_PHONE, {u"내 폰"}); },
          notice}});
    ExpectNothingLeftStale(
        [](Screen& s) {
            s.ShowSetup(4, 2, 0, 0x01);
            s.audio.registeredPhoneCount = 1;
        },
        {{"registered phones", 39, [](Screen& s) { s.Fill422(PAGE_422_REGISTERED_PHONES, {u"a"}); },
          notice}});
    ExpectNothingLeftStale(
        [](Screen& s) { s.ShowSetup(4, 1, 0, 0x11); },
        {{"pairing", 39, [](Screen& s) { s.Fill422(PAGE_422_PHONE, {u"내 폰"}); }, notice}});
    ExpectNothingLeftStale([](Screen& s) { s.ShowSetup(5, 3, 1); },
                           {{"memory", 39,
                             [](Screen& s) {
                                 s.FillCan(PAGE_CAN_MEMORY, {u"1GB", u"2GB"});
                             },
                             notice}});
}

TEST(Invalidation, ClimateChangesReachTheWindow) {
    ExpectNothingLeftStale(
        [](Screen& s) {
            s.store.GetAHUModeInfo()->mode = 2;
            s.climate.climateOn = 1;
        },
        {
            {"air flow",
             0,
             [](Screen& s) { s.climate.airflowMode = 1; },
             {&D::InvalidateAHUAirflow, &D::InvalidateAHUSmallAirflow}},
            {"fan",
             0,
             [](Screen& s) { s.climate.fanLevel = 1; },
             {&D::InvalidateAHUFanSpeed, &D::InvalidateAHUSmallFanSpeed}},
            {"A/C",
             0,
             [](Screen& s) { s.climate.airConditioner = 1; },
             {&D::InvalidateAHUAirConditioner, &D::InvalidateAHUSmallAirConditioner}},
            {"auto",
             0,
             [](Screen& s) { s.climate.autoMode = 1; },
             {&D::InvalidateAHUAuto, &D::InvalidateAHUSmallAuto}},
            {"dual",
             0,
             [](Screen& s) { s.climate.dual = 1; },
             {&D::InvalidateAHUDual, &D::InvalidateAHUSmallDual}},
            {"cleaning", 0, [](Screen& s) { s.climate.airCleaning = 1; }, {&D::InvalidateAHUAirCleaning}},
            {"driver",
             0,
             [](Screen& s) { s.setTemp.driverTemp = 20; },
             {&D::InvalidateAHUDriverTemp, &D::InvalidateAHUSmallDriverTemp}},
            {"passenger",
             0,
             [](Screen& s) { s.setTemp.passengerTemp = 20; },
             {&D::InvalidateAHUPassengerTemp, &D::InvalidateAHUSmallPassengerTemp}},
            {"outside",
             0,
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = 5; },
             {&D::InvalidateAHUOutsideTemp}},
            {"volts",
             0,
             [](Screen& s) { s.store.GetIlluminationInfo()->value = 12.6; },
             {&D::InvalidateAHUDecimalValueAudioOff}},
        });

    // What a change of the climate's state or of its layout calls
    const std::vector<void (CDrawMain::*)()> everything{&D::InvalidateAHUAirConditioner,
                                                        &D::InvalidateAHUAirflow,
                                                        &D::InvalidateAHUFanSpeed,
                                                        &D::InvalidateAHUDual,
                                                        &D::InvalidateAHUAuto,
                                                        &D::InvalidateAHUDriverTemp,
                                                        &D::InvalidateAHUPassengerTemp,
                                                        &D::InvalidateAHUOutsideTemp,
                                                        &D::InvalidateAHUOutsideTempAudioOff,
                                                        &D::InvalidateAHUAirCleaning,
                                                        &D::InvalidateAHUSmallAirflow,
                                                        &D::InvalidateAHUSmallFanSpeed,
                                                        &D::InvalidateAHUSmallAirConditioner,
                                                        &D::InvalidateAHUSmallIntake,
                                                        &D::InvalidateAHUSmallAuto,
                                                        &D::InvalidateAHUSmallDual,
                                                        &D::InvalidateAHUSmallDriverTemp,
                                                        &D::InvalidateAHUSmallPassengerTemp};
    ExpectNothingLeftStale(
        [](Screen& s) {
            s.store.GetAHUModeInfo()->mode = 2;
            s.climate = {1, 1, 1, 1, 1, 4, 1, 1};
            s.setTemp = {22.5, 17.0, 0};
        },
        {
            {"intake", 0, [](Screen& s) { s.climate.intakeMode = 2; }, {&D::InvalidateAHUSmallIntake}},
            {"no air, so no intake",
             0,
             [](Screen& s) { s.climate.airflowMode = 0; },
             {&D::InvalidateAHUAirflow, &D::InvalidateAHUSmallAirflow}},
            {"switched off", 0, [](Screen& s) { s.climate.climateOn = 0; }, everything},
            {"blank", 0, [](Screen& s) { s.store.GetAHUModeInfo()->mode = 1; }, everything},
        });
}

TEST(Invalidation, SetupValuesReachTheWindow) {
    ExpectNothingLeftStale(
        [](Screen& s) {
            s.audio.setupCategory = 2;
            s.audio.setupItem = 1;
            s.audio.setupSubItem = 1;
        },
        {
            {"tone", 39, [](Screen& s) { s.audio.toneBass = 3; }, {&D::InvalidateSetupPage}},
            {"changing it", 39, [](Screen& s) { s.audio.setupLevel = 1; }, {&D::InvalidateSetupPage}},
            {"time", 40, [](Screen& s) { s.clock.hour = 9; }, {&D::InvalidateSetupPage}},
            {"date", 40, [](Screen& s) { s.clock.year = 2026; }, {&D::InvalidateSetupPage}},
        });
}

TEST(Invalidation, EachBarNoticeHasItsOwnRectangles) {
    const Rect bar{0, 0, 800, 48}, field{197, 0, 484, 48}, preset{524, 18, 38, 19};
    const struct {
        void (CDrawMain::*notice)();
        std::vector<Rect> areas;
        int screenClass = -1;
    } cases[] = {
        {&D::SetAudioSmallOffScreen, {bar}, SCREEN_CLASS_OFF},
        {&D::SetAudioSmallScreenFromOff, {bar}, SCREEN_CLASS_AUDIO},
        {&D::SetAudioSmallScreen, {field}, SCREEN_CLASS_AUDIO},
        {&D::SetAudioSmallSetupScreen, {field}, SCREEN_CLASS_SETUP},
        {&D::SetAudioSmallPhoneScreen, {field}, SCREEN_CLASS_PHONE},
        {&D::InvalidateAudioSmallSourceIcon, {{67, 9, 121, 28}}},
        {&D::InvalidateAudioSmallPopupText, {field}},
        {&D::InvalidateAudioSmallVolume, {field}},
        {&D::InvalidateAudioSmallMediaText, {field}},
        {&D::InvalidateAudioSmallRadioText, {field}},
        {&D::InvalidateAudioSmallPreset, {preset}},
        {&D::InvalidateAudioSmallAMFrequency, {{404, 14, 60, 19}, preset}},
        {&D::InvalidateAudioSmallFMFrequency, {{404, 14, 60, 19}, preset}},
        {&D::InvalidateAudioSmallMute, {{606, 17, 57, 18}}},
        {&D::InvalidateAudioSmallTrack, {{217, 14, 71, 19}}},
        {&D::InvalidateAudioSmallNumber, {{555, 18, 48, 18}}},
        // The voice line wipes the whole field, so the whole field goes.
        {&D::InvalidateAudioSmallVoiceRecognition, {field}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ReadyScreen screen;
        screen.draw.SetSetupScreen();
        screen.invalid.clear();
        (screen.draw.*row.notice)();
        EXPECT_EQ(screen.invalid, row.areas);
        EXPECT_EQ(screen.draw.GetScreenClass(), row.screenClass < 0 ? SCREEN_CLASS_SETUP : row.screenClass);
    }
}

TEST(Invalidation, NothingIsRepaintedWithoutNeed) {
    ReadyScreen screen;
    screen.draw.SetCurrentTime({.hour = 1});
    screen.invalid.clear();
    screen.draw.SetCurrentTime({.hour = 1});
    screen.draw.SetAutoHideIndex(4);
    screen.draw.InvalidateRadioStereoIcon();
    screen.draw.SetLayout(OVERLAY_AHU_BAR);
    // The playback, list and radio screens have invalidators of their own for their texts.
    for (const int mode : {0, 1, 3, 4, 5, 16, 22, 27, 31, 40}) {
        screen.audio.audioDisplayMode = mode;
        screen.draw.InvalidatePageTexts();
    }
    EXPECT_THAT(screen.invalid, IsEmpty());

    screen.Paint();
    screen.draw.SetLayout(OVERLAY_AUDIO_BAR);
    screen.draw.SetLayout(OVERLAY_FULL);
    screen.draw.InvalidateAMFrequency();
    EXPECT_THAT(screen.invalid, ElementsAre(Rect{0, 0, 800, 48}, Rect{293, 221, 215, 46},
                                            Rect{360, 324, 77, 26}, Rect{291, 278, 215, 20}));
}

TEST(Invalidation, BeforeInitSettersOnlyStore) {
    Screen screen;
    screen.draw.SetSetupScreenIfAttached();
    EXPECT_EQ(screen.draw.GetScreenClass(), SCREEN_CLASS_OFF);
    screen.draw.SetSetupScreen();
    screen.draw.SetFwUpdateOfferPopup(1);
    screen.draw.SetCurrentTime({.hour = 3});
    screen.draw.InvalidateTrackInfo();
    EXPECT_THAT(screen.invalid, IsEmpty());

    ASSERT_TRUE(screen.Init());
    screen.audio.audioDisplayMode = 39;
    ExpectPainted(screen, {"341@39,0 key 715,", "402@", "457@"});
}
