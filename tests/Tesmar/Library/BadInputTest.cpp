// What a careless client or a damaged line can give the built library.

#include "ModuleSim/Framing.h"
#include "Tesmar/Library/LinkFixture.h"

#include <random>

namespace {

using Calls = Client::Calls;
using testing::Each;
using testing::IsNull;
using testing::NotNull;

std::vector<const void*> Getters(const HalvernLibrary& halvern, int id) {
    return {
        halvern.Tesmar_GetAHUCurrentTime(id),       halvern.Tesmar_GetAHUExternaltempInfo(id),
        halvern.Tesmar_GetAudioBTInfo(id),          halvern.Tesmar_GetAudioClockSettingInfo(id),
        halvern.Tesmar_GetAudioIPODPlayInfo(id),    halvern.Tesmar_GetAudioMediaPlayInfo(id),
        halvern.Tesmar_GetAudioMyMusicPlayInfo(id), halvern.Tesmar_GetAudioNormalInfo(id),
        halvern.Tesmar_GetAudioRadioInfo(id),       halvern.Tesmar_GetAudioSetupValueInfo(id),
        halvern.Tesmar_GetAudioStringData(id),      halvern.Tesmar_GetAudioUSBPlayInfo(id),
    };
}

TEST_F(HalvernLink, NullArgumentsGetTheFailureCode) {
    EXPECT_EQ(halvern->Tesmar_Create(nullptr), TESMAR_ERROR_CREATE);
    EXPECT_EQ(halvern->Tesmar_Init(id, 3, 115200, nullptr), TESMAR_ERROR_INIT);
    EXPECT_TRUE(line.Read(500ms).empty()); // no link thread
    StartAndAwaitOpen();
}

TEST_F(HalvernLink, UnknownIdsAreRefused) {
    EXPECT_THAT(Getters(*halvern, id), Each(NotNull()));
    for (const int unknown : {(id + 1) % 32768, -1, 32768}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(halvern->Tesmar_Init(unknown, 3, 115200, &kClientIdent), TESMAR_ERROR_UNKNOWN_ID);
        EXPECT_EQ(halvern->Tesmar_RegisterCallbacks(unknown, client.Table(), &client),
                  TESMAR_ERROR_UNKNOWN_ID);
        EXPECT_EQ(halvern->Tesmar_SendPacket(unknown, kTwentyDegrees.data(), 3), TESMAR_ERROR_UNKNOWN_ID);
        EXPECT_EQ(halvern->Tesmar_Remove(unknown), TESMAR_ERROR_UNKNOWN_ID);
        EXPECT_THAT(Getters(*halvern, unknown), Each(IsNull()));
    }
    EXPECT_TRUE(line.Read(500ms).empty());
}

TEST_F(HalvernLink, DamagedBytesCostOnlyThemselves) {
    StartAndAwaitOpen();
    std::mt19937 random{2};
    Bytes noise(3000);
    for (std::uint8_t& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    noise.push_back(0x7D); // an escape that the flag must end

    Bytes endless(20000, 0x55);
    endless.push_back(0x7E);
    const Bytes inputs[] = {
        Joined(noise, {0x7E}),
        Hex("31 35 7B 79 0E 7E"), // one bit wrong
        Hex("7E 7E 00 00 7E"),    // empty frames, and the check sequence of nothing
        modulesim::Frame(Hex("31")),
        modulesim::Frame(Message("3532 7A 00 00 00 00 00 00 00")),
        modulesim::Frame(Message("1009 16 01 3900 04 9600")),
        endless,
    };
    int delivered = 0;
    for (const Bytes& input : inputs) {
        SCOPED_TRACE(&input - inputs);
        Write(input);
        Write(kTwentyDegrees);
        ASSERT_TRUE(client.Await("OnAHUExternaltempInfo", ++delivered));
        EXPECT_EQ(client.TakeCalls(), Calls{"OnAHUExternaltempInfo"});
    }

    // 16384 bytes without a flag are dropped whole, and the next byte starts a frame.
    Write(Joined(Bytes(16384, 0x55), kTwentyDegrees));
    EXPECT_TRUE(client.Await("OnAHUExternaltempInfo", ++delivered));
    // One byte fewer, and the good frame's first byte is the one too many.
    Write(Joined(Bytes(16383, 0x55), kTwentyDegrees));
    Write(kTwentyDegrees);
    EXPECT_TRUE(client.Await("OnAHUExternaltempInfo", ++delivered));
    EXPECT_EQ(client.TakeCalls(), Calls(2, "OnAHUExternaltempInfo"));
}

template <std::size_t Capacity, std::size_t Count>
void ExpectTerminated(const TesmarText<Capacity> (&texts)[Count]) {
    for (const auto& text : texts)
        EXPECT_LT(text.Length(), Capacity);
}

TEST_F(HalvernLink, LyingLengthsDeliverOnlyTerminatedTexts) {
    StartAndAwaitOpen();
    Send(Message("2016 FFFF 7F 0000000000 02 04 7F 'ab'")); // longer than the message, and its line too
    Send(Message("3480 10 09 23 7F 'abcd'"));               // a line that runs past the text
    Send(Message("3480 21 'efg' 00 00 00 00"));
    Send(Message("2017 50 FFFF 0000 00 01 7E")); // a run whose code is cut short
    Send(Message("2000 17 00 'ABCDEF'"));
    Write(kTwentyDegrees);
    ASSERT_TRUE(client.Await("OnAHUExternaltempInfo"));
    EXPECT_EQ(client.TakeCalls(), (Calls{"On422StringData", "OnCANStringData", "OnAlbumArtReset",
                                         "OnAlbumArt", "OnModuleVersionInfo", "OnAHUExternaltempInfo"}));

    for (const char* entry : {"On422StringData", "OnCANStringData"}) {
        const auto strings = client.Last<AudioStringData>(entry);
        ExpectTerminated(strings.canLines);
        ExpectTerminated(strings.list2Lines);
        ExpectTerminated(strings.r422Lines);
    }
    EXPECT_EQ(client.Last<AudioStringData>("OnCANStringData").canLines[0].Get(), u"abcdefg");
    const auto version = client.Last<ModuleVersionInfo>("OnModuleVersionInfo");
    EXPECT_EQ(version.modelText.Get(), u"ABCDEF");
    EXPECT_EQ(version.versionText.Get(), u"2.3");
}

} // namespace
