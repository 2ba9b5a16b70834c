#include "Platform/Core/Debug.h"

#include <gmock/gmock.h>

using namespace platform;

TEST(Format, FollowsPrintf) {
    EXPECT_EQ(Format(u"%04d/%04d|%2d|%02d", 7, 12345, 7, -3), u"0007/12345| 7|-3");
    EXPECT_EQ(Format(u"%04d %ld 0x%x", -12, 126L, 255u), u"-012 126 0xff");
    EXPECT_EQ(Format(u"%.1f %.1f", 87.5, 2.3), u"87.5 2.3");
    EXPECT_EQ(Format(u"%s-%c %d%%", u"트랙", 'A', 60), u"트랙-A 60%");
}

TEST(Format, NeverInterpretsAValueOrOverrunsABuffer) {
    EXPECT_EQ(Format(u"%s %s", u"100%s %n"), u"100%s %n ");
    char16_t buffer[4];
    EXPECT_EQ(FormatTo(buffer, u"%d", 123456), u"1234");
}

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsMalformed) {
    const std::string bytes = "A\xC3\xA9\xED\x95\x9C\xF0\x9F\x8E\xB5";
    EXPECT_EQ(ToUtf8(u"Aé한\U0001F3B5"), bytes);
    EXPECT_EQ(FromUtf8(bytes), u"Aé한\U0001F3B5");

    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(FromUtf8("\xC0\xAFx\xED\x95"), u"\uFFFD\uFFFDx\uFFFD\uFFFD"); // overlong, then cut short
}

TEST(Parse, TakesTheLeadingNumber) {
    EXPECT_EQ(ParseLeadingInt(u" +42\r\n"), 42);
    EXPECT_EQ(ParseLeadingInt(u"-7.9"), -7);
    EXPECT_EQ(ParseLeadingInt(u"junk"), 0);
    EXPECT_EQ(ParseLeadingInt(u"99999999999"), 2147483647);
}

// As the C library's strtod reads it, in the C locale.
TEST(Parse, TakesTheLeadingFloatingPointNumberAsTheCLibraryDoes) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::pair<std::u16string_view, double> cases[] = {
        {u"1.2.bin", 1.2},
        {u"N/A", 0},
        {u"", 0},
        {u" \t+1.5x", 1.5},
        {u"-.5", -0.5},
        {u"5.", 5},
        {u".", 0},
        {u"-", 0},
        {u"+-1", 0},
        {u"--1", 0},
        {u"1,5", 1},
        {u"0001.10", 1.1},
        {u"1e1", 10},
        {u"1E-1", 0.1},
        {u"1e", 1},
        {u"1e+", 1},
        {u"2.5e3V", 2500},
        {u"0x1A", 26},
        {u"0X1.8p1", 3},
        {u"-0x10", -16},
        {u"0x", 0},
        {u"0xg", 0},
        {u"0x.8", 0.5},
        {u"0x.", 0},
        {u"inf", kInfinity},
        {u"-Infinity", -kInfinity},
        {u"infinit", kInfinity},
        {u"1e999", kInfinity},
        {u"-1e999", -kInfinity},
        {u"1e-999", 0},
        {u"\uFF11.5", 0}, // only ASCII digits count
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseLeadingDouble(text), expected) << ToUtf8(text);
    EXPECT_TRUE(std::isnan(ParseLeadingDouble(u"nan(7)")));
}
