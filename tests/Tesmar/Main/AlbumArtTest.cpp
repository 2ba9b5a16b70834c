#include "Platform/Core/ManualClock.h"
#include "Tesmar/Main/DecoderFixture.h"

namespace {

using testing::IsEmpty;

class AlbumArt : public DecoderFixture {
protected:
    static Bytes Pixels(std::size_t first, std::size_t count) {
        return {g_records.albumArt.pixels + first, g_records.albumArt.pixels + first + count};
    }

    const Calls kReset{"OnAlbumArtReset"};
    const Calls kPicture{"OnAlbumArt"};
};

TEST_F(AlbumArt, TenChunksMakeOnePicture) {
    const platform::ManualClock clock{123456};
    Bytes picture;
    for (std::uint8_t index = 0; index < 10; ++index) {
        Bytes chunk{index, 10};
        chunk.resize(1002, index + 1);
        picture.resize(picture.size() + 1000, index + 1);
        EXPECT_EQ(Send("2017 70 E803 E803", chunk), index == 0 ? kReset : index == 9 ? kPicture : Calls{});
    }
    EXPECT_EQ(Pixels(0, 10000), picture);
    EXPECT_EQ(int{Delivered<AlbumArtInfo>().sourceMode}, 27);
    EXPECT_EQ(std::uint32_t{Delivered<AlbumArtInfo>().tick}, 123456U);

    // An eleventh chunk follows in order, but no picture has one.
    EXPECT_EQ(Send("2017 70 E803 E803 0A 0A 2A"), kReset);
}

TEST_F(AlbumArt, RunLengthCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"0900 0000 00 01  01 7E7E 7E0503 7E0600 02", "01 7E 05 05 05 02"},
        {"0000 0000 00 01  09 08", "09 00 00 00 00 00"},
        {"0100 0000 00 01  09 7E7E", "09 00 00 00 00 00"},
        {"0200 0000 00 01  09 7E0503", "09 00 00 00 00 00"},
        {"FFFF 0000 00 01  09 7E05", "09 00 00 00 00 00"},
    };
    for (const auto& [chunk, pixels] : cases) {
        EXPECT_EQ(Send("2017 50", Hex(chunk)), (Calls{"OnAlbumArtReset", "OnAlbumArt"})) << chunk;
        EXPECT_EQ(Pixels(0, 6), Hex(pixels)) << chunk;
    }
}

TEST_F(AlbumArt, ChunkAdvancesByItsLengthAndStaysWithinItsLimits) {
    std::string runs;
    for (int run = 0; run < 9; ++run)
        runs += "7E05FF";
    Send("2017 50 0E27 0000 00 03" + runs); // the next chunk goes to pixel 9998
    Send("2017 50 0200 0000 01 03 7E07FF");
    EXPECT_EQ(Send("2017 50 0200 0000 02 03 7E09FF"), kPicture);
    EXPECT_EQ(Pixels(2046, 4), Hex("05 05 00 00"));
    EXPECT_EQ(Pixels(9997, 3), Hex("00 07 07"));
    EXPECT_EQ(Send("2017 50 0200 0000 03 04 01"), kReset);
}

TEST_F(AlbumArt, BadChunkResetsAndLeavesThePictureAlone) {
    Send("2017 50 0100 0100 00 01 2A");
    for (const char* chunk :
         {"0100 0100 02 03", "0100 0200 01 02", "0108 0108 01 02", "0100 0100 01 0B", "0100 0100 0A 0A"}) {
        Send("2017 50 0100 0100 00 03 11");
        EXPECT_EQ(Send("2017 50", Hex(chunk)), kReset) << chunk;
        EXPECT_EQ(Pixels(0, 1), Hex("2A")) << chunk;
    }
}

TEST_F(AlbumArt, OverlongMessageIsDroppedWithoutReset) {
    EXPECT_EQ(Send("2017 50 0008 0008 00 02", Bytes(2072)), kReset);
    EXPECT_THAT(Send("2017 50 0008 0008 01 02", Bytes(2073)), IsEmpty());
    EXPECT_EQ(Send("2017 50 0008 0008 01 02", Bytes(2072)), kPicture);
}

} // namespace
