#include "CECommonFiles/Async/Async.h"
#include "ModuleSim/Framing.h"

#include <gmock/gmock.h>

namespace {

using modulesim::Bytes;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Feeds the codec as its owners do, and gives the outcome of each frame.
struct Receiver {
    std::vector<AsyncRxResult> Feed(const Bytes& wire) {
        std::vector<AsyncRxResult> results;
        for (const std::uint8_t byte : wire) {
            const AsyncRxResult result = codec.DecodeByte(byte);
            if (result == ASYNC_RX_MORE)
                continue;
            if (result == ASYNC_RX_FRAME)
                payload.assign(codec.GetRxPayload().begin(), codec.GetRxPayload().end());
            results.push_back(result);
            codec.ClearRx();
        }
        return results;
    }

    CAsync codec{true};
    Bytes payload;
};

const Bytes kGoodFrame = {0x0A, 0x10, 0x02, 0x35, 0x03, 0x7E};

TEST(Async, KnownFramesGoBothWays) {
    const std::pair<Bytes, Bytes> cases[] = {
        {{0x0A, 0x10, 0x02}, kGoodFrame},
        {{0x7E, 0x01}, {0x7D, 0x5E, 0x01, 0x1A, 0x74, 0x7E}},
        // The published check value of this CRC is 0x906E.
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9'},
         {'1', '2', '3', '4', '5', '6', '7', '8', '9', 0x6E, 0x90, 0x7E}},
    };
    Receiver receiver;
    for (const auto& [payload, wire] : cases) {
        receiver.codec.EncodeFrame(payload);
        EXPECT_THAT(receiver.codec.GetTxFrame(), ElementsAreArray(wire));
        EXPECT_THAT(receiver.Feed(wire), ElementsAre(ASYNC_RX_FRAME));
        EXPECT_EQ(receiver.payload, payload);
    }
}

// Between them, these put every value in the payload and in both bytes of the FCS.
TEST(Async, AgreesWithTheModuleOnEveryTwoBytePayload) {
    Receiver receiver;
    for (unsigned value = 0; value <= 0xFFFF; ++value) {
        Bytes payload;
        modulesim::AppendWord(payload, value);
        const Bytes wire = modulesim::Frame(payload);
        receiver.codec.EncodeFrame(payload);
        ASSERT_TRUE(std::ranges::equal(receiver.codec.GetTxFrame(), wire)) << value;
        receiver.Feed(wire);
        ASSERT_EQ(receiver.payload, payload);
    }
}

TEST(Async, ABadFrameCostsOnlyItself) {
    const Bytes cases[] = {
        {0x7E},
        {0x01, 0x7E},
        {0x00, 0x00, 0x7E}, // a good FCS of nothing
        {0x0A, 0x10, 0x02, 0x35, 0x04, 0x7E},
        {0x01, 0x7D, 0x7E}, // the escape must not reach into the next frame
    };
    Receiver receiver;
    for (const Bytes& wire : cases) {
        EXPECT_THAT(receiver.Feed(wire), ElementsAre(ASYNC_RX_BAD_FRAME));
        EXPECT_THAT(receiver.Feed(kGoodFrame), ElementsAre(ASYNC_RX_FRAME));
    }
}

TEST(Async, TheLongestFramePassesAndOneMoreByteOverflows) {
    Receiver receiver;
    const Bytes longest(16381, 0x55);
    EXPECT_THAT(receiver.Feed(modulesim::Frame(longest)), ElementsAre(ASYNC_RX_FRAME));
    EXPECT_EQ(receiver.payload, longest);

    EXPECT_THAT(receiver.Feed(Bytes(16383, 0x55)), ElementsAre());
    EXPECT_THAT(receiver.Feed({0x7D, 0x5E}), ElementsAre(ASYNC_RX_OVERFLOW));
    EXPECT_THAT(receiver.Feed(kGoodFrame), ElementsAre(ASYNC_RX_FRAME));
}

TEST(Async, APayloadThatMightNotFitGivesNoFrame) {
    CAsync codec{true};
    const Bytes allEscaped(8189, 0x7E);
    codec.EncodeFrame(allEscaped);
    EXPECT_TRUE(std::ranges::equal(codec.GetTxFrame(), modulesim::Frame(allEscaped)));
    codec.EncodeFrame(Bytes(8190, 0x7E));
    EXPECT_TRUE(codec.GetTxFrame().empty());
}

TEST(Async, WithoutTheCheckEveryFlagEndsAFrame) {
    Receiver receiver;
    receiver.codec.SetCheckFrame(false);
    EXPECT_THAT(receiver.Feed({0x7D, 0x41, 0xAA, 0xBB, 0x7E}), ElementsAre(ASYNC_RX_FRAME));
    EXPECT_THAT(receiver.payload, ElementsAre(0x61));
    EXPECT_THAT(receiver.Feed({0x01, 0x7E}), ElementsAre(ASYNC_RX_FRAME));
    EXPECT_THAT(receiver.payload, ElementsAre());
}

} // namespace
