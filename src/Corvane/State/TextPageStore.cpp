#include "Corvane/State/TextPageStore.h"

#include "Platform/Core/Debug.h"

#include <algorithm>

std::vector<CLumo422StringData> g_422Pages;
std::vector<CLumoCANStringData> g_canPages;

namespace {

template <typename Page>
Page* FindPage(std::vector<Page>& pages, int index) {
    return index >= 0 && index < std::ssize(pages) ? &pages[index] : nullptr;
}

template <typename Page>
Page& GetPage(std::vector<Page>& pages, int index) {
    Page* page = FindPage(pages, index);
    DEBUGCHK(page != nullptr);
    return *page;
}

} // namespace

std::u16string CTextPage::GetLine(int index) const {
    return index >= 0 && index < TESMAR_TEXT_LINES ? m_szLines[index].Get() : std::u16string{};
}

void CTextPage::Fill(platform::Tick arrival, int count, const Line (&lines)[TESMAR_TEXT_LINES]) {
    m_dwTick = arrival;
    m_nLineCount = count;
    for (int i = 0; i < count && i < TESMAR_TEXT_LINES; ++i)
        m_szLines[i].Set(lines[i].Get());
}

void CLumo422StringData::Reset() {
    *this = {};
}

void CLumo422StringData::SetFrom(const AudioStringData& record, platform::Tick arrival) {
    Fill(arrival, record.r422Count, record.r422Lines);
    const auto& bytes = record.r422Attributes;
    m_nPageId = bytes[1];
    m_nAttributes = {bytes[2], bytes[6], bytes[3], bytes[4], bytes[5]};
}

void CLumoCANStringData::Reset() {
    const platform::Tick lastFill = m_dwTick;
    *this = {};
    m_dwTick = lastFill;
}

void CLumoCANStringData::SetFrom(const AudioStringData& record, platform::Tick arrival) {
    // A caller's lines start at line 3, so the count cannot tell a screen that the number is missing.
    if (record.canTrailer[1] == PAGE_CAN_CALLER)
        m_szLines = {};
    Fill(arrival, record.canCount, record.canLines);
    m_nTrailer = {record.canTrailer[0], record.canTrailer[1], record.canTrailer[2], record.canTrailer[3]};
}

void CTextPageStore::Clear() {
    g_422Pages.clear();
    g_canPages.clear();
}

void CTextPageStore::FillDefaults() {
    g_422Pages.resize(PAGE_422_COUNT);
    g_canPages.resize(PAGE_CAN_COUNT);
}

bool CTextPageStore::Update422Page(const AudioStringData& record, platform::Tick arrival) {
    CLumo422StringData* page = FindPage(g_422Pages, record.r422Attributes[1]);
    if (page)
        page->SetFrom(record, arrival);
    return page != nullptr;
}

bool CTextPageStore::UpdateCanPage(const AudioStringData& record, platform::Tick arrival) {
    CLumoCANStringData* page = FindPage(g_canPages, record.canTrailer[1]);
    if (page)
        page->SetFrom(record, arrival);
    return page != nullptr;
}

CLumo422StringData& CTextPageStore::Get422Page(int index) {
    return GetPage(g_422Pages, index);
}

CLumoCANStringData& CTextPageStore::GetCanPage(int index) {
    return GetPage(g_canPages, index);
}
