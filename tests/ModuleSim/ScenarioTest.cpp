#include "ModuleSim/Scenario.h"

#include "ModuleSim/Payloads.h"
#include "Platform/Core/CodePage.h"

#include <gmock/gmock.h>

namespace modulesim {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Bytes> PayloadsOf(std::string_view scenario) {
    return Deframer{}.Feed(WireBytes(ParseScenario(scenario)));
}

TEST(Framing, MatchesThePublishedCheckValues) {
    const Bytes digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(ImageCrc(digits), 0x2189);
    EXPECT_EQ(Frame(digits), (Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9', 0x6E, 0x90, 0x7E}));
    EXPECT_EQ(Frame(Bytes{0x7E, 0x01}), (Bytes{0x7D, 0x5E, 0x01, 0x1A, 0x74, 0x7E}));
}

TEST(Framing, DamageCostsOnlyItsOwnFrame) {
    Deframer deframer;
    EXPECT_THAT(deframer.Feed(Bytes{0x7E, 0x0A, 0x10, 0x02, 0x35, 0x04, 0x7E, 0x41, 0x7D, 0x7E, 0x7D}),
                ElementsAre());
    EXPECT_THAT(deframer.Feed(Bytes{0x5E, 0x01, 0x1A, 0x74, 0x7E}), ElementsAre(Bytes{0x7E, 0x01}));
}

TEST(Scenario, StatementsBecomeTheirPayloads) {
    const std::pair<const char*, std::vector<Bytes>> cases[] = {
        {"  send 2003 01 02ff# comment\r\n\n", {{0x03, 0x20, 1, 2, 0xFF}}},
        {"relay 3006 50", {{0x06, 0x30, 0x50, 0, 0, 0, 0, 0, 0, 0}}},
        {"raw 0A1002 3503 7E", {{0x0A, 0x10, 0x02}}},
        {"identify", {{0x09, 0x20, 22, 1, 17, 0, 'A', 57, 0, 10}}},
        {R"(can 50 "#\"")",
         {{0x80, 0x34, 0x10, 4, 0x50, 2, '#', '"', 0, 0}, {0x80, 0x34, 0x21, 0, 0, 0, 0, 0, 0, 0}}},
        {R"(can 20 50 0001 000C u"가🎵")",
         {{0x80, 0x34, 0x10, 13, 0x20, 0x50, 0, 1, 0, 12},
          {0x80, 0x34, 0x21, 0x86, 0x00, 0xAC, 0x3C, 0xD8, 0xB5, 0xDF}}},
        {R"(422 02 04 "A" "")", {{0x16, 0x20, 14, 0, 0x7F, 0, 0, 0, 0, 0, 2, 4, 2, 'A', 0, 2, 0, 0}}},
        {R"(422 02 31 "ab")", {{0x16, 0x20, 12, 0, 0x7F, 0, 0, 0, 0, 0, 2, 0x31, 2, 0, 'a', 'b'}}},
    };
    for (const auto& [text, payloads] : cases)
        EXPECT_EQ(PayloadsOf(text), payloads) << text;
}

TEST(Scenario, KoreanTravelsInCodePage949) {
    if (!platform::HasCodePageConverter())
        GTEST_SKIP() << "this C library has no converter modules";
    EXPECT_THAT(PayloadsOf(R"(422 02 04 "가")"),
                ElementsAre(Bytes{0x16, 0x20, 11, 0, 0x7F, 0, 0, 0, 0, 0, 2, 4, 2, 0xB0, 0xA1}));
}

TEST(Scenario, FaultsTakeTheirOptions) {
    const Scenario scenario = ParseScenario("fault delay data 12 times 3 by 990\nfault refuse end always");
    const auto delay = std::get<Fault>(scenario.at(0));
    EXPECT_EQ(std::tie(delay.kind, delay.request, delay.packet, delay.times, delay.delay),
              std::tuple(Fault::Kind::Delay, Request::Data, 12, 3, 990ms));
    const auto refuse = std::get<Fault>(scenario.at(1));
    EXPECT_EQ(std::tie(refuse.kind, refuse.request, refuse.times),
              std::tuple(Fault::Kind::Refuse, Request::End, Fault::kAlways));
}

TEST(Scenario, MistakesAreReportedWithTheirLine) {
    const std::string longLine = '"' + std::string(127, 'x') + '"';
    const std::pair<std::string, const char*> cases[] = {
        {"sned 3006", "unexpected 'sned'"},
        {"send", "ends too early"},
        {"send 30060", "bad number"},
        {"send 3006 123", "unexpected '123'"},
        {"send 3006 0G", "bad number"},
        {"relay 3006 000102030405060708", "8 bytes"},
        {"wait -1", "bad number"},
        {"wait 1 2", "unexpected '2'"},
        {"can 50 \"open\\", "not closed"},
        {"can 50 u" + longLine, "127 bytes"},
        {"can 50 " + longLine + longLine, "255 bytes"},
        {"422 02 04 " + longLine + longLine + longLine + longLine, "512 bytes"},
        {"can 50 u\"\xFF\"", "cannot be written"},
        {"picture 50 \"absent\"", "cannot read"},
        {"fault drop", "ends too early"},
    };
    for (const auto& [statement, complaint] : cases) {
        const std::string text = "# first\n" + statement;
        EXPECT_THAT([&] { ParseScenario(text); },
                    ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("line 2: "), HasSubstr(complaint))))
            << statement;
    }
}

TEST(Picture, IsCodedInTenChunksOfAThousandPixels) {
    Bytes pixels(kPictureSize, 5);
    pixels[9000] = '~';
    pixels[9001] = 9;
    const std::vector<Bytes> chunks = Picture(0x50, pixels);
    ASSERT_EQ(chunks.size(), 10U);
    EXPECT_EQ(chunks[9], (Bytes{0x17, 0x20, 0x50, 0xE8, 0x03, 15,  0,   9, 10,  '~', '~', 9,
                                '~',  5,    255,  '~',  5,    255, '~', 5, 255, '~', 5,   233}));

    EXPECT_THROW(Picture(0x50, Bytes(kPictureSize, '~')), std::invalid_argument);
    EXPECT_THROW(Picture(0x50, Bytes(kPictureSize - 1)), std::invalid_argument);
}

} // namespace
} // namespace modulesim
