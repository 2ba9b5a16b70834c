#include "CECommonFiles/StringConvert/StrConv.h"

#include "Platform/Core/CodePage.h"

CStrConv::CStrConv(const char* text) : CStrConv(std::string_view{text ? text : ""}) {}

CStrConv::CStrConv(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() < m_short.size()) {
        platform::FromCodePage(text, m_short);
    } else {
        m_long.resize(text.size());
        m_long.resize(platform::FromCodePage(text, m_long));
    }
}
