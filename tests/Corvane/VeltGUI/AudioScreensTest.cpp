#include "Corvane/VeltGUI/Screen.h"

#include "Platform/Core/Text.h"

TEST(AudioFrame, EachModeHasItsTitleItsPanelAndItsKeys) {
    struct Case {
        std::vector<int> modes;
        const char* title;
        const char* barIcon;
        const char* panel;
        const char* keys; ///< null for none
    };
    const Case cases[] = {
        {{1, 2}, "438@0,185", "455@0,140", "285@", "332@"},
        {{3}, "438@0,185", "455@0,140", "286@", "334@"},
        {{4, 7}, "438@0,0", "455@0,0", "285@", "336@"},
        {{5, 9, 13}, "438@0,0", "455@0,0", "286@", "334@"},
        {{6, 10, 12}, "438@0,0", "455@0,0", "369@"},
        {{8, 11}, "438@0,0", "455@0,0", "285@", "317@"},
        {{14, 15}, "438@0,0", "455@0,0", "300@"},
        {{16, 19}, "438@0,222", "455@0,168", "285@", "317@"},
        {{17}, "438@0,222", "455@0,168", "286@", "334@"},
        {{18, 20}, "438@0,222", "455@0,168", "369@"},
        {{21}, "438@0,222", "455@0,168", "286@"},
        {{22}, "438@0,222", "455@0,168", "300@"},
        {{23}, "438@0,407", "455@0,308", "285@", "319@"},
        {{24}, "438@0,407", "455@0,308", "286@", "320@"},
        {{25}, "438@0,407", "455@0,308", "286@", "322@"},
        {{26}, "438@0,407", "455@0,308", "369@"},
        {{27}, "438@0,37", "455@0,28", "285@", "315@"},
        {{28, 29}, "438@0,37", "455@0,28", "286@", "334@"},
        {{30}, "438@0,37", "455@0,28", "300@"},
        {{31}, "438@0,259", "455@0,196", "300@"},
        {{32}, "438@0,370", "455@0,280", "300@"},
        {{34, 35}, "438@0,296", "455@0,252", "286@", "328@"},
        {{36}, "438@0,296", "455@0,252", "286@", "334@"},
        {{37, 38}, "438@0,296", "455@0,252", "287@"},
        {{39}, "438@0,333", "455@0,224", "402@"},
        {{40}, "438@0,333", "455@0,224", "287@"},
    };
    ReadyScreen screen;
    screen.radio.band = 3;
    screen.audio.softKeyBarKind = 1;
    for (const Case& row : cases)
        for (const int mode : row.modes) {
            SCOPED_TRACE(mode);
            screen.Show(mode);
            screen.draw.SetLayout(OVERLAY_FULL);
            ExpectPainted(screen, {row.title + std::string{" copy 176,94,143,37"},
                                   row.panel + std::string{"0,0 copy 132,136,536"}});
            if (row.keys)
                ExpectPainted(screen, {row.keys + std::string{"0,0 copy 221,360,360,54"}});
            else
                ExpectPainted(screen, {}, {"221,360,"});
            screen.draw.SetLayout(OVERLAY_AUDIO_BAR);
            ExpectPainted(screen, {row.barIcon + std::string{" copy 67,9,121,28"}});
        }
}

TEST(AudioFrame, ClockIconsVolumeAndSoftKeys) {
    ExpectCases(
        [](Screen& s) {
            s.Show(8);
            s.audio.displaySetting = 1;
        },
        {
            {"five past midnight",
             [](Screen& s) { s.draw.SetCurrentTime({.hour = 0, .minute = 5}); },
             {"341@13,0 key 702,381,13,19", "341@26,0 key 715,", "341@130,0 key 728,381,9,19",
              "341@0,0 key 737,", "341@65,0 key 750,", "436@0,0 copy 670,384,26,16"}},
            {"noon",
             [](Screen& s) { s.draw.SetCurrentTime({.hour = 12}); },
             {"341@13,0 key 702,", "341@26,0 key 715,", "436@26,0"}},
            {"no icons",
             [](Screen& s) {
                 s.status.btState = 4;
                 s.audio.rearSeatLock = 2;
             },
             {"0@153,99 copy 153,99,23,23"},
             {"439@", "281@", "292@", "290@", "441@", "392@"}},
            {"all icons",
             [](Screen& s) {
                 s.status.ipodPresent = s.status.auxPresent = s.status.discPresent = s.audio.rearSeatLock = 1;
                 s.status.btState = s.audio.mute = 2;
             },
             {"439@0,0 copy 489,98,32,27", "281@0,0 copy 526,98,32,27", "292@0,0 copy 427,98,27,27",
              "290@0,27 copy 459,98,27,27", "441@0,0 key 340,140,31,23", "392@0,0 key 153,99,23,23"}},
            {"volume -3",
             [](Screen& s) { s.audio.volume = -3; },
             {"305@0,0 copy 423,98,209,25", "306@0,0 copy 589,104,33,13"},
             {"307@", "346@", "347@"}},
            {"volume 7",
             [](Screen& s) { s.audio.volume = 7; },
             {"307@0,0 copy 449,102,21,17", "346@63,0 key 596,104,9,13"},
             {"605,104", "306@"}},
            {"volume 41",
             [](Screen& s) { s.audio.volume = 41; },
             {"449,102,123,17", "346@36,0 key 596,", "346@9,0 key 605,104,9,13"}},
            {"volume 60", [](Screen& s) { s.audio.volume = 60; }, {"449,102,135,17", "306@0,13"}, {"346@"}},
            {"volume off", [](Screen& s) { s.audio.displaySetting = 0; }, {"347@"}, {"305@", "306@"}},
            {"menu bar",
             [](Screen& s) { s.audio.softKeyHighlight = 3; },
             {"313@0,0 copy 221,360,360,54"},
             {"318@"}},
            {"third of five keys",
             [](Screen& s) {
                 s.audio.softKeyBarKind = 1;
                 s.audio.softKeyHighlight = 3;
             },
             {"317@", "318@145,0 copy 366,360,67,54"}},
            {"third of three keys",
             [](Screen& s) {
                 s.Show(27);
                 s.audio.softKeyBarKind = 1;
                 s.audio.softKeyHighlight = 3;
             },
             {"316@238,0 copy 459,360,122,54"}},
            {"sixth of five keys",
             [](Screen& s) {
                 s.audio.softKeyBarKind = 1;
                 s.audio.softKeyHighlight = 6;
             },
             {"317@"},
             {"318@"}},
            {"the bar's phone class still shows the phone mode's title and screen",
             [](Screen& s) {
                 s.Show(34);
                 s.draw.SetAudioSmallPhoneScreen();
             },
             {"341@", "438@0,296 copy 176,94,143,37", "286@", "305@", "313@"}},
        });
}

TEST(AudioScreens, SelectionPopups) {
    ExpectCases({
        {"band, resting on AM",
         [](Screen& s) {
             s.Show(1);
             s.radio.band = s.audio.modeSelectPopup = s.audio.sourceSelectPopup = 1;
         },
         {"386@0,0 copy 132,136,536,224", "388@0,164 copy 482,215,153,82", "389@0,74 copy 559,237,55,37"},
         {"308@", "221,360"}},
        {"band, moved",
         [](Screen& s) {
             s.Show(1);
             s.radio.band = 3;
             s.audio.modeSelectPopup = s.audio.softKeyHighlight = 1;
         },
         {"388@0,0 copy 172,215,", "389@0,37 copy 404,237,"}},
        {"source, resting on the iPod",
         [](Screen& s) {
             s.Show(27);
             s.audio.sourceSelectPopup = s.audio.usbAvailable = s.audio.auxAvailable = s.status.ipodPresent =
                 1;
         },
         {"308@", "309@0,0 copy 172,174,153,82", "310@0,410 copy 327,174,153,82", "309@0,246 copy 172,258,",
          "309@0,328 copy 327,258,"},
         {"482,174", "312@"}},
        {"source, on one that is missing",
         [](Screen& s) {
             s.Show(1);
             s.audio.sourceSelectPopup = s.status.usbPresent = 1;
             s.audio.softKeyHighlight = 2;
         },
         {"312@0,0 copy 404,196,55,37", "309@0,82 copy 327,174,"},
         {"310@"}},
        {"phone menu",
         [](Screen& s) {
             s.Show(33);
             s.audio.modeSelectPopup = 1;
             s.audio.softKeyHighlight = 4;
         },
         {"359@", "361@0,246 copy 172,258,153,82", "334@"}},
        {"phone menu, no fifth button",
         [](Screen& s) {
             s.Show(33);
             s.audio.modeSelectPopup = 1;
             s.audio.softKeyHighlight = 5;
         },
         {"359@"},
         {"361@"}},
    });
}

// The head unit may send any value; whatever names a key, row, frame or preset that is not there lights
// or shows nothing, and the rest of the screen is drawn as usual.
TEST(AudioScreens, WhatIsNotThereIsNotDrawn) {
    ExpectCases({
        {"band popup, a fourth button",
         [](Screen& s) {
             s.Show(1);
             s.radio.band = 2;
             s.audio.modeSelectPopup = 1;
             s.audio.softKeyHighlight = 4;
         },
         {"386@", "389@0,0 copy 249,237,55,37"},
         {"388@"}},
        {"band popup, cursor 16",
         [](Screen& s) {
             s.Show(1);
             s.radio.band = 7;
             s.audio.modeSelectPopup = 1;
             s.audio.softKeyHighlight = 16;
         },
         {"386@", "389@0,0 copy 249,237,"},
         {"388@"}},
        {"source popup, a sixth button",
         [](Screen& s) {
             s.Show(16);
             s.audio.sourceSelectPopup = s.audio.cdAvailable = s.audio.usbAvailable = s.audio.auxAvailable =
                 s.audio.myMusicAvailable = s.audio.btAudioAvailable = 1;
             s.audio.softKeyHighlight = 6;
         },
         {"308@"},
         {"309@", "310@"}},
        {"phone menu, cursor 0",
         [](Screen& s) {
             s.Show(33);
             s.audio.modeSelectPopup = 1;
         },
         {"359@", "334@"},
         {"361@"}},
        {"soft keys, cursor 16",
         [](Screen& s) {
             s.Show(1);
             s.audio.softKeyBarKind = 1;
             s.audio.softKeyHighlight = 16;
         },
         {"332@0,0 copy 221,360,360,54"},
         {"333@"}},
        {"a seventh preset, scan and voice states past their pictures",
         [](Screen& s) {
             s.Show(2);
             s.radio.band = 2;
             s.radio.preset = 7;
             s.radio.scanState = 0;
             s.radio.frequencyText[12].Set(u"f12");
             s.status.voiceState = 4;
         },
         {"'f12' 23 58A7FF centre 573,285,73,23"},
         {"383@", "385@", "'P7'", "390@", "440@"}},
        {"scan state 4",
         [](Screen& s) {
             s.Show(1);
             s.radio.band = 1;
             s.radio.preset = 2;
             s.radio.scanState = 4;
         },
         {"285@"},
         {"390@", "'P2'"}},
        {"play state 7 and repeat mode 7",
         [](Screen& s) {
             s.Show(16);
             s.usb.playState = 7;
             s.usb.repeatMode = 7;
         },
         {"367@0,0 copy 331,336,223,10"},
         {"366@", "368@", "390@"}},
        {"radio list, cursor 0 and 16",
         [](Screen& s) {
             s.Show(3);
             s.Fill422(PAGE_422_RADIO_LIST, {u"FM", u"a", u"b", u"c", u"d"});
             s.audio.listCursor = 16;
         },
         {"'a' 20 FFFFFF", "'c' 20 FFFFFF left 224,288,", "394@"},
         {"401@", "'d'", "000000"}},
        {"the clock page under the audio class",
         [](Screen& s) {
             s.Show(40);
             s.draw.SetAudioScreen();
         },
         {"341@", "438@0,333 copy 176,94,143,37"},
         {"461@", "221,360"}},
    });
}

TEST(AudioScreens, Radio) {
    const auto tune = [](Screen& s) {
        s.Show(1);
        s.radio.band = 3;
        s.radio.preset = 5;
        for (int i = 0; i < 13; ++i)
            s.radio.frequencyText[i].Set(u"f" + platform::FromUtf8(std::to_string(i)));
    };
    ExpectCases(
        tune, {
                  {"tuner",
                   [](Screen& s) {
                       s.radio.stereo = 1;
                       s.status.voiceState = 3;
                       s.Fill422(PAGE_422_STATION_NAME, {u"클래식"});
                   },
                   {"391@0,0 copy 428,82,56,23", "'f0' 46 FFFFFF centre 293,221,215,46",
                    "'P5' 26 FF9C00 centre 360,324,77,26", "'클래식' 20 FFFFFF centre 291,278,215,20",
                    "440@0,56 key 333,98,83,28"},
                   {"390@", "382@"}},
                  {"scan",
                   [](Screen& s) { s.radio.scanState = 2; },
                   {"390@0,23 copy 372,140,56,23", "'f0'"},
                   {"'P5'", "391@", "440@"}},
                  {"no band",
                   [](Screen& s) {
                       s.radio.band = 0;
                       s.audio.mute = 1;
                   },
                   {"285@"},
                   {"438@", "'f0'", "441@"}},
                  {"FM presets",
                   [](Screen& s) { s.Show(2); },
                   {"382@0,0 copy 132,170,136,147", "384@0,0 copy 533,170,136,147",
                    "385@0,49 copy 533,219,136,49", "'f7' 23 58A7FF centre 155,185,73,23",
                    "'f11' 23 FFFFFF centre 573,235,73,23", "'f12' 23 58A7FF centre 573,285,"},
                   {"383@"}},
                  {"AM presets",
                   [](Screen& s) {
                       s.Show(2);
                       s.radio.band = 1;
                       s.radio.preset = 3;
                   },
                   {"383@0,98 copy 132,268,136,49", "'f1' ", "'f6' "},
                   {"385@", "'f7'"}},
                  {"list",
                   [](Screen& s) {
                       s.Show(3);
                       s.audio.listCursor = 2;
                       s.Fill422(PAGE_422_RADIO_LIST, {u"FM", u"a", u"b", u"c"}).m_nAttributes[0] = 1;
                   },
                   {"'FM' 18 FFCC00 left 182,144,215,18", "401@0,0 copy 177,228,446,46",
                    "'a' 20 FFFFFF left 224,196,389,20", "291@52,0 key 189,192,26,26",
                    "'b' 20 000000 left 224,242,", "291@26,0 key 189,238,", "291@78,0 key 189,284,", "394@"}},
                  {"list of a title only",
                   [](Screen& s) {
                       s.Show(3);
                       s.Fill422(PAGE_422_RADIO_LIST, {u"FM"});
                   },
                   {"286@"},
                   {"'FM'", "394@"}},
              });
}

TEST(AudioScreens, Players) {
    const auto fill = [](Screen& s) {
        for (const int page : {PAGE_CAN_MP3_FILE, PAGE_CAN_USB_FILE, PAGE_CAN_MYMUSIC, PAGE_CAN_CD_TEXT,
                               PAGE_CAN_MP3_TAGS, PAGE_CAN_USB_TAGS, PAGE_CAN_IPOD_TAGS}) {
            const std::u16string name = platform::FromUtf8(std::to_string(page));
            s.FillCan(page, {name + u"a", name + u"b", name + u"c"});
        }
        s.status.voiceState = 1;
    };
    ExpectCases(
        fill,
        {
            {"CD",
             [](Screen& s) {
                 s.Show(4);
                 s.disc.trackOrTotal = 3;
                 s.disc.playState = 1;
                 s.disc.trackOrProgress = 50;
                 s.disc.playTime.Set(u"1:02:03");
             },
             {"298@0,20 copy 282,198,23,20", "'트랙 03' 20 ACE1EE left 310,198,358,20",
              "366@27,0 copy 224,328,27,24", "343@12,0 key 253,330,12,18", "343@120,0 key 265,330,6,18",
              "343@0,0 key 271,", "343@24,0 key 283,", "343@120,0 key 295,", "343@0,0 key 301,",
              "343@36,0 key 313,", "367@0,0 copy 331,336,223,10", "367@0,10 copy 331,336,111,10", "440@"},
             {"'6a'", "368@", "%"}},
            {"CD text",
             [](Screen& s) { s.Show(7); },
             {"299@0,0 copy 283,223,23,20", "'6a' 20 ACE1EE left 310,223,358,20",
              "'6c' 31 E6EAF3 left 285,260,383,31"}},
            {"CD text, incomplete",
             [](Screen& s) {
                 s.Show(7);
                 s.FillCan(PAGE_CAN_CD_TEXT, {u"x", u"y"});
             },
             {"435@300,0"},
             {"'x'", "440@"}},
            {"scan under repeat",
             [](Screen& s) {
                 s.Show(4);
                 s.disc.playState = 6;
                 s.disc.repeatMode = 2;
             },
             {"390@0,23 copy 372,140,", "368@0,23 copy 372,140,56,23"},
             {"366@"}},
            {"MP3 file",
             [](Screen& s) {
                 s.Show(8);
                 s.disc.trackOrTotal = 12;
                 s.disc.playState = 2;
                 s.disc.repeatMode = 2;
             },
             // The state comes before the track number, and the mode icon after it.
             {"366@0,0", "342@0,0 key 578,146,9,13", "342@9,0 key 596,", "342@18,0 key 605,", "368@0,23",
              "298@0,0", "'2a' 20", "'2b' 31"}},
            {"MP3 tags",
             [](Screen& s) { s.Show(11); },
             {"298@0,20", "'7a' 20 ACE1EE left 310,198,", "'7b' 20 ACE1EE left 310,223,", "'7c' 31"}},
            {"USB, in steps of three",
             [](Screen& s) {
                 s.Show(16);
                 s.usb.trackOrProgress = 9;
                 s.usb.playState = 3;
                 s.usb.progress = 20;
             },
             {"366@54,0", "342@81,0 key 605,", "367@0,10 copy 331,336,133,10",
              "'60%' 16 FFB400 left 555,333,48,16", "435@100,0", "'3a'", "'3b' 31"}},
            {"USB, beyond the end",
             [](Screen& s) {
                 s.Show(19);
                 s.usb.progress = 170;
                 s.usb.trackOrProgress = 12345;
             },
             {"342@81,0 key 578,", "367@0,10 copy 331,336,223,10", "'8c' 31"}},
            {"USB, stopped beyond the end: the figure as it came, the fill on its track",
             [](Screen& s) {
                 s.Show(16);
                 s.usb.playState = 3;
                 s.usb.progress = 40;
             },
             {"367@0,10 copy 331,336,223,10", "'120%' 16 FFB400 left 555,333,48,16"}},
            {"USB, stopped before the start",
             [](Screen& s) {
                 s.Show(16);
                 s.usb.playState = 3;
                 s.usb.progress = -2;
             },
             {"367@0,0 copy 331,336,223,10", "'-6%' 16 FFB400 left 555,333,48,16"},
             {"367@0,10"}},
            {"iPod",
             [](Screen& s) {
                 s.Show(27);
                 s.ipod.trackOrProgress = 7;
                 s.ipod.trackOrTotal = 12;
                 s.ipod.playState = 6;
             },
             {"342@0,0 key 533,", "342@63,0 key 560,", "342@90,0 key 569,", "342@9,0 key 596,",
              "342@18,0 key 605,", "435@0,0", "'9c' 31"},
             {"390@", "366@"}},
            {"My Music",
             [](Screen& s) {
                 s.Show(23);
                 s.music.trackOrProgress = 4;
                 s.music.progress = 10;
             },
             {"331,336,22,10", "435@200,0", "'5a' 20 ACE1EE left 310,223,", "'5b' 31", "342@36,0 key 560,"}},
            {"My Music, no text",
             [](Screen& s) {
                 s.Show(23);
                 s.FillCan(PAGE_CAN_MYMUSIC, {u"x"});
             },
             {"285@"},
             {"367@", "435@"}},
            {"AUX",
             [](Screen& s) { s.Show(31); },
             {"301@0,0 copy 332,190,136,118", "'외부기기가 연결되었습니다.' 20 E5E9ED centre 242,343,317,30",
              "440@"}},
            {"Bluetooth",
             [](Screen& s) { s.Show(32); },
             {"435@0,0", "'2a' 31", "'2b' 20",
              "'튠 노브를 누르면 재생/정지 됩니다.' 20 E5E9ED centre 242,315,317,25"},
             {"434@"}},
            {"two lines of information",
             [](Screen& s) { s.Show(18); },
             {"340@0,0 copy 136,140,528,43", "339@0,26 copy 178,211,26,26", "339@0,52 copy 178,241,",
              "'3a' 20 EFE9ED left 217,213,396,21", "'3b' 20 EFE9ED left 217,244,", "373@"},
             {"'3c'"}},
            {"three lines of information",
             [](Screen& s) { s.Show(20); },
             {"339@0,0 copy 178,211,", "339@0,52 copy 178,271,", "'8c' 20 EFE9ED left 217,275,"}},
            {"information, incomplete",
             [](Screen& s) {
                 s.Show(26);
                 s.FillCan(PAGE_CAN_MYMUSIC_INFO, {u"x", u"y"});
             },
             {"339@"},
             {"'x'", "373@"}},
        });
}

TEST(AudioScreens, EachListReadsItsPageOnBothLayouts) {
    struct Case {
        int mode;
        int page;
        const char* titleIcon;
        const char* rowIcon;
    };
    const Case cases[] = {{5, PAGE_422_CD_LIST, "303@0,48", "302@156,0"},
                          {9, PAGE_422_MP3_LIST, "303@0,0", "302@156,0"},
                          {13, PAGE_422_MP3_LIST2, "303@0,0", "302@260,0"},
                          {17, PAGE_422_USB_LIST, "303@0,0", "302@156,0"},
                          {21, PAGE_422_USB_LIST2, "303@0,0", "302@260,0"},
                          {24, PAGE_422_MYMUSIC_LIST, "303@0,24", "302@156,0"},
                          {25, PAGE_422_MYMUSIC_EDIT, "303@0,24", "302@156,0"},
                          {28, PAGE_422_IPOD_LIST, "303@0,0", "302@130,0"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.mode);
        ReadyScreen screen;
        screen.Show(row.mode);
        screen.audio.listCursor = 2;
        screen.Fill422(row.page, {u"title", u"a", u"b"});
        ExpectPainted(screen, {row.titleIcon, "'title' 18 FFCC00 left 212,144,339,18", "'a'", row.rowIcon});
        screen.draw.SetLayout(OVERLAY_AUDIO_BAR);
        ExpectPainted(screen, {row.mode == 5 ? "'트랙 00'" : "'b' 18 000000 left 217,15,336,18"});
    }
}

TEST(AudioScreens, ListRows) {
    ExpectCases({
        {"the playing row",
         [](Screen& s) {
             s.Show(9);
             s.Fill422(PAGE_422_MP3_LIST, {u"t", u"a", u"b", u"c"}).m_nAttributes[0] = 2;
         },
         {"302@156,0 key 189,192,26,26", "302@52,0 key 189,238,", "302@156,0 key 189,284,"},
         {"401@"}},
        {"a gap ends the rows",
         [](Screen& s) {
             s.Show(9);
             s.Fill422(PAGE_422_MP3_LIST, {u"t", u"a", u"", u"c"});
         },
         {"'a'", "394@"},
         {"'c'"}},
        {"no fourth row",
         [](Screen& s) {
             s.Show(9);
             s.audio.listCursor = 4;
             s.Fill422(PAGE_422_MP3_LIST, {u"t", u"a", u"b", u"c", u"d"});
         },
         {"'c'"},
         {"'d'", "401@"}},
        {"no cursor",
         [](Screen& s) {
             s.Show(9);
             s.Fill422(PAGE_422_MP3_LIST, {u"t", u"a", u"b", u"c"});
         },
         {"'a' 20 FFFFFF left 224,196,389,20", "'c' 20 FFFFFF left 224,288,"},
         {"401@", "000000"}},
        {"an empty folder",
         [](Screen& s) {
             s.Show(9);
             s.Fill422(PAGE_422_MP3_LIST, {u"t"});
         },
         {"'t'"},
         {"394@"}},
        {"iPod kinds",
         [](Screen& s) {
             s.Show(29);
             s.Fill422(PAGE_422_IPOD_LIST, {u"t", u"a", u"b", u"c"}).m_nAttributes = {1, 0, 2, 3, 9};
         },
         {"302@364,0", "302@468,0", "302@130,0"}},
        {"ticks",
         [](Screen& s) {
             s.Show(25);
             s.status.editChecks = 0b101;
             s.audio.listCursor = 1;
             s.Fill422(PAGE_422_MYMUSIC_EDIT, {u"t", u"a", u"b", u"c"});
         },
         {"293@0,0 key 586,192,26,26", "293@78,0 key 586,238,", "293@52,0 key 586,284,"}},
    });
}

TEST(AudioScreens, TheThumbStaysOnItsTrack) {
    const std::array<int, 3> cases[] = {{1, 10, 182}, {5, 10, 230}, {10, 10, 296}, {11, 10, 296},
                                        {0, 10, 182}, {7, 1, 296},  {7, 0, 296},   {1, 1, 182},
                                        {0, 0, 296},  {0, 1, 182},  {2, 3, 239},   {3, 4, 258}};
    ReadyScreen screen;
    screen.Show(9);
    screen.Fill422(PAGE_422_MP3_LIST, {u"t", u"a"});
    for (const auto& [position, count, y] : cases) {
        screen.status.listPosition = position;
        screen.status.listCount = count;
        ExpectPainted(
            screen,
            {std::to_string(position) + "/" + std::to_string(count) + "' 18 FFCC00 right 533,144,81,18",
             "394@0,0 copy 625,182,5,139", "393@0,0 key 625," + std::to_string(y) + ",3,25"});
    }
}

TEST(AudioScreens, TheSpinnerTurnsOnceAPaint) {
    ReadyScreen screen;
    screen.Show(22);
    for (const int x : {136, 272, 408, 544, 680, 0, 136})
        ExpectPainted(screen, {"304@" + std::to_string(x) + ",0 copy 332,190,136,118",
                               "'USB를 읽고 있습니다.' 20 E5E9ED centre 242,343,317,30"});
}

TEST(AudioBar, Views) {
    ExpectCases(
        [](Screen& s) {
            s.draw.SetLayout(OVERLAY_AUDIO_BAR);
            s.Show(16);
        },
        {
            {"off",
             [](Screen& s) {
                 s.Show(0);
                 s.status.btState = s.audio.displaySetting = 1;
             },
             {"'AUDIO OFF' 18 000000 centre 217,15,448,18"},
             {"450@", "452@", "VOLUME"}},
            {"before the first screen",
             [](Screen& s) {
                 s.draw.SetAudioSmallOffScreen();
                 s.status.btState = 3;
             },
             {"450@0,0 copy 684,13,25,23", "450@0,23 copy 710,13,25,23"},
             {"455@", "452@"}},
            {"radio",
             [](Screen& s) {
                 s.Show(1);
                 s.radio.band = s.radio.preset = s.audio.mute = 1;
                 s.radio.frequencyText[0].Set(u"972");
             },
             {"455@0,84", "452@0,0 copy 197,0,484,48", "'972' 19 000000 centre 404,14,60,19",
              "'P1' 15 000000 left 524,18,38,19", "'[MUTE]' 16 FFFFFF right 606,17,57,18"}},
            {"CD",
             [](Screen& s) {
                 s.Show(4);
                 s.disc.trackOrTotal = 7;
             },
             {"'트랙 07' 18 000000 left 217,14,71,19", "'0:00:00' 16"}},
            {"USB",
             [](Screen& s) {
                 s.FillCan(PAGE_CAN_USB_FILE, {u"a", u"100%d"});
                 s.usb.trackOrProgress = 42;
                 s.usb.playTime.Set(u"0:01:02");
             },
             {"'100%d' 18", "'0042' 15 000000 right 555,18,48,18", "'0:01:02'"}},
            {"a line left from an earlier fill",
             [](Screen& s) {
                 s.FillCan(PAGE_CAN_USB_FILE, {u"a", u"b"}).m_nLineCount = 1;
             },
             {"'0:00:00'"},
             {"'b'", "'0000'"}},
            {"the newer title",
             [](Screen& s) {
                 s.Show(20);
                 s.FillCan(PAGE_CAN_USB_FILE, {u"", u"file"}).m_dwTick = 1;
                 s.FillCan(PAGE_CAN_USB_TAGS, {u"", u"", u"tag"});
             },
             {"'file'"}},
            {"the newer title across the wrap",
             [](Screen& s) {
                 s.Show(18);
                 s.FillCan(3, {u"", u"file"}).m_dwTick = 0x10;
                 s.FillCan(8, {u"", u"", u"tag"}).m_dwTick = 0xFFFF'FF00;
             },
             {"'file'"}},
            {"equally new",
             [](Screen& s) {
                 s.Show(10);
                 s.FillCan(PAGE_CAN_MP3_FILE, {u"", u"file"});
                 s.FillCan(PAGE_CAN_MP3_TAGS, {u"", u"", u"tag"});
             },
             {"'tag'"}},
            {"Bluetooth",
             [](Screen& s) {
                 s.Show(32);
                 s.FillCan(PAGE_CAN_BT_AUDIO, {u"a", u"b"});
             },
             {"'a'"},
             {"606,17"}},
            {"a cursor off the page",
             [](Screen& s) {
                 s.Show(17);
                 s.audio.listCursor = 7;
                 s.Fill422(PAGE_422_USB_LIST, {u"t", u"a", u"b", u"c", u"d"});
             },
             {"452@"},
             {"217,15,336,18"}},
            {"no such link state", [](Screen& s) { s.status.btState = 4; }, {"452@"}, {"450@"}},
            {"reading", [](Screen& s) { s.Show(15); }, {"'CD를 로딩중입니다.'"}, {"트랙"}},
            {"popup",
             [](Screen& s) {
                 s.audio.popupShown = 1;
                 s.audio.popupText[0].Set(u"a");
                 s.audio.popupText[1].Set(u"b");
             },
             {"455@", "'a b'"},
             {"452@"}},
            {"a popup before the first screen, under the volume",
             [](Screen& s) {
                 s.draw.SetAudioSmallOffScreen();
                 s.audio.popupShown = s.audio.displaySetting = 1;
                 s.audio.volume = 44;
                 s.audio.popupText[0].Set(u"a");
             },
             {"455@0,168 copy 67,9,121,28", "'a ' 18 000000 centre 217,15,448,18", "452@", "'VOLUME 44'"}},
            {"setup", [](Screen& s) { s.Show(40); }, {"'셋업 메뉴가 실행 중입니다.'"}},
            {"caller",
             [](Screen& s) {
                 s.Show(37);
                 s.draw.SetAudioSmallPhoneScreen();
                 s.FillCan(PAGE_CAN_CALLER, {u"", u"", u"", u"민준", u"010"});
             },
             {"'민준 010'"}},
            {"no caller", [](Screen& s) { s.Show(37); }, {"'Received Call.. '"}},
            {"dialled",
             [](Screen& s) {
                 s.Show(38);
                 s.Fill422(PAGE_422_PHONE, {u"114"});
             },
             {"'114'"}},
            {"volume",
             [](Screen& s) {
                 s.audio.displaySetting = 1;
                 s.audio.volume = 7;
             },
             {"'0:00:00'", "452@", "'VOLUME 07' 18 000000 centre 217,14,300,18"}},
            {"silence", [](Screen& s) { s.audio.displaySetting = 1; }, {"'VOLUME MIN'"}},
            {"voice over volume",
             [](Screen& s) {
                 s.audio.displaySetting = 1;
                 s.audio.volume = 45;
                 s.status.voiceState = 2;
             },
             {"'VOLUME MAX'", "452@", "'분석중'"}},
        });
}
