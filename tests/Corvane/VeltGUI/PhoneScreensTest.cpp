#include "Corvane/VeltGUI/Screen.h"

TEST(Popup, MessagesAndButtons) {
    const auto raise = [](Screen& s) {
        s.Show(16);
        s.audio.popupShown = 1;
        int line = 0;
        for (const char16_t* text : {u"a", u"b", u"c", u"d"})
            s.audio.popupText[line++].Set(text);
    };
    ExpectCases(raise,
                {
                    {"four lines show three",
                     [](Screen& s) {
                         s.audio.popupLineCount = 4;
                         s.audio.popupIcon = 2;
                     },
                     {"369@0,0 copy 132,136,536,278", "379@114,0 copy 371,158,57,57",
                      "375@0,0 copy 315,347,170,54", "'a' 20 E5E9ED centre 172,238,447,30",
                      "'b' 20 E5E9ED centre 172,267,", "'c' 20 E5E9ED centre 172,296,"},
                     {"'d'", "285@", "221,360"}},
                    {"two lines, after a longer message",
                     [](Screen& s) { s.audio.popupLineCount = 2; },
                     {"'a' 20 E5E9ED centre 172,238,", "'b' 20 E5E9ED centre 172,267,"},
                     {"'c'", "'d'"}},
                    {"the phone's name first",
                     [](Screen& s) {
                         s.audio.popupBluetooth = 1;
                         s.Fill422(PAGE_422_PHONE, {u"폰"});
                     },
                     {"'폰a'"},
                     {"'b'"}},
                    {"with the audio off", [](Screen& s) { s.Show(0); }, {"'a'"}, {"349@", "341@"}},
                    {"answer",
                     [](Screen& s) {
                         s.audio.popupButtonType = 2;
                         s.audio.menuCursor = 1;
                         s.audio.lastMenuCursor = 2;
                     },
                     {"370@0,0 copy 230,347,340,54", "371@0,0 copy 230,347,170,54"}},
                    {"hands-free", [](Screen& s) { s.audio.popupButtonType = 3; }, {"374@0,0 copy 315,347,"}},
                    {"the last cursor",
                     [](Screen& s) {
                         s.audio.popupButtonType = 5;
                         s.audio.lastMenuCursor = 2;
                     },
                     {"377@", "378@170,0 copy 400,347,170,54"}},
                    {"a cursor beyond the row",
                     [](Screen& s) {
                         s.audio.popupButtonType = 5;
                         s.audio.menuCursor = 3;
                     },
                     {"377@"},
                     {"378@"}},
                    {"three buttons",
                     [](Screen& s) {
                         s.audio.popupButtonType = 6;
                         s.audio.menuCursor = 3;
                     },
                     {"380@0,0 copy 145,347,510,54", "381@340,0 copy 485,347,170,54"}},
                    {"no cursor at all", [](Screen& s) { s.audio.popupButtonType = 5; }, {"377@"}, {"378@"}},
                    {"no button", [](Screen& s) { s.audio.popupButtonType = 8; }, {}, {",347,"}},
                    {"no such icon, and percent signs in the texts",
                     [](Screen& s) {
                         s.audio.popupIcon = 3;
                         s.audio.popupBluetooth = 1;
                         s.audio.popupText[0].Set(u"100%s");
                         s.Fill422(PAGE_422_PHONE, {u"%d폰"});
                     },
                     {"'%d폰100%s' 20 E5E9ED centre 172,238,447,30"},
                     {"379@"}},
                    {"the clock",
                     [](Screen& s) { s.audio.popupText[0].Set(u"시간표시"); },
                     {"354@"},
                     {"369@", "379@", ",347,"}},
                    {"microphone volume",
                     [](Screen& s) {
                         s.audio.popupText[0].Set(u"폰>마이크 음량 설정");
                         s.call.micVolume = 3;
                         s.audio.micVolume = 5;
                     },
                     {"406@0,0 copy 132,170,536,190", "407@0,0 copy 202,275,396,39",
                      "421@0,0 key 398,285,5,19", "'3' 45 81E6FF centre 334,205,133,39", "375@"},
                     {"369@"}},
                    {"microphone volume below the scale",
                     [](Screen& s) { s.audio.popupText[0].Set(u"폰>마이크 음량 설정"); },
                     {"421@0,0 key 266,285,5,19", "'0' 45"}},
                });
}

TEST(PhoneScreens, CallsAndLists) {
    ExpectCases({
        {"talking",
         [](Screen& s) {
             s.Show(37);
             s.call.callState = 2;
             s.call.callTime = 125;
             s.FillCan(PAGE_CAN_CALLER, {u"", u"", u"", u"민준", u"010"});
         },
         {"'민준' 24 FFFFFF left 204,191,269,25", "'010' 24 FFFFFF left 204,226,",
          "364@0,0 copy 202,271,396,86", "357@0,0 copy 202,313,72,42", "362@0,0 copy 274,313,72,42",
          "338@0,0 copy 445,145,175,17", "'00:01:57'"},
         {"365@"}},
        {"past the hour",
         [](Screen& s) {
             s.Show(37);
             s.call.callState = 2;
             s.call.callTime = 4000;
         },
         {"'01:02:16'"}},
        {"handset key",
         [](Screen& s) {
             s.Show(37);
             s.call.callState = 3;
             s.audio.menuCursor = 9;
         },
         {"357@72,0", "'통화대기'"},
         {"365@"}},
        {"microphone key",
         [](Screen& s) {
             s.Show(37);
             s.audio.menuCursor = 10;
         },
         {"362@144,0 copy 274,313,"},
         {"365@"}},
        {"microphone key, muted",
         [](Screen& s) {
             s.Show(37);
             s.audio.menuCursor = 10;
             s.call.micMute = 1;
         },
         {"362@72,0"}},
        {"last key",
         [](Screen& s) {
             s.Show(37);
             s.audio.menuCursor = 16;
         },
         {"365@354,42 copy 556,313,42,42"}},
        {"dialling",
         [](Screen& s) {
             s.Show(38);
             s.audio.menuCursor = 9;
             s.Fill422(PAGE_422_PHONE, {u"114", u"old"}).m_nLineCount = 1;
         },
         {"'Phone'", "'114'", "365@0,42 copy 202,313,72,42"},
         {"357@", "'old'"}},
        {"no such key",
         [](Screen& s) {
             s.Show(38);
             s.audio.menuCursor = 17;
         },
         {"364@0,0 copy 202,271,396,86"},
         {"365@"}},
        {"recent calls",
         [](Screen& s) {
             s.Show(34);
             s.Fill422(PAGE_422_CALL_HISTORY, {u"t", u"a", u"b", u"c"}).m_nAttributes = {0, 0, 1, 3, 7};
         },
         {"'a' 20 FFFFFF left 224,196,", "358@156,0 key 189,192,26,26", "358@260,0 key 189,238,"},
         {"189,284"}},
        {"phonebook",
         [](Screen& s) {
             s.Show(35);
             s.Fill422(PAGE_422_PHONEBOOK, {u"t", u"a", u"b", u"c"}).m_nAttributes = {0, 0, 5, 0, 2};
         },
         {"'a' 20 FFFFFF left 196,197,315,20", "358@676,0 key 578,192,26,26", "358@572,0 key 552,192,",
          "358@468,0 key 578,284,"},
         {"526,192", ",238,26"}},
        {"contact",
         [](Screen& s) {
             s.Show(36);
             s.audio.menuCursor = 2;
             s.Fill422(PAGE_422_CONTACT, {u"민준", u"010", u"old"}).m_nLineCount = 2;
         },
         {"'민준' 18", "358@572,0 key 189,192,", "'휴대폰' 20 FFFFFF left 224,196,73,20",
          "'010' 20 FFFFFF left 322,196,189,20", "356@91,0 key 527,184,91,42", "'집'", "356@0,0 key 527,230,",
          "'사무실'"},
         {"'old'"}},
    });
}

TEST(PhoneSetup, Steps) {
    ExpectCases({
        {"prompt",
         [](Screen& s) { s.ShowSetup(4, 1, 0, 0x01); },
         {"287@", "'폰>폰 등록'", "'등록을 위해 먼저 폰에서' 28 E5E9ED centre 172,238,447,30", "375@"},
         {"221,360"}},
        {"PIN",
         [](Screen& s) { s.ShowSetup(4, 1, 0, 0x11); },
         {"'기기명: AUREL'", "'인증번호: " CORVANE_PAIRING_PIN "' 28 FCFF00 centre 172,267,", "372@0,0"}},
        {"registered",
         [](Screen& s) {
             s.ShowSetup(4, 1, 0, 0x22);
             s.Fill422(PAGE_422_PHONE, {u"내 폰"});
         },
         {"'내 폰'", "'등록되었습니다.' 28 FCFF00"}},
        {"unknown step", [](Screen& s) { s.ShowSetup(4, 1, 0, 0x31); }, {}, {"287@"}},
        {"connecting",
         [](Screen& s) { s.ShowSetup(4, 2, 0, 0x21); },
         {"'...>폰 목록>폰 연결'", "'휴대폰'", "'연결 중입니다.'"},
         {",347,"}},
        {"deleting", [](Screen& s) { s.ShowSetup(4, 2, 0, 0x31); }, {"'삭제 중입니다.'"}},
        {"disconnecting", [](Screen& s) { s.ShowSetup(4, 2, 0, 0x41); }, {"'연결 해제 중입니다.'"}},
        {"phonebook",
         [](Screen& s) {
             s.ShowSetup(4, 3, 0, 2);
             s.audio.phonebookCount = 37;
         },
         {"'다운로드 중...' 28 E5E9ED centre 207,240,387,25", "'전화번호부'",
          "'0037 (최대:1000개)' 28 FCFF00 centre 207,299,", "296@0,48 copy 301,185,197,48", "376@0,0",
          "334@"}},
        {"recent calls",
         [](Screen& s) { s.ShowSetup(4, 3, 0, 3); },
         {"'최근 통화 목록'", "296@0,0"},
         {"207,299"}},
        {"no such download", [](Screen& s) { s.ShowSetup(4, 3, 0, 4); }, {}, {"287@", "334@"}},
        {"microphone",
         [](Screen& s) {
             s.ShowSetup(4, 6, 0, 1);
             s.audio.micVolume = 9;
         },
         {"421@0,0 key 530,285,", "'9' 45", "334@"},
         {"375@"}},
        {"switch off?",
         [](Screen& s) { s.ShowSetup(4, 7, 0, 0x01); },
         {"369@", "379@57,0", "377@", "'해제하시겠습니까?' 25"}},
        {"switched off",
         [](Screen& s) { s.ShowSetup(4, 7, 0, 0x11); },
         {"'사용 해제되었습니다.' 28", "375@"}},
    });
}

TEST(PhoneSetup, RegisteredPhones) {
    const auto five = [](Screen& s) {
        s.audio.softKeyBarKind = 1;
        s.audio.registeredPhoneCount = 5;
        s.Fill422(PAGE_422_REGISTERED_PHONES, {u"a", u"b", u"c", u"d", u"e"}).m_nAttributes = {1, 2};
    };
    ExpectCases(five,
                {
                    {"on the connected phone",
                     [](Screen& s) { s.ShowSetup(4, 2, 0, 0x01); },
                     {"'폰>등록 폰 목록'", "'a' 20 000000", "302@52,0 key 189,192,",
                      "358@780,0 key 586,238,26,26", "'c'", "'1/2'", "330@"},
                     {"'d'"}},
                    {"second page",
                     [](Screen& s) {
                         s.ShowSetup(4, 2, 0, 0x15);
                         s.pages.Get422Page(PAGE_422_REGISTERED_PHONES).m_nAttributes = {4, 5};
                     },
                     {"'폰>폰 연결'", "401@0,0 copy 177,228,", "'d' 20 FFFFFF left 224,196,",
                      "302@52,0 key 189,192,", "'e' 20 000000", "'2/2'", "326@"},
                     {"358@"}},
                    {"fewer than the page holds",
                     [](Screen& s) {
                         s.ShowSetup(4, 2, 0, 0x01);
                         s.audio.registeredPhoneCount = 2;
                     },
                     {"'b'"},
                     {"'c'", "394@"}},
                    {"no sixth phone", [](Screen& s) { s.ShowSetup(4, 2, 0, 0x06); }, {"'e'"}, {"401@"}},
                    {"no cursor",
                     [](Screen& s) { s.ShowSetup(4, 2, 0, 0x10); },
                     {"'a' 20 FFFFFF left 224,196,", "'c' 20 FFFFFF"},
                     {"401@", "000000"}},
                    {"deleting has no keys",
                     [](Screen& s) { s.ShowSetup(4, 2, 0, 0x51); },
                     {"'폰>폰 삭제'", "'a'"},
                     {"221,360"}},
                });
}

TEST(PhoneSetup, TheDownloadDotStepsOnceAPaint) {
    ReadyScreen screen;
    screen.ShowSetup(4, 3, 0, 1);
    for (const int x : {367, 384, 401, 418, 435, 350})
        ExpectPainted(screen, {"295@0,0 key " + std::to_string(x) + ",201,15,14"});
}
