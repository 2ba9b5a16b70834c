#include "Platform/Core/CodePage.h"
#include "Tesmar/Main/DecoderFixture.h"

namespace {

using Lines = std::vector<std::u16string>;
using testing::IsEmpty;

Lines Counted(int count, const TextLine* lines) {
    Lines texts;
    for (int line = 0; line < count; ++line)
        texts.push_back(lines[line].Get());
    return texts;
}

class CanText : public DecoderFixture {
protected:
    /// Cuts a text into padded segments and returns the calls that they cause.
    Calls SendText(std::string_view hex) {
        Bytes stream = Hex(hex);
        stream.insert(stream.begin(), static_cast<std::uint8_t>(stream.size()));
        stream.resize(std::max<std::size_t>((stream.size() + 6) / 7, 2) * 7, 0xAA);
        Calls calls;
        for (auto at = stream.begin(); at != stream.end(); at += 7) {
            for (const std::string& call :
                 Send(at == stream.begin() ? "3480 10" : "3480 21", Bytes(at, at + 7)))
                calls.push_back(call);
        }
        return calls;
    }

    static Lines Shown() { return Counted(g_records.strings.canCount, g_records.strings.canLines); }

    static std::vector<int> Trailer() {
        const AudioStringData& record = g_records.strings;
        return {record.canTrailer[0], record.canTrailer[1], record.canTrailer[2], record.canTrailer[3]};
    }
};

TEST_F(CanText, HeaderChoosesThePageAndTheFirstLine) {
    const struct {
        const char* text;
        std::vector<int> trailer;
        Lines lines;
    } cases[] = {
        {"20 50 0102 0304 02 'ab' 84 00AC 4100", {16, PAGE_CAN_USB_FILE, 0x0102, 0x0304}, {u"ab", u"가A"}},
        {"21 40 0000 0000 01 'a'", {4, PAGE_CAN_CD_TEXT, 0, 0}, {u"a"}},
        {"21 48 0000 0000", {12, PAGE_CAN_MP3_TAGS, 0, 0}, {}},
        {"20 70 0000 0000", {27, PAGE_CAN_IPOD_FILE, 0, 0}, {}},
        {"21 63 0000 0000", {26, PAGE_CAN_MYMUSIC_INFO, 0, 0}, {}},
        {"21 88 0000 0000", {32, PAGE_CAN_BT_AUDIO, 0, 0}, {}},
        {"20 41 0000 0000", {5, PAGE_CAN_OTHER, 0, 0}, {}},
        {"22 40 0000 0000", {4, PAGE_CAN_OTHER, 0, 0}, {}},
        {"23 03 'abc'", {0, PAGE_CAN_PLAIN, 0, 0}, {u"abc"}},
        {"50 01 'a' 00 01 'b'", {0, PAGE_CAN_MEMORY, 0, 0}, {u"a"}},
        {"35 94 01 'a' 01 'b' 01 'c'", {37, PAGE_CAN_LOWER_LINES, 0, 0}, {u"", u"", u"", u"a", u"b"}},
        {"30 01 01 'a'", {1, PAGE_CAN_CALLER, 0, 0}, {u"", u"", u"", u"a"}},
        // Lengths that lie
        {"23 7F 'ab'", {0, PAGE_CAN_PLAIN, 0, 0}, {u"ab"}},
        {"23 83 00AC 41", {0, PAGE_CAN_PLAIN, 0, 0}, {u"가A"}},
        {"23 01 'a' 05", {0, PAGE_CAN_PLAIN, 0, 0}, {u"a"}},
        {"20 40 01", {4, PAGE_CAN_CD_INFO, 0x0100, 0}, {}},
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.text);
        Reload();
        EXPECT_EQ(SendText(text.text), Calls{"OnCANStringData"});
        EXPECT_EQ(Trailer(), text.trailer);
        EXPECT_EQ(Shown(), text.lines);
    }
}

TEST_F(CanText, IsDeliveredOnceWithItsLastByte) {
    EXPECT_THAT(Send("3480 21 23 01 'a' 00 00 00 00"), IsEmpty());
    EXPECT_THAT(Send("3480 10 20 23 1E 'lost'"), IsEmpty());
    EXPECT_THAT(Send("3480 10 0D 23 0B 'Hell'"), IsEmpty());
    EXPECT_EQ(Send("3480 21 'o world'"), Calls{"OnCANStringData"});
    EXPECT_EQ(Shown(), Lines{u"Hello world"});
    for (int stray = 0; stray < 50; ++stray)
        EXPECT_THAT(Send("3480 22 23 23 23 23 23 23 23"), IsEmpty());
}

TEST_F(CanText, LongestTextArrivesWhole) {
    const std::string first(127, 'a'), second(125, 'b');
    SendText("23 7F '" + first + "' 7D '" + second + "'");
    EXPECT_EQ(Shown(), (Lines{std::u16string(127, u'a'), std::u16string(125, u'b')}));
}

TEST_F(CanText, ModeWithoutTextIsDroppedAndBareTextKeepsTheLastModeRead) {
    EXPECT_THAT(SendText("20 4A 0000 0000 01 'a'"), IsEmpty());

    // A byte after a delivered text is read as an empty text, whose mode is 0; the values stay.
    const struct {
        const char* text;
        const char* strayAfter;
        int mode;
    } cases[] = {
        {"20 50 0001 0002 01 'a'", nullptr, AUDIO_MODE_OFF},
        {"20 50 0001 0002 06 'abcdef'", nullptr, AUDIO_MODE_USB_PLAY},
        {"20 50 0001 0002 06 'abcdef'", "3480 21 00 00 00 00 00 00 00", AUDIO_MODE_OFF},
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.text);
        Reload();
        EXPECT_EQ(SendText(text.text), Calls{"OnCANStringData"});
        if (text.strayAfter != nullptr) {
            EXPECT_THAT(Send(text.strayAfter), IsEmpty());
        }
        SendText("23 01 'b'");
        EXPECT_EQ(Trailer(), (std::vector<int>{text.mode, PAGE_CAN_PLAIN, 1, 2}));
    }
}

TEST_F(CanText, KoreanInCodePage949) {
    if (!platform::HasCodePageConverter())
        GTEST_SKIP() << "the C library has no converter for code page 949";
    SendText("23 05 C7D1 B1DB '!' 02 8C63");
    EXPECT_EQ(Shown(), (Lines{u"한글!", u"똠"}));
}

class Text422 : public DecoderFixture {
protected:
    /// Sends a block from its type byte on.
    Calls SendBlock(const std::string& hex) {
        Bytes block = Hex("00 00 11 22 7F 01 02 04 7F 05" + hex);
        const std::size_t length = block.size() - 2;
        block[0] = static_cast<std::uint8_t>(length);
        block[1] = static_cast<std::uint8_t>(length >> 8);
        return Send("2016", block);
    }

    static Lines Shown() { return Counted(g_records.strings.r422Count, g_records.strings.r422Lines); }
    static Bytes Attributes() {
        return {g_records.strings.r422Attributes, g_records.strings.r422Attributes + 7};
    }
};

TEST_F(Text422, HeaderGivesThePageAndTheAttributes) {
    const struct {
        const char* block;
        Bytes attributes;
        Lines lines;
    } cases[] = {
        {"02 04 02 'ab' 82 00AC", {2, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {u"ab", u"가"}},
        {"02 06 01 F4 02 'ab'", {2, PAGE_422_RADIO_LIST, 3, 0, 0, 0, 0}, {u"ab"}},
        {"02 21 49 02 'ab'", {2, PAGE_422_MP3_LIST2, 0, 0, 0, 0, 0}, {u"ab"}},
        {"02 21 63", {2, PAGE_422_MYMUSIC_INFO3, 0, 0, 0, 0, 0}, {}},
        {"02 21 70", {2, PAGE_422_IPOD_PLAY, 0, 0, 0, 0, 0}, {}},
        {"02 21 4A", {2, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {}},
        {"02 22 51 08 02 'ab'", {2, PAGE_422_USB_LIST, 8, 0, 0, 0, 0}, {u"ab"}},
        {"02 24 EE EE F1 F2 F3 02 'ab'", {2, PAGE_422_IPOD_LIST, 0, 1, 2, 3, 0}, {u"ab"}},
        {"02 31 02 EE 'ab' 01 EE 'c'", {2, PAGE_422_PHONE, 0, 0, 0, 0, 0}, {u"ab", u"c"}},
        {"02 32 03 84 02 'ab'", {2, PAGE_422_REGISTERED_PHONES, 3, 0, 0, 0, 4}, {u"ab"}},
        {"02 33 03 F1 23 02 'ab'", {2, PAGE_422_CALL_HISTORY, 0, 1, 2, 3, 0}, {u"ab"}},
        {"02 33 04 F1 23", {2, PAGE_422_CALL_HISTORY, 0, 1, 2, 3, 0}, {}},
        {"02 33 01 F1 23", {2, PAGE_422_PHONEBOOK, 0, 1, 2, 3, 0}, {}},
        {"02 34 02 F1 23 02 'ab'", {2, PAGE_422_CONTACT, 0, 1, 2, 3, 0}, {u"ab"}},
        {"04 6F 02 'ab'", {4, PAGE_422_MYMUSIC_TRACK, 0, 0, 0, 0, 0}, {u"ab"}},
        {"01 05 02 'ab'", {1, PAGE_422_CLEARED, 0, 0, 0, 0, 0}, {}},
        {"02 04 01 02 'ab'", {1, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {u"ab"}},
        // Not understood
        {"02 06 02 02 'ab'", {2, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {}},
        {"02 33 02 02 'ab'", {2, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {}},
        {"03 02 'ab'", {0, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {}},
        // Too long, and too many
        {"02 04 02 'ab' 03 'cd'", {2, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0}, {u"ab"}},
        {"02 04 02 'aa' 01 'b' 01 'c' 01 'd' 01 'e' 01 'f'",
         {2, PAGE_422_STATION_NAME, 0, 0, 0, 0, 0},
         {u"aa", u"b", u"c", u"d", u"e"}},
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.block);
        Reload();
        EXPECT_EQ(SendBlock(text.block), Calls{"On422StringData"});
        EXPECT_EQ(Attributes(), text.attributes);
        EXPECT_EQ(Shown(), text.lines);
    }
}

TEST_F(Text422, BlockWithoutMarkerRepeatsThePreviousText) {
    SendBlock("02 21 50 02 'ab'");
    EXPECT_EQ(Send("2016 0200 0102"), Calls{"On422StringData"});
    EXPECT_EQ(Attributes()[1], PAGE_422_USB_PLAY);
    EXPECT_EQ(Shown(), Lines{u"ab"});
}

TEST_F(Text422, BlockEndsAtItsLengthThePayloadOr512Bytes) {
    Send("2016 0B00 7F 0000000000 02 04 02 'ab' 02 'cd'");
    EXPECT_EQ(Shown(), Lines{u"ab"});
    Send("2016 FFFF 7F 0000000000 02 04 02 'ef' 02 'g'");
    EXPECT_EQ(Shown(), Lines{u"ef"});

    const std::string line = "7F '" + std::string(127, 'x') + "'";
    SendBlock("02 04" + line + line + line + line);
    EXPECT_EQ(Shown().size(), 3U);
}

} // namespace
