#include "CECommonFiles/StringTokenizer/StringTokenizer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r\u0085\u1680\u2000\u2001\u2002\u2003\u2004\u2005"
                                            u"\u2006\u2008\u2009\u200A\u2028\u2029\u205F\u3000";

std::u16string_view TrimLeft(std::u16string_view text) {
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::u16string_view Trim(std::u16string_view text) {
    return TrimLeft(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

} // namespace

CStringTokenizer::CStringTokenizer(std::u16string_view text, std::u16string_view delimiter)
    : m_delimiter(delimiter), m_remainder(Trim(text)), m_tokenCount(CountTokens(m_remainder)) {}

std::u16string CStringTokenizer::NextToken() {
    if (m_handedOut == m_tokenCount)
        return {};
    std::u16string_view rest = m_remainder;
    std::u16string token{TakeToken(rest)};
    m_remainder.erase(0, m_remainder.size() - rest.size());
    ++m_handedOut;
    return token;
}

int CStringTokenizer::CountTokens(std::u16string_view text) const {
    int count = 0;
    for (; !text.empty(); ++count)
        TakeToken(text);
    return count;
}

std::u16string_view CStringTokenizer::TakeToken(std::u16string_view& text) const {
    const std::size_t cut = m_delimiter.empty() ? text.npos : text.find(m_delimiter);
    const std::u16string_view rest =
        cut == text.npos ? std::u16string_view{} : TrimLeft(text.substr(cut + 1));
    return std::exchange(text, rest).substr(0, cut);
}
