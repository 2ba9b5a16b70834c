#include "CECommonFiles/UI/DrawTextContext.h"

using platform::TextAlign;

CDrawTextContext::CDrawTextContext(CDC& target, int height, int width, int weight, TextAlign align,
                                   platform::Color color)
    : m_target(target), m_previous(target.GetTextStyle()) {
    target.SetTextStyle({{u"Arial", height, width, weight}, color, align});
}

CDrawTextContext::CDrawTextContext(CDC& target, int height, int width, int weight, platform::Color color)
    : CDrawTextContext(target, height, width, weight, TextAlign::Left, color) {}

CDrawTextContext::~CDrawTextContext() {
    m_target.SetTextStyle(m_previous);
}

void CDrawTextContext::Write(const platform::Rect& area, std::u16string_view text, int topMargin) const {
    platform::Point anchor{area.x, area.y + topMargin};
    switch (m_target.GetTextStyle().align) {
    case TextAlign::Left: break;
    case TextAlign::Center: anchor.x += area.width / 2; break;
    case TextAlign::Right: anchor.x += area.width; break;
    }
    GetDC().Text(anchor, area, text);
}
