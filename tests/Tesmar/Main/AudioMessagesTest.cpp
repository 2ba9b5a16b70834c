#include "Tesmar/Main/DecoderFixture.h"

namespace {

using AudioMessages = DecoderFixture;
using testing::IsEmpty;

TEST_F(AudioMessages, Screen) {
    ExpectRecords<AudioNormalInfo>(
        "OnAudioNormalInfo",
        {
            {"3006 50 00 55 40 00 E8 00 6D",
             {.softKeyBarKind = 1,
              .audioDisplayMode = 16,
              .softKeyHighlight = 5,
              .listCursor = 2,
              .menuCursor = 16,
              .volume = 45,
              .naviOption = 0}},
            {"3006 00 00 78 44 10 00 00 00", {.listCursor = 3}},
            {"3006 00 00 00 00 01 20 00 00", {.modeSelectPopup = 1, .cdAvailable = 1, .myMusicAvailable = 1}},
            {"3006 00 00 00 00 12 40 00 00",
             {.sourceSelectPopup = 1, .usbAvailable = 1, .btAudioAvailable = 1}},
            {"3006 00 00 00 00 04 80 00 00", {.modeSelectPopup = 1, .auxAvailable = 1}},
            {"3006 00 04 00 00 00 00 00 00", {.popupShown = 1}},
            {"3009", {.soundOption = 1}},
            {"3101 10", {.mute = 1}},
            {"3101 04", {.rearSeatLock = 1}},
        });
}

TEST_F(AudioMessages, ModeCodes) {
    // In the order of the modes, which count from 1.
    const Bytes codes = {1,   2,   3,   64,  65,  66,  67,  68,  69,  70,  71,  72, 73,  74,
                         75,  80,  81,  82,  83,  84,  85,  86,  96,  97,  98,  99, 112, 113,
                         114, 116, 128, 136, 144, 145, 146, 147, 148, 149, 224, 225};
    for (int code = 0; code <= 255; ++code) {
        Send("3006", {static_cast<std::uint8_t>(code), 0, 0, 0, 0, 0, 0, 0});
        const auto found = std::ranges::find(codes, code);
        EXPECT_EQ(int{g_records.normal.audioDisplayMode},
                  found == codes.end() ? 0 : found - codes.begin() + 1)
            << code;
    }
}

TEST_F(AudioMessages, VolumeCursorAndSettingsOutliveLaterScreens) {
    Send("3028 0D 0A 0A 0A 0A 00 00 00");
    Send("3006 01 00 00 0C 00 00 00 14");
    Send("3006 01 00 00 00 00 00 00 FF");
    Send("3006 01 00 00 00 00 00 00 FF");
    EXPECT_EQ(
        AsBytes(g_records.normal),
        AsBytes(AudioNormalInfo{.audioDisplayMode = 1, .lastMenuCursor = 3, .volume = 20, .balance = 3}));
}

TEST_F(AudioMessages, FlagsAreDeliveredOnlyWhenTheyChange) {
    EXPECT_THAT(Send("3101 EB"), IsEmpty());
    EXPECT_EQ(Send("3101 10"), Calls{"OnAudioNormalInfo"});
    EXPECT_THAT(Send("3101 10"), IsEmpty());
    EXPECT_EQ(Send("3101 00"), Calls{"OnAudioNormalInfo"});
}

TEST_F(AudioMessages, Settings) {
    ExpectRecords<AudioNormalInfo>(
        "OnAudioNormalInfo",
        {
            {"3016 72 65", {.setupCategory = 2, .setupItem = 7, .setupSubItem = 5, .setupLevel = 6}},
            {"3016 34 65", {.setupCategory = 4, .setupItem = 3, .setupRawByte = 0x65}},
            {"3016 80 77", {.setupCategory = 5}},
            {"303A 01 00 10 32 0F 01 01 80",
             {.displaySetting = 1,
              .modePopupEnabled = 1,
              .mp3InfoMode = 1,
              .brightnessMode = 3,
              .brightnessLevel = 11,
              .language = 1,
              .clockWhenOff = 1,
              .voiceMode = 2}},
            {"303A 10 00 00 43 00 02 03 90",
             {.textScrollEnabled = 1, .brightnessLevel = 1, .language = 2, .voiceMode = 1}},
            {"303B 5F 01 F3 03 E8",
             {.registeredPhoneCount = 5, .phonebookAutoDownload = 1, .micVolume = 3, .phonebookCount = 1000}},
            {"303B 00 10 00 00 00", {.btAudioStreaming = 1}},
        });
    ExpectRecords<AudioNormalInfo>("OnSoundSettingInfo",
                                   {
                                       {"3028 00 14 C9 0C 3F 2E FF 34",
                                        {.balance = -10,
                                         .fader = 10,
                                         .toneBass = -1,
                                         .toneMiddle = 2,
                                         .toneTreble = 53,
                                         .voiceVolume = 45,
                                         .speedVolumeLevel = 3,
                                         .eqPreset = 3}},
                                       {"3028 0A 0A 0A 0A 0A 47 00 41", {.voiceVolume = 7}},
                                   });
}

TEST_F(AudioMessages, Clock) {
    ExpectRecords<AudioClockSettingInfo>("OnAudioClockSettingInfo",
                                         {
                                             {"3029 EF B4 FF 75 0E", {11, 59, 0, 31, 5, 6, 2014}},
                                             {"3029 04 58 01 1C 00", {1, 5, 1, 1, 12, 0, 2000}},
                                             {"3029 00 00 00 00 FF", {0, 0, 1, 0, 0, 6, 2255}},
                                         });
    ExpectRecords<AHUCurrentTime>("OnAHUCurrentTime",
                                  {{"3502 EF B8 11 22 33 F4", {{0x11, 0x22, 0x33, 11, 59, 2, 4}}}});
}

TEST_F(AudioMessages, DevicesAndCalls) {
    ExpectRecords<AudioStatusInfo>(
        "OnAudioStatusInfo", {
                                 {"3019 01 02 03 04 FF FD 11 0A", {0x0102, 0x0304, 1, 0, 1, 0, 3, 1, 5, 1}},
                                 {"3019 00 00 00 00 00 00 14 13",
                                  {.auxPresent = 1, .usbPresent = 1, .btState = 2, .voiceState = 3}},
                                 {"3019 00 00 00 00 00 00 EA 19",
                                  {.ipodPresent = 1, .btState = 1, .extraFlag = 1, .voiceState = 2}},
                             });
    ExpectRecords<AudioBTInfo>("OnAudioBTInfo",
                               {
                                   {"302B 12", {.level = 1}},
                                   {"3102 FF 01 2C 02 0C 14 00 F1",
                                    {.callTime = 300,
                                     .callState = 2,
                                     .micVolume = 4,
                                     .micMute = 1,
                                     .stateFlag = 1,
                                     .callNumber = 0x020C}},
                                   {"3102 00 00 01 00 00 30 00 02", {.callTime = 1, .callState = 1}},
                                   {"3102 00 00 00 00 00 00 00 06", {}},
                               });
}

TEST_F(AudioMessages, EachPlayerHasItsOwnFields) {
    ExpectRecords<AudioIPODPlayInfo>(
        "OnAudioIPODPlayInfo", {{"3103 67 3F 27 FF 01 02 03 04", {{u"0:03:25"}, 1, 1, 170, 0x0102, 0x0304}}});
    ExpectRecords<AudioUSBPlayInfo>("OnAudioUSBPlayInfo",
                                    {{"3104 EC F0 A4 96 01 02 03 04", {{u"0:15:59"}, 2, 3, 50, 0, 0x0304}}});
    ExpectRecords<AudioMyMusicPlayInfo>(
        "OnAudioMyMusicPlayInfo",
        {{"311B 04 00 42 05 01 02 03 04", {{u"0:00:01"}, 3, 4, 1, 0x0102, 0x0304}}});
    ExpectRecords<AudioMediaPlayInfo>(
        "OnAudioMediaPlayInfo", {{"3111 00 10 88 1E 01 02 03 04", {{u"0:01:00"}, 4, 2, 0, 0x0304, 10}}});
}

TEST_F(AudioMessages, EveryPlayStateAndRepeatCode) {
    std::string states, ipod, usb, myMusic, media;
    for (int nibble = 0; nibble < 16; ++nibble) {
        for (const char* id : {"3103", "3104", "311B", "3111"})
            Send(id, {0, 0, static_cast<std::uint8_t>(nibble * 0x11), 0, 0, 0, 0, 0});
        states += std::to_string(g_records.ipod.playState);
        ipod += std::to_string(g_records.ipod.repeatMode);
        usb += std::to_string(g_records.usb.repeatMode);
        myMusic += std::to_string(g_records.myMusic.repeatMode);
        media += std::to_string(g_records.media.repeatMode);
    }
    EXPECT_EQ(states, "0016305040200000");
    EXPECT_EQ(ipod, "0060001100005000");
    EXPECT_EQ(usb, "0040301020000000");
    EXPECT_EQ(myMusic, "0040001000000000");
    EXPECT_EQ(media, "0040301120000000");
}

TEST_F(AudioMessages, Radio) {
    ExpectRecords<AudioRadioInfo>(
        "OnAudioRadioInfo", {
                                {"3107 34 3C 80 00", {1, 3, 0, 0, {{u"1620"}}}},
                                {"3107 04 80 09 00", {1, 0, 0, 3, {{u"531"}}}},
                                {"3107 61 00 08 01", {2, 6, 1, 1, {{u"87.5"}}}},
                                {"3107 72 FF 8A FE", {3, 0, 0, 2, {{u"113.0"}}}},
                                // AM codes 37, 85, 40, 75, 106, 94 and FM codes 210, 170, 84, 229, 117, 47.
                                {"3106 D2 AA A5 47 96 BA 85 E0",
                                 {0,
                                  0,
                                  0,
                                  0,
                                  {{},
                                   {u"864"},
                                   {u"1296"},
                                   {u"891"},
                                   {u"1206"},
                                   {u"1485"},
                                   {u"1377"},
                                   {u"108.5"},
                                   {u"104.5"},
                                   {u"95.9"},
                                   {u"110.4"},
                                   {u"99.2"},
                                   {u"92.2"}}}},
                            });
    EXPECT_THAT(Send("3107 13 10 00 00"), IsEmpty());
}

} // namespace
