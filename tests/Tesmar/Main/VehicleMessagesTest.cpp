#include "Tesmar/Main/DecoderFixture.h"

namespace {

using ClimateMessages = DecoderFixture;
using ModuleMessages = DecoderFixture;
using KeyMessages = DecoderFixture;
using testing::IsEmpty;

TEST_F(ClimateMessages, Temperatures) {
    ExpectRecords<AHUSetTempInfo>("OnAHUSetTempInfo", {
                                                          {"3131 02 00 00 00 03", {-99.0, 17.5}},
                                                          {"3131 1F 00 00 00 20", {31.5, 99.0}},
                                                      });
    Send("3131 FF 00 00 00 0C");
    EXPECT_EQ(AsBytes(g_records.setTemp), AsBytes(AHUSetTempInfo{31.5, 22.0}));

    ExpectRecords<AHUExternaltempInfo>(
        "OnAHUExternaltempInfo",
        {{"3531 00", {-41}}, {"3531 4F", {-1}}, {"3531 51", {0}}, {"3531 54", {1}}, {"3531 FF", {86}}});
}

TEST_F(ClimateMessages, StatusAndMode) {
    ExpectRecords<AHUStatusInfo>(
        "OnAHUStatusInfo", {
                               {"3132 F6 04 FD 10 00 20 00 09",
                                {.airflowMode = 6,
                                 .intakeMode = 2,
                                 .airConditioner = 1,
                                 .climateOn = 1,
                                 .fanLevel = 8,
                                 .airCleaning = 2}},
                               {"3132 07 01 0C 21 00 30 00 0A", {.intakeMode = 1, .dual = 1, .autoMode = 1}},
                               {"3132 01 00 00 00 00 D0 00 02",
                                {.airflowMode = 1, .intakeMode = 1, .fanLevel = 1, .airCleaning = 1}},
                               {"3134 03", {.intakeMode = 1, .extendedFlag = 1}},
                               {"3134 07", {.intakeMode = 1}},
                           });
    ExpectRecords<AHUModeInfo>("OnAHUModeInfo",
                               {{"316A 00 2F", {1, 1}}, {"316A 01 40", {3, 0}}, {"316A FE 50", {0, 1}}});
}

TEST_F(ClimateMessages, PopupRequestFollowsTheStatus) {
    EXPECT_EQ(Send("3132 01 10 00 00 00 00 00 00"), (Calls{"OnAHUStatusInfo", "OnAHUPopupRequest"}));
    EXPECT_EQ(Send("3132 FF 10 00 00 00 00 00 00"), Calls{"OnAHUStatusInfo"});
}

TEST_F(ModuleMessages, VersionAndIllumination) {
    ExpectRecords<ModuleVersionInfo>("OnModuleVersionInfo",
                                     {
                                         {"2000 17 2A 'ABCDEFG'", {{u"ABCDEF"}, {u"2.3"}, 42}},
                                         {"2000 FF 00 'AB' 00 'DEF'", {{u"AB"}, {u"25.5"}, 0}},
                                     });
    ExpectRecords<IlluminationInfo>("OnIlluminationInfo",
                                    {
                                        {"2001 7D 00 00 00 00 00 F4 01", {12.5, 0, 0}},
                                        {"2001 00 00 00 00 80 00 F4 01", {0.0, 1, 127}},
                                        {"2001 FF 00 00 00 01 00 FF FF", {25.5, 1, 254}},
                                    });
}

TEST_F(ModuleMessages, IdentificationOutOfRangeChangesNothing) {
    const ModuleIdRecord highest{29, 255, 76, 'A', 75, {u"0.0"}};
    ExpectRecords<ModuleIdRecord>("OnModuleIdRecord",
                                  {
                                      {"2009 16 01 1100 41 3900 17", {22, 1, 17, 'A', 57, {u"2.3"}}},
                                      {"2009 1D FF 4C00 41 4B00 00", highest},
                                  });
    for (const char* message :
         {"2009 1E 01 1100 41 3900 17", "2009 16 01 4D00 41 3900 17", "2009 16 01 1100 41 0001 17"})
        EXPECT_THAT(Send(message), IsEmpty()) << message;
    EXPECT_EQ(AsBytes(g_records.moduleId), AsBytes(highest));
}

TEST_F(KeyMessages, EventsAndCommandsArePassedOn) {
    ExpectRecords<KeyEventInfo>("OnKeyEventInfo", {
                                                      {"2003 01 02 03 FF 05", {1, 2, 3, 255, 5}},
                                                      {"3051 00 11 13 00 00 33 03 C0", {0, 10, 2, -1, 0}},
                                                  });
    EXPECT_EQ(Send("363D 00 00 00 00 00 00 00 2C"), Calls{"OnKeyCommand 12 2"});
}

TEST_F(KeyMessages, ReleasingKeysOneByOneShowsTheirOrder) {
    struct Key {
        int byte, mask, code, pressKind;
    };
    const std::pair<const char*, std::vector<Key>> inputs[] = {
        {"3051",
         {{1, 0x10, 10, 2},
          {1, 0x01, 9, 2},
          {2, 0x01, 2, 2},
          {2, 0x02, 2, 3},
          {2, 0x10, 3, 2},
          {5, 0x01, 0, 2},
          {5, 0x10, 1, 2},
          {5, 0x02, 0, 3},
          {5, 0x20, 1, 3},
          {6, 0x01, 11, 2},
          {6, 0x02, 11, 3},
          {7, 0x40, 4, 2},
          {7, 0x80, 5, 2}}},
        {"306B",
         {{0, 0x01, 4, 2},
          {0, 0x10, 5, 2},
          {1, 0x01, 0, 2},
          {1, 0x10, 1, 2},
          {1, 0x02, 0, 3},
          {1, 0x20, 1, 3},
          {2, 0x01, 2, 2},
          {2, 0x02, 2, 3},
          {2, 0x10, 3, 2},
          {3, 0x01, 8, 2},
          {3, 0x10, 7, 2},
          {3, 0x02, 8, 3},
          {3, 0x20, 7, 3},
          {4, 0x01, 6, 2},
          {4, 0x02, 6, 2}}},
    };
    for (const auto& [id, keys] : inputs) {
        Bytes down(8, 0xFF);
        for (const Key& key : keys) {
            SCOPED_TRACE(testing::Message() << id << " byte " << key.byte << " mask " << key.mask);
            Reload();
            ASSERT_EQ(Send(id, down), Calls{"OnKeyEventInfo"});
            EXPECT_EQ(AsBytes(Delivered<KeyEventInfo>()),
                      AsBytes(KeyEventInfo{0, key.code, key.pressKind, -1}));
            down[key.byte] ^= key.mask;
        }
        Reload();
        EXPECT_THAT(Send(id, down), IsEmpty());
    }
}

TEST_F(KeyMessages, HeldKeyIsReportedOncePerInput) {
    EXPECT_EQ(Send("3051 00 00 01 00 00 00 00 00").size(), 1U);
    EXPECT_THAT(Send("3051 00 00 01 00 00 00 00 00"), IsEmpty());
    EXPECT_EQ(Send("306B 00 00 01 00 00").size(), 1U);
    EXPECT_THAT(Send("3051 00 00 00 00 00 00 00 00"), IsEmpty());
    EXPECT_THAT(Send("306B 00 00 01 00 00"), IsEmpty());
    EXPECT_EQ(Send("3051 00 00 01 00 00 00 00 00").size(), 1U);
}

} // namespace
