#include "Corvane/VeltGUI/RowFlags.h"
#include "Corvane/VeltGUI/Screen.h"

TEST(Setup, MenuAndLists) {
    ExpectCases({
        {"menu",
         [](Screen& s) { s.ShowSetup(5, 0, 3); },
         {"402@", "404@0,328 copy 327,258,153,82", "334@"},
         {"286@"}},
        {"display, changing a tick",
         [](Screen& s) {
             s.ShowSetup(1, 2, 1);
             s.audio.textScrollEnabled = 1;
         },
         {"'화면'", "'1/2'", "401@0,0 copy 177,228,", "394@0,0 copy 625,182,5,139",
          "'밝기조정' 20 FFFFFF left 196,197,315,20", "'모드변경 팝업표시' 20 000000 left 196,242,",
          "293@26,0", "'문자스크롤' 20 FFFFFF left 196,288,", "293@52,0"}},
        {"display, second page",
         [](Screen& s) { s.ShowSetup(1, 6); },
         {"'2/2'", "401@0,0 copy 177,182,", "'MP3 정보 표시설정' 20 000000"},
         {"196,242"}},
        {"display has no item 4", [](Screen& s) { s.ShowSetup(1, 4); }, {}, {"286@"}},
        {"no such category in the menu", [](Screen& s) { s.ShowSetup(6, 0); }, {"402@"}, {"404@"}},
        {"no such category", [](Screen& s) { s.ShowSetup(0, 1); }, {}, {"286@", "287@", "402@"}},
        {"sound",
         [](Screen& s) {
             s.ShowSetup(2, 3);
             s.audio.speedVolumeLevel = 2;
             s.audio.voiceVolume = 20;
         },
         {"'차량연동 음량' 20 000000", "293@78,0 key 586,238,", "288@47,0 key 565,284,47,26",
          "'20' 16 FFFFFF centre 565,284,47,26 down 4"},
         {"394@", "Variable"}},
        {"no equaliser", [](Screen& s) { s.ShowSetup(2, 2); }, {}, {"286@"}},
        {"equaliser",
         [](Screen& s) {
             s.ShowSetup(2, 2);
             s.audio.soundOption = 1;
             s.audio.eqPreset = 3;
         },
         {"'1/2'", "'Variable EQ' 20 000000", "289@0,0 key 515,238,97,26", "'Salone'"}},
        {"no such preset",
         [](Screen& s) {
             s.ShowSetup(2, 2);
             s.audio.soundOption = 1;
             s.audio.eqPreset = 4;
         },
         {"289@0,0 key 515,238,97,26"},
         {"centre 515,238"}},
        {"clock",
         [](Screen& s) {
             s.ShowSetup(3, 4, 1);
             s.clock = {7, 5, 0, 1, 3, 6, 2015};
             s.audio.clockWhenOff = 1;
         },
         {"'07:05'", "'2015.03.01'", "293@0,0 key 586,284,"}},
        {"phone",
         [](Screen& s) {
             s.ShowSetup(4, 1);
             s.audio.registeredPhoneCount = 3;
         },
         {"'1/3'", "'등록 폰 목록 (3/5)'"}},
        {"phone, changing a tick",
         [](Screen& s) {
             s.ShowSetup(4, 5, 0, 1);
             s.audio.btAudioStreaming = 1;
         },
         {"'2/3'", "393@0,0 key 625,239,", "293@78,0 key 586,192,", "293@0,0 key 586,238,"}},
        {"phone, last page",
         [](Screen& s) { s.ShowSetup(4, 7); },
         {"'3/3'", "401@0,0 copy 177,182,", "393@0,0 key 625,296,3,25", "'블루투스 모드 해제' 20 000000"},
         {"196,242"}},
        {"system",
         [](Screen& s) {
             s.ShowSetup(5, 2);
             s.audio.voiceMode = 2;
         },
         {"'후석 잠금' 20 000000", "'메모리 정보'", "'숙련모드'"}},
        {"system, second page", [](Screen& s) { s.ShowSetup(5, 5); }, {"'언어선택' 20 000000", "'한국어'"}},
        {"no such voice mode",
         [](Screen& s) {
             s.ShowSetup(5, 4);
             s.audio.voiceMode = 7;
         },
         {"'일반모드' 16 FFFFFF centre 515,284,97,26 down 4"}},
        {"the lock has no page", [](Screen& s) { s.ShowSetup(5, 2, 1); }, {}, {"132,136"}},
    });
}

TEST(Setup, ValuePages) {
    ExpectCases({
        {"brightness slider",
         [](Screen& s) {
             s.ShowSetup(1, 1, 1);
             s.audio.brightnessLevel = 11;
         },
         {"287@", "395@0,0 copy 132,170,536,190", "'화면>밝기조정'", "396@0,0 copy 202,203,396,39",
          "421@0,0 key 512,213,5,19"},
         {"397@", "411@"}},
        {"brightness below its scale",
         [](Screen& s) {
             s.ShowSetup(1, 1, 2);
             s.audio.brightnessLevel = 0;
         },
         {"421@0,0 key 282,213,5,19", "397@0,0 copy 200,273,100,74"}},
        {"brightness above its scale, beyond the controls",
         [](Screen& s) {
             s.ShowSetup(1, 1, 6);
             s.audio.brightnessLevel = 200;
             s.audio.brightnessMode = 4;
         },
         {"421@0,0 key 512,213,5,19"},
         {"396@", "397@", "411@"}},
        {"brightness reset",
         [](Screen& s) {
             s.ShowSetup(1, 1, 5);
             s.audio.brightnessMode = 3;
         },
         {"397@300,0 copy 500,273,100,74", "411@0,0 key 442,285,15,15"},
         {"396@"}},
        {"MP3 information",
         [](Screen& s) { s.ShowSetup(1, 6, 2); },
         {"408@", "409@100,0 copy 400,212,100,89", "411@0,0 key 342,224,15,15"}},
        {"MP3 information beyond the controls",
         [](Screen& s) {
             s.ShowSetup(1, 6, 3);
             s.audio.mp3InfoMode = 2;
         },
         {"408@"},
         {"409@", "411@"}},
        {"tone row",
         [](Screen& s) {
             s.ShowSetup(2, 1, 2);
             s.audio.toneBass = -3;
             s.audio.toneTreble = 53;
         },
         {"415@", "416@0,41 copy 201,233,68,41", "421@0,0 key 368,203,",
          "'-3' 20 FFFFFF centre 540,205,46,20", "421@0,0 key 398,244,", "421@0,0 key 498,285,", "'53'",
          "'1/2'"}},
        {"tone value",
         [](Screen& s) {
             s.ShowSetup(2, 1, 3);
             s.audio.setupLevel = 2;
         },
         {"416@68,82 copy 269,274,330,41"}},
        {"balance button",
         [](Screen& s) {
             s.ShowSetup(2, 1, 5);
             s.audio.balance = -4;
         },
         {"417@", "418@0,48 copy 200,230,100,48", "'F = B' 20 FFFFFF centre 526,189,60,20",
          "'L = 4' 20 FFFFFF centre 526,222,", "line 359,254 to 478,254 2 00D0FF",
          "line 398,195 to 398,314 2", "294@0,0 key 389,245,19,19", "'2/2'"},
         {"414@"}},
        {"fader beyond the pad",
         [](Screen& s) {
             s.ShowSetup(2, 1, 4);
             s.audio.setupLevel = 1;
             s.audio.fader = 53;
         },
         {"414@0,0 copy 331,172,176,167", "'B = 53'", "'L = R'", "line 359,304"},
         {"418@"}},
        {"balance and fader beyond the pad",
         [](Screen& s) {
             s.ShowSetup(2, 1, 6);
             s.audio.balance = 53;
             s.audio.fader = -53;
         },
         {"418@0,96 copy 200,278,100,48", "'F = 53'", "'R = 53'", "line 359,204 to 478,204 2",
          "line 468,195 to 468,314 2", "294@0,0 key 459,195,19,19"}},
        {"equaliser",
         [](Screen& s) {
             s.ShowSetup(2, 2, 2);
             s.audio.eqPreset = 3;
         },
         {"458@", "'저음과 스테레오 음을 강조한' 25 81E6FF centre 207,195,387,25",
          "'파워풀한 사운드' 25 81E6FF centre 207,224,", "460@133,0 copy 333,273,134,74",
          "411@0,0 key 526,285,"}},
        {"equaliser beyond the controls",
         [](Screen& s) { s.ShowSetup(2, 2, 4); },
         {"458@"},
         {"460@", "411@", " 25 81E6FF"}},
        {"speed volume beyond the controls",
         [](Screen& s) {
             s.ShowSetup(2, 3, 5);
             s.audio.speedVolumeLevel = 4;
         },
         {"419@", "'차량의 속도에 따라 자동으로' 25 81E6FF centre 207,195,387,25",
          "'볼륨크기를 조절합니다.' 25 81E6FF centre 207,224,387,25"},
         {"420@", "411@"}},
        {"speed volume",
         [](Screen& s) {
             s.ShowSetup(2, 3, 1);
             s.audio.speedVolumeLevel = 3;
         },
         {"419@", "420@0,0 copy 200,273,", "411@0,0 key 542,285,"}},
        {"voice volume",
         [](Screen& s) {
             s.ShowSetup(2, 4, 1);
             s.audio.voiceVolume = 20;
         },
         {"427@", "429@0,0 copy 202,275,", "'20' 45 81E6FF centre 334,205,133,45",
          "428@0,0 copy 266,285,120,19"}},
        {"no voice volume",
         [](Screen& s) { s.ShowSetup(2, 4, 1); },
         {"429@0,0 copy 202,275,", "'0' 45 81E6FF"},
         {"428@"}},
        {"voice volume beyond the bar",
         [](Screen& s) {
             s.ShowSetup(2, 4, 1);
             s.audio.voiceVolume = 60;
         },
         {"'60' 45", "428@0,0 copy 266,285,270,19"}},
        {"voice volume below the bar",
         [](Screen& s) {
             s.ShowSetup(2, 4, 1);
             s.audio.voiceVolume = -5;
         },
         {"'-5' 45"},
         {"428@"}},
        {"memory",
         [](Screen& s) {
             s.ShowSetup(5, 3, 1);
             s.FillCan(PAGE_CAN_MEMORY, {u"2 kb", u"1GB"});
         },
         {"405@", "'1GB' 20 FFFFFF right 474,269,110,20"},
         {"2 kb"}},
        {"voice mode",
         [](Screen& s) {
             s.ShowSetup(5, 4, 1);
             s.audio.voiceMode = 2;
         },
         {"425@", "426@0,0 copy 300,212,", "411@0,0 key 442,224,"}},
        {"voice mode of no kind",
         [](Screen& s) {
             s.ShowSetup(5, 4, 3);
             s.audio.voiceMode = 3;
         },
         {"425@"},
         {"426@", "411@"}},
        {"language",
         [](Screen& s) {
             s.ShowSetup(5, 5, 3);
             s.audio.language = 2;
         },
         {"401@0,0 copy 177,182,", "'한국어' 20 000000", "291@26,0", "'English' 20 FFFFFF", "291@52,0"}},
    });
}

TEST(Setup, ClockPages) {
    ExpectCases(
        [](Screen& s) { s.clock = {7, 5, 1, 1, 3, 6, 2015}; },
        {
            {"minute",
             [](Screen& s) { s.ShowSetup(3, 1, 2); },
             {"423@", "424@0,73 key 405,213,98,73", "' 7' 32 81E6FF centre 305,245,82,32",
              "'05' 32 231400 centre 413,245,", "'PM' 22 81E6FF centre 523,240,63,32"}},
            {"AM or PM",
             [](Screen& s) {
                 s.ShowSetup(3, 1, 3);
                 s.clock.timeFormat = 0;
             },
             {"422@0,0 key 515,228,78,43", "'AM' 22 231400"},
             {"424@"}},
            {"day",
             [](Screen& s) {
                 s.ShowSetup(3, 2, 3);
                 s.clock.dayCode = 0;
             },
             {"399@", "400@0,146 key 459,213,98,73", "'2015' 32 81E6FF centre 251,245,", "'01' 32 231400",
              "'월요일'"}},
            {"weekday",
             [](Screen& s) { s.ShowSetup(3, 2, 4); },
             {"'일요일' 22 231400 centre 577,240,63,32"},
             {"400@"}},
            {"one page for both",
             [](Screen& s) {
                 s.Show(40);
                 s.audio.setupSubItem = 5;
             },
             {"461@", "462@0,51 key 312,266,98,51", "'2015' 22 81E6FF centre 205,266,98,51 down 18 bold",
              "'03' 22 231400", "'일요일' 17 81E6FF centre 526,274,69,36",
              "' 7' 22 81E6FF centre 259,210,98,51 down 18 bold",
              "'PM' 17 81E6FF centre 473,218,69,36 down 10 bold"},
             {"182,144", "221,360"}},
            {"one page for both, no field under the cursor",
             [](Screen& s) {
                 s.Show(40);
                 s.clock.dayCode = -1;
             },
             {"461@", "'일요일' 17 81E6FF"},
             {"462@", "463@", "464@", "231400"}},
        });
}

TEST(RowWidgets, OnlyAFlagOfExactlyOneSelectsOrLights) {
    using namespace row_flags;
    using namespace mark;
    const struct {
        int set, lit;
        Frame frame;
    } marks[] = {{1, 1, SetLit}, {0, 1, ClearLit}, {1, 0, Set},    {0, 0, Clear},
                 {2, 1, Clear},  {1, 2, Clear},    {-1, 1, Clear}, {1, -1, Clear}};
    for (const auto& [set, lit, frame] : marks)
        EXPECT_EQ(MarkFrameOf(set, lit), frame) << "set " << set << ", lit " << lit;
    for (const int lit : {0, 2, -1, 0x101})
        EXPECT_FALSE(IsLit(lit)) << lit;
    EXPECT_TRUE(IsLit(1));
}
