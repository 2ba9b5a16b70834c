#include "Tesmar/Main/DecoderFixture.h"

namespace {

using Dispatch = DecoderFixture;
using testing::IsEmpty;

TEST_F(Dispatch, MessageShorterThanItsLayoutChangesNothing) {
    const std::pair<const char*, std::size_t> layouts[] = {
        {"2000", 8}, {"2001", 8}, {"2003", 5}, {"2009", 8}, {"2016", 2}, {"2017", 7}, {"3006", 8},
        {"3016", 2}, {"3019", 8}, {"3028", 8}, {"3029", 5}, {"302B", 1}, {"303A", 8}, {"303B", 5},
        {"3051", 8}, {"306B", 5}, {"3101", 1}, {"3102", 8}, {"3103", 8}, {"3104", 8}, {"3106", 8},
        {"3107", 4}, {"3111", 8}, {"311B", 8}, {"3131", 5}, {"3132", 8}, {"3134", 1}, {"316A", 2},
        {"3502", 6}, {"3531", 1}, {"363D", 8},
    };
    for (const auto& [id, size] : layouts) {
        SCOPED_TRACE(id);
        Reload();
        const Bytes before = AsBytes(g_records);
        Bytes data = Hex("11 11 11 00 11 11 00 11");
        data.resize(size);
        EXPECT_THAT(Send(id, Bytes(data.begin(), data.end() - 1)), IsEmpty());
        EXPECT_TRUE(AsBytes(g_records) == before);
        EXPECT_THAT(Send(id, data), testing::Not(IsEmpty()));
    }

    Send("3480 10 03 23 01 'a' 00 00 00");
    EXPECT_THAT(Send("3480 21 00 00 00 00 00 00"), IsEmpty());
    EXPECT_EQ(Send("3480 21 00 00 00 00 00 00 00"), Calls{"OnCANStringData"});
}

TEST_F(Dispatch, BadInputCostsOnlyItself) {
    Bytes endless(40000, 0x55);
    endless.push_back(0x7E);
    const Bytes inputs[] = {
        Hex("7E 7E 00 00 7E"),
        Hex("31 35 7B 79 0E 7E"), // one bit wrong
        Hex("12 34 7D 7E"),       // an escape just before the flag
        endless,
        InProcessLink::Frame(Hex("31")),
        InProcessLink::Frame(Message("3114 0000000000000000")),
        InProcessLink::Frame(Message("3532 0000000000000000")),
        InProcessLink::Frame(Message("1009 16 01 3900 04 9600")),
    };
    for (const Bytes& input : inputs) {
        SCOPED_TRACE(&input - inputs);
        EXPECT_THAT(Feed(input), IsEmpty());
        EXPECT_EQ(Feed(Hex("31 35 7A 79 0E 7E")), Calls{"OnAHUExternaltempInfo"});
    }
}

TEST_F(Dispatch, FramesMayBeSplitAndJoinedAnywhere) {
    EXPECT_THAT(Feed(Hex("31 35 7A 79")), IsEmpty());
    EXPECT_EQ(Feed(Hex("0E 7E 31 35 7A 79 0E 7E 31")).size(), 2U);
}

TEST(Callbacks, RecordsAreRebuiltWithoutATableOrAnEntry) {
    TesmarCallbackTable onlyModuleId{};
    onlyModuleId.OnModuleIdRecord = [](void* calls, const ModuleIdRecord*) {
        return ++*static_cast<int*>(calls);
    };
    for (const TesmarCallbackTable* table : {static_cast<TesmarCallbackTable*>(nullptr), &onlyModuleId}) {
        int calls = 0;
        InProcessLink link{table, &calls};
        link.FeedPayload(Message("2000 17 00 'ABCDEF'"));
        link.FeedPayload(Message("2009 16 01 1100 41 3900 17"));
        EXPECT_EQ(g_records.moduleVersion.modelText.Get(), u"ABCDEF");
        EXPECT_EQ(calls, table != nullptr ? 1 : 0);
    }
}

TEST(Callbacks, OnlyTwoOperationsPassOnTheClientsAnswer) {
    const auto answer = [](void*, auto...) { return 7; };
    TesmarCallbackTable table{};
    table.OnKeyCommand = answer;
    table.OnModuleIdRecord = answer;
    table.OnAudioSetupValueInfo = answer;

    CLumoMain handler;
    EXPECT_EQ(handler.ForwardKeyCommand(1, 2), 1);
    handler.RegisterCallbacks(&table, nullptr);
    EXPECT_EQ(handler.ForwardKeyCommand(1, 2), 7);
    EXPECT_EQ(handler.UpdateModuleIdRecord({}), 7);
    EXPECT_EQ(handler.UpdateSetupValueInfo({}), 1);
}

TEST_F(Dispatch, SetupValuesFollowTheScreenOnlyWhenAskedFor) {
    Send("3006 01 00 01 00 00 00 00 14");
    EXPECT_EQ(AsBytes(g_records.setupValues), AsBytes(AudioSetupValueInfo{{0, 0, 0, 0, 0, 0, 1, 0, 0}}));
    CLumoMain{}.UpdateSetupValueInfo(g_decoderStates.audio);
    EXPECT_EQ(AsBytes(g_records.setupValues),
              AsBytes(AudioSetupValueInfo{{20, 0, 0, -20, -20, -20, 0, 0, 0}}));
}

} // namespace
