#pragma once

#include <string>
#include <string_view>

/// Splits a text, less the white space around it, at a delimiter.
///
/// Only the delimiter's first character is removed, so "A-V12" split at "-V" gives "A" and "V12". A
/// token loses the white space before it and keeps what follows it. An empty piece is a token, except
/// at the very end.
class CStringTokenizer {
public:
    CStringTokenizer(std::u16string_view text, std::u16string_view delimiter);
    virtual ~CStringTokenizer() = default;

    /// Empty when there is no more.
    virtual std::u16string NextToken();
    virtual bool HasMoreTokens() const { return m_handedOut < m_tokenCount; }

    int CountTokens(std::u16string_view text) const;
    int GetTokenCount() const { return m_tokenCount; }

private:
    std::u16string_view TakeToken(std::u16string_view& text) const;

    std::u16string m_delimiter;
    std::u16string m_remainder;
    int m_tokenCount;
    int m_handedOut = 0;
};
