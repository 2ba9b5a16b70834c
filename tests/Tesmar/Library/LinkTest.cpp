// The built library over a pseudo-terminal, as the display program uses it.

#include "ModuleSim/Framing.h"
#include "Platform/Core/CodePage.h"
#include "Tesmar/Library/LinkFixture.h"

#include <thread>

namespace {

using Calls = Client::Calls;
using testing::ElementsAre;

template <typename Record>
Bytes AsBytes(const Record& record) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&record);
    return Bytes(first, first + sizeof record);
}

Bytes Repeated(const Bytes& bytes, int times) {
    Bytes all;
    for (int time = 0; time < times; ++time)
        all = Joined(all, bytes);
    return all;
}

// Every frame that these tests send is made by the module's framer.
TEST(TestFramer, MeetsThePublishedCheckValue) {
    EXPECT_EQ(modulesim::Frame(Hex("'123456789'")), Hex("'123456789' 6E 90 7E"));
}

TEST_F(HalvernLink, IdentifiesItselfOnOpeningAndEveryFiveSeconds) {
    ASSERT_EQ(Start(), TESMAR_OK);
    Bytes burst = kIdentFrame;
    burst = Joined(burst, Repeated(Joined(kIdentFrame, kStatusRequestFrame), 4));
    EXPECT_EQ(ReadAtLeast(burst.size()), burst);

    // Starting the running link again fails and changes nothing. A port in use would fail the port check
    // first, so the second start names another one.
    modulesim::PseudoTerminal otherLine;
    const support::ScopedSetting otherPort{"VELT_COM4", otherLine.Path()};
    IdentBlock ident = kClientIdent;
    ident.vendorIndex = 23;
    EXPECT_EQ(halvern->Tesmar_Init(id, 4, 115200, &ident), TESMAR_ERROR_INIT);
    // Five seconds after the opening, also while the module says nothing.
    EXPECT_EQ(ReadAtLeast(kIdentFrame.size(), 5s), kIdentFrame);
    EXPECT_TRUE(otherLine.Read().empty());
}

TEST_F(HalvernLink, AnIdentificationOutOfRangeIsNeverSent) {
    IdentBlock ident = kClientIdent;
    ident.param7 = 5000;
    ASSERT_EQ(Start(ident), TESMAR_OK);
    EXPECT_EQ(ReadAtLeast(4 * kStatusRequestFrame.size()), Repeated(kStatusRequestFrame, 4));
    Write(kTwentyDegrees);
    EXPECT_TRUE(client.Await("OnAHUExternaltempInfo"));
}

TEST_F(HalvernLink, PacketsAreFramedAndWrittenWhole) {
    StartAndAwaitOpen();
    ReadAtLeast(4 * (kIdentFrame.size() + kStatusRequestFrame.size())); // the rest of the burst

    const std::pair<Bytes, Bytes> packets[] = {
        {Hex("0A 10 02"), Hex("0A 10 02 35 03 7E")},
        {Hex("7E 01"), Hex("7D 5E 01 1A 74 7E")},
    };
    for (const auto& [packet, wire] : packets) {
        EXPECT_EQ(halvern->Tesmar_SendPacket(id, packet.data(), static_cast<int>(packet.size())), TESMAR_OK);
        EXPECT_EQ(ReadAtLeast(wire.size()), wire);
    }

    const Bytes longest(TESMAR_MAX_PACKET_SIZE + 1, 0x55);
    for (const int refused : {0, -1, TESMAR_MAX_PACKET_SIZE + 1})
        EXPECT_EQ(halvern->Tesmar_SendPacket(id, longest.data(), refused), TESMAR_ERROR_SEND) << refused;
    EXPECT_EQ(halvern->Tesmar_SendPacket(id, nullptr, 3), TESMAR_ERROR_SEND);
    EXPECT_EQ(halvern->Tesmar_SendPacket(id, longest.data(), TESMAR_MAX_PACKET_SIZE), TESMAR_OK);
    modulesim::Deframer deframer;
    EXPECT_THAT(deframer.Feed(ReadAtLeast(TESMAR_MAX_PACKET_SIZE + 3)),
                ElementsAre(Bytes(TESMAR_MAX_PACKET_SIZE, 0x55)));
}

TEST_F(HalvernLink, MessagesReachTheGettersAndTheCallbacks) {
    EXPECT_EQ(OutsideTemperature(), -99);
    StartAndAwaitOpen();
    Write(kTwentyDegrees);
    Send(Message("3107 34 3C 80 01 00 00 00 00"));
    Send(Message("2009 16 01 1100 41 3900 17"));
    Send(Message("363D 00 00 00 00 00 00 00 52"));
    ASSERT_TRUE(client.Await("OnKeyCommand 2 5"));
    EXPECT_EQ(client.TakeCalls(),
              (Calls{"OnAHUExternaltempInfo", "OnAudioRadioInfo", "OnModuleIdRecord", "OnKeyCommand 2 5"}));

    EXPECT_EQ(OutsideTemperature(), 20);
    const AudioRadioInfo& radio = *halvern->Tesmar_GetAudioRadioInfo(id);
    EXPECT_EQ((std::vector<int>{radio.band, radio.preset, radio.stereo, radio.scanState}),
              (std::vector<int>{RADIO_BAND_AM, 3, 1, 0}));
    EXPECT_EQ(radio.frequencyText[0].Get(), u"1620");
    EXPECT_EQ(AsBytes(client.Last<AudioRadioInfo>("OnAudioRadioInfo")), AsBytes(radio));

    const auto module = client.Last<ModuleIdRecord>("OnModuleIdRecord");
    EXPECT_EQ((std::vector<int>{module.vendorIndex, module.number, module.vehicleIndex, module.revisionLetter,
                                module.secondVehicleIndex}),
              (std::vector<int>{22, 1, 17, 'A', 57}));
    EXPECT_EQ(module.versionText.Get(), u"2.3");

    // One set of records serves every link.
    int other = -1;
    ASSERT_EQ(halvern->Tesmar_Create(&other), TESMAR_OK);
    EXPECT_NE(other, id);
    EXPECT_EQ(halvern->Tesmar_GetAudioRadioInfo(other), &radio);
    EXPECT_EQ(halvern->Tesmar_Remove(other), TESMAR_OK);
}

TEST_F(HalvernLink, UntilTheClientRegistersMessagesOnlyUpdateTheRecords) {
    ASSERT_EQ(halvern->Tesmar_Init(id, 3, 115200, &kClientIdent), TESMAR_OK);
    ASSERT_EQ(ReadAtLeast(kIdentFrame.size()), kIdentFrame);
    Send(Message("3107 34 3C 80 01 00 00 00 00"));
    // Many polls; the record cannot be watched meanwhile, since the link writes it without a lock.
    std::this_thread::sleep_for(500ms);

    ASSERT_EQ(halvern->Tesmar_RegisterCallbacks(id, client.Table(), &client), TESMAR_OK);
    Write(kTwentyDegrees);
    ASSERT_TRUE(client.Await("OnAHUExternaltempInfo"));
    EXPECT_EQ(client.TakeCalls(), Calls{"OnAHUExternaltempInfo"});
    EXPECT_EQ(halvern->Tesmar_GetAudioRadioInfo(id)->frequencyText[0].Get(), u"1620");
}

TEST_F(HalvernLink, KoreanInCodePage949AndUtf16) {
    if (!platform::HasCodePageConverter())
        GTEST_SKIP() << "the C library has no converter for code page 949";
    StartAndAwaitOpen();
    Send(Message("2000 17 00 C7D1 B1DB 'AB'"));
    Bytes block = Hex("11 22 7F 0102047F05 02 04  04 C7D1 B1DB  84 5CD5 00AE");
    block.insert(block.begin(), {static_cast<std::uint8_t>(block.size()), 0});
    Send(Message("2016", block));
    ASSERT_TRUE(client.Await("On422StringData"));

    const auto version = client.Last<ModuleVersionInfo>("OnModuleVersionInfo");
    EXPECT_EQ(version.modelText.Get(), u"한글AB");
    EXPECT_EQ(version.versionText.Get(), u"2.3");
    const AudioStringData& strings = *halvern->Tesmar_GetAudioStringData(id);
    EXPECT_EQ(int{strings.r422Count}, 2);
    EXPECT_EQ(strings.r422Lines[0].Get(), u"한글");
    EXPECT_EQ(strings.r422Lines[1].Get(), u"한글");
    EXPECT_EQ(AsBytes(client.Last<AudioStringData>("On422StringData")), AsBytes(strings));
}

/// Row 50 is a ramp that passes 0x7E; every other row is y on its left half and 255 - y on its right.
std::uint8_t PixelAt(int x, int y) {
    if (y == 50)
        return static_cast<std::uint8_t>(0x40 + x);
    return static_cast<std::uint8_t>(x < 50 ? y : 255 - y);
}

TEST_F(HalvernLink, AWholePicture) {
    StartAndAwaitOpen();
    for (std::uint8_t chunk = 0; chunk < 10; ++chunk) {
        Bytes data{chunk, 10};
        for (int y = chunk * 10; y < chunk * 10 + 10; ++y) {
            for (int x = 0; x < 100 && y == 50; ++x) {
                if (PixelAt(x, y) == 0x7E)
                    data.push_back(0x7E);
                data.push_back(PixelAt(x, y));
            }
            if (y != 50) // two runs of fifty
                modulesim::Append(data, Bytes{0x7E, PixelAt(0, y), 50, 0x7E, PixelAt(99, y), 50});
        }
        Send(Message("2017 70 E803 E803", data));
    }
    ASSERT_TRUE(client.Await("OnAlbumArt"));
    EXPECT_EQ(client.TakeCalls(), (Calls{"OnAlbumArtReset", "OnAlbumArt"}));

    const auto art = client.Last<AlbumArtInfo>("OnAlbumArt");
    EXPECT_EQ(int{art.sourceMode}, AUDIO_MODE_IPOD_PLAY);
    Bytes picture;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            picture.push_back(PixelAt(x, y));
    }
    EXPECT_EQ(Bytes(art.pixels, art.pixels + sizeof art.pixels), picture);
}

TEST_F(HalvernLink, RecordsOutliveTheLinksButNotTheLibrary) {
    StartAndAwaitOpen();
    Write(kTwentyDegrees);
    Send(Message("3107 34 3C 80 01 00 00 00 00"));
    Send(Message("3006 01 00 01 00 00 00 00 14"));
    ASSERT_TRUE(client.Await("OnAudioNormalInfo"));
    ASSERT_EQ(halvern->Tesmar_Remove(id), TESMAR_OK);
    EXPECT_EQ(halvern->Tesmar_Remove(id), TESMAR_ERROR_UNKNOWN_ID);

    Create();
    EXPECT_EQ(OutsideTemperature(), 20);
    EXPECT_NE(AsBytes(*halvern->Tesmar_GetAudioRadioInfo(id)), AsBytes(AudioRadioInfo{}));
    EXPECT_NE(AsBytes(*halvern->Tesmar_GetAudioNormalInfo(id)), AsBytes(AudioNormalInfo{}));
    ASSERT_EQ(halvern->Tesmar_Remove(id), TESMAR_OK);

    halvern.reset();
    EXPECT_FALSE(HalvernLibrary::IsLoaded());
    halvern.emplace();
    Create();
    EXPECT_EQ(AsBytes(*halvern->Tesmar_GetAHUExternaltempInfo(id)), AsBytes(AHUExternaltempInfo{}));
    EXPECT_EQ(AsBytes(*halvern->Tesmar_GetAudioRadioInfo(id)), AsBytes(AudioRadioInfo{}));
    EXPECT_EQ(AsBytes(*halvern->Tesmar_GetAudioNormalInfo(id)), AsBytes(AudioNormalInfo{}));
}

} // namespace
