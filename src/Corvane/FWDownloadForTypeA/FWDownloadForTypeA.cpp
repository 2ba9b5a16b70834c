#include "Corvane/FWDownloadForTypeA/FWDownloadForTypeA.h"

#include "CECommonFiles/StringTokenizer/StringTokenizer.h"
#include "Platform/Core/Text.h"

bool CFWDownloadForTypeA::Configure(std::u16string_view startString) {
    m_succeeded = false;

    CStringTokenizer tokens{startString, u"|"};
    if (tokens.GetTokenCount() != 3)
        return false;
    const int port = platform::ParseLeadingInt(tokens.NextToken());
    std::u16string imagePath = tokens.NextToken();
    const int blockSize = platform::ParseLeadingInt(tokens.NextToken());
    if (!CFWDownloadSerial::IsValidBlockSize(blockSize))
        return false;

    m_port = port;
    m_imagePath = std::move(imagePath);
    m_blockSize = blockSize;
    return true;
}

bool CFWDownloadForTypeA::Start() {
    m_succeeded = false;
    m_current = &m_start;
    m_current->OnEnter(*this);
    return true;
}

bool CFWDownloadForTypeA::Step() {
    if (!m_current || m_current == &m_final)
        return false;
    m_current = &m_current->Tick(*this).Execute(*this);
    return true;
}

bool CFWDownloadForTypeA::Abort() {
    CloseLink();
    NotifyMessage(u"F/W 업데이트를 강제로 종료 했습니다.");
    CompleteProgress();
    return true;
}

void CFWDownloadForTypeA::NotifyMessage(std::u16string_view text) {
    if (m_listener)
        m_listener->OnMessage(text);
}

void CFWDownloadForTypeA::UpdateProgress() {
    const auto size = static_cast<double>(m_link.GetImageSize());
    const auto position = static_cast<double>(m_link.GetImagePosition());
    ReportProgress(size > 0 ? static_cast<int>(position / size * 100) : 0);
}

void CFWDownloadForTypeA::ReportProgress(int percent) {
    m_lastPercent = static_cast<std::uint8_t>(percent);
    if (m_listener)
        m_listener->OnProgress(m_lastPercent);
}
