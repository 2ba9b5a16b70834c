#include "CECommonFiles/StringConvert/StrConv.h"
#include "CECommonFiles/StringTokenizer/StringTokenizer.h"
#include "Platform/Core/CodePage.h"
#include "Platform/Core/Text.h"

#include <gtest/gtest.h>

namespace {

std::string Converted(const char* text) {
    return platform::ToUtf8(CStrConv{text}.GetWide());
}

TEST(StringTokenizer, CutsAfterTheDelimitersFirstCharacter) {
    const struct {
        std::u16string_view text, delimiter;
        std::vector<std::u16string> tokens;
    } cases[] = {
        {u"3|\\Storage Card\\img.bin|64", u"|", {u"3", u"\\Storage Card\\img.bin", u"64"}},
        {u"a||b", u"|", {u"a", u"", u"b"}},
        {u"a|b|", u"|", {u"a", u"b"}},
        {u"|a", u"|", {u"", u"a"}},
        {u"a | b", u"|", {u"a ", u"b"}},
        {u"QV01-CAN-A-V12.bin", u"-V", {u"QV01-CAN-A", u"V12.bin"}},
        {u"\t a-v b\r\n", u"-V", {u"a-v b"}},
        {u" \t", u"|", {}},
        {u"", u"|", {}},
        {u"ab", u"", {u"ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ToUtf8(c.text));
        CStringTokenizer tokenizer{c.text, c.delimiter};
        std::vector<std::u16string> tokens;
        while (tokenizer.HasMoreTokens())
            tokens.push_back(tokenizer.NextToken());
        EXPECT_EQ(tokens, c.tokens);
        EXPECT_TRUE(tokenizer.NextToken().empty());
    }
}

TEST(StrConv, AsciiOfAnyLengthIsKeptAndTerminated) {
    EXPECT_EQ(Converted(nullptr), "");
    for (const std::size_t length : {0, 127, 128, 129, 1000}) {
        const std::string text(length, '\\');
        EXPECT_EQ(Converted(text.c_str()), text);
    }
}

TEST(StrConv, KoreanConvertsAndABadByteCostsOneCharacter) {
    if (!platform::HasCodePageConverter())
        GTEST_SKIP() << "this C library has no converter for code page 949";

    const std::pair<const char*, const char*> cases[] = {
        {"FM \xC7\xD1\xB1\xDB!", "FM 한글!"},
        // Outside EUC-KR, with a second byte that looks like ASCII.
        {"\x8C\x63", "똠"},
        {"\xFF\xC7\xD1", "\uFFFD한"},
        {"\xC7 x", "\uFFFD x"},
        {"\xFE\xFE\xB1\xDB", "\uFFFD글"},
        // Cut in mid-character.
        {"\xC7\xD1\xB1", "한\uFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Converted(bytes), text);
}

} // namespace
