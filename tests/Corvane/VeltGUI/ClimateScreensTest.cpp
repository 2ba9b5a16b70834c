#include "Corvane/VeltGUI/Screen.h"

namespace {

void SwitchOn(Screen& screen) {
    screen.store.GetAHUModeInfo()->mode = 2;
    screen.climate.climateOn = 1;
}

} // namespace

TEST(ClimatePanel, Indicators) {
    ExpectCases(SwitchOn, {
                              {"all lit",
                               [](Screen& s) { s.climate = {2, 2, 1, 1, 1, 8, 1, 2}; },
                               {"276@0,140 key 351,444,100,70", "274@0,848 copy 155,421,103,106",
                                "275@0,848 copy 542,421,103,106", "277@0,0 copy 451,492,75,22",
                                "278@0,0 copy 276,492,75,22", "278@0,22 copy 276,467,75,22",
                                "279@0,44 copy 451,467,75,22"},
                               {"282@"}},
                              {"values without a frame",
                               [](Screen& s) { s.climate = {7, 0, 2, 1, 2, 9, 2, 3}; },
                               {"276@0,420 key", "279@0,0"},
                               {"274@", "277@", "278@"}},
                              {"below the ranges",
                               [](Screen& s) { s.climate = {0, 0, 0, 1, 0, -1, 0, -1}; },
                               {"276@0,420 key 351,444,100,70", "279@0,0 copy 451,467,75,22"},
                               {"274@", "275@", "277@", "278@"}},
                              {"on, but not as the unit says",
                               [](Screen& s) {
                                   s.climate = {1, 0, 1, 2, 1, 4, 1, 1};
                                   s.setTemp = {22.5, 22.5, 0};
                               },
                               {"276@0,0 key", "344@38,0 key 43,458,19,26", "344@38,0 key 665,"},
                               {"274@", "277@", "278@", "279@", "282@", "283@"}},
                              {"off",
                               [](Screen& s) { s.climate = {3, 0, 1, 0, 1, 4, 1, 1}; },
                               {"276@0,70 key", "282@", "283@"},
                               {"274@", "277@", "279@", "430@"}},
                              {"blank",
                               [](Screen& s) { s.store.GetAHUModeInfo()->mode = 1; },
                               {"276@0,420 copy", "282@", "283@"},
                               {"274@", "430@"}},
                          });
}

TEST(ClimatePanel, Numbers) {
    ExpectCases(
        SwitchOn,
        {
            {"just inside the scale",
             [](Screen& s) {
                 s.setTemp = {17.5, 31.5, 0};
             },
             {"344@19,0 key 43,458,19,26", "344@133,0 key 62,", "344@190,0 key 81,458,7,26",
              "344@95,0 key 88,", "432@0,0 key 115,458,28,26", "344@57,0 key 665,", "344@95,0 key 710,",
              "432@0,0 key 737,"},
             {"430@", "431@"}},
            {"its ends",
             [](Screen& s) {
                 s.setTemp = {17.0, 32.0, 0};
             },
             {"430@0,26 copy 27,458,116,26", "431@0,0 copy 649,458,116,26"},
             {"344@", "432@"}},
            {"as the unit sends the ends",
             [](Screen& s) {
                 s.setTemp = {-99.0, 99.0, 0};
             },
             {"430@0,26 copy 27,458,116,26", "431@0,0 copy 649,458,116,26"},
             {"344@"}},
            {"Fahrenheit, top",
             [](Screen& s) {
                 s.setTemp = {90.0, 89.9, 1};
             },
             {"430@0,0 copy 27,458,116,26", "344@152,0 key 665,", "344@171,0 key 684,", "344@190,0 key 703,",
              "344@171,0 key 710,"},
             {"431@"}},
            {"Fahrenheit",
             [](Screen& s) {
                 s.setTemp = {62.0, 75.5, 1};
             },
             {"430@0,26", "344@133,0 key 665,"}},
            {"an unknown unit",
             [](Screen& s) {
                 s.setTemp = {22.0, 22.0, 2};
             },
             {},
             {"344@", "430@", "282@"}},
            {"7 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = 7; },
             {"345@91,0 key 50,381,13,19"},
             {"key 37,", "key 24,"}},
            {"-3 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = -3; },
             {"345@130,0 key 37,", "345@39,0 key 50,"},
             {"key 24,"}},
            {"45 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = 45; },
             {"345@52,0 key 37,381,13,19", "345@65,0 key 50,"},
             {"key 24,"}},
            {"-41 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = -41; },
             {"345@130,0 key 24,381,13,19", "345@52,0 key 37,", "345@13,0 key 50,"}},
            {"-98 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = -98; },
             {"345@130,0 key 24,", "345@117,0 key 37,", "345@104,0 key 50,", "433@0,0 copy 67,381,20,19"}},
            {"no reading yet", [](Screen&) {}, {"433@0,0 copy 67,381,20,19"}, {"345@"}},
            {"-100 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = -100; },
             {"433@0,0 copy 67,381,20,19"},
             {"345@"}},
            {"100 outside",
             [](Screen& s) { s.store.GetAHUExternaltempInfo()->temperature = 100; },
             {"433@"},
             {"345@"}},
            {"12.6 V",
             [](Screen& s) { s.store.GetIlluminationInfo()->value = 12.6; },
             {"347@13,0 key 572,102,13,19", "347@26,0 key 585,", "347@130,0 key 598,", "347@78,0 key 603,"}},
            {"100 V", [](Screen& s) { s.store.GetIlluminationInfo()->value = 100; }, {}, {"347@"}},
            {"9.9 V",
             [](Screen& s) { s.store.GetIlluminationInfo()->value = 9.9; },
             {"347@117,0 key 585,102,13,19", "347@130,0 key 598,102,5,19", "347@117,0 key 603,"},
             {"key 572,"}},
            {"0 V", [](Screen&) {}, {"347@0,0 key 585,", "347@130,0 key 598,", "347@0,0 key 603,"}},
            {"between 9.9 and 10 V",
             [](Screen& s) { s.store.GetIlluminationInfo()->value = 9.95; },
             {},
             {"347@"}},
            {"below 0 V", [](Screen& s) { s.store.GetIlluminationInfo()->value = -0.5; }, {}, {"347@"}},
            {"the volume's place",
             [](Screen& s) {
                 s.Show(1);
                 s.audio.displaySetting = 1;
                 s.store.GetIlluminationInfo()->value = 12.6;
             },
             {},
             {"347@"}},
            {"the volume's place, with the audio off",
             [](Screen& s) {
                 s.audio.displaySetting = 1;
                 s.store.GetIlluminationInfo()->value = 12.6;
             },
             {"347@13,0 key 572,102,13,19"}},
        });
}

TEST(ClimateBar, Elements) {
    ExpectCases(
        [](Screen& s) {
            SwitchOn(s);
            s.draw.SetLayout(OVERLAY_AHU_BAR);
        },
        {
            {"all lit",
             [](Screen& s) { s.climate = {3, 2, 1, 1, 1, 8, 1}; },
             {"444@0,48 copy 516,0,70,48", "446@0,34 copy 335,6,53,34", "443@0,272 copy 192,6,103,34",
              "442@0,0 copy 297,6,35,34", "447@0,0 copy 391,6,60,34", "447@0,34 copy 452,6,60,34"}},
            {"no air, no intake",
             [](Screen& s) { s.climate.fanLevel = 9; },
             {"444@0,288"},
             {"446@", "443@", "442@", "447@"}},
            {"off",
             [](Screen& s) { s.climate = {1, 0, 1, 0, 1, 4, 1}; },
             {"446@0,0", "448@0,0 copy 67,0,116,48", "449@0,0 copy 595,0,140,48"},
             {"443@", "454@"}},
            {"below the gauge, an unknown intake",
             [](Screen& s) { s.climate = {1, 3, 0, 1, 0, -1, 0}; },
             {"444@0,0 copy 516,0,70,48", "446@0,0 copy 335,6,53,34"},
             {"443@"}},
            {"an unknown unit",
             [](Screen& s) {
                 s.setTemp = {22.0, 22.0, 2};
             },
             {},
             {"453@", "454@", "448@", "449@"}},
            {"blank",
             [](Screen& s) {
                 s.store.GetAHUModeInfo()->mode = 0;
                 s.climate.airflowMode = 1;
             },
             {"444@0,288", "448@", "449@"},
             {"446@"}},
            {"driver",
             [](Screen& s) {
                 s.setTemp = {22.5, 99.0, 0};
             },
             {"453@28,0 copy 112,12,14,20", "453@28,0 copy 126,", "453@140,0 copy 140,12,5,20",
              "453@70,0 copy 145,", "454@0,0 copy 662,12,68,24"}},
            {"passenger",
             [](Screen& s) {
                 s.setTemp = {-99.0, 19.0, 0};
             },
             {"454@0,24 copy 112,12,68,24", "453@14,0 copy 662,", "453@0,0 copy 695,"}},
        });
}
