#include "Corvane/State/TextPageStore.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class TextPages : public testing::Test {
protected:
    TextPages() {
        m_store.Clear();
        m_store.FillDefaults();
    }

    bool FillCan(int page, int count, std::initializer_list<std::u16string_view> lines) {
        m_record.canTrailer[0] = AUDIO_MODE_USB_PLAY;
        m_record.canTrailer[1] = page;
        m_record.canCount = count;
        for (int i = 0; const std::u16string_view line : lines)
            m_record.canLines[i++].Set(line);
        return m_store.UpdateCanPage(m_record, 500);
    }

    CTextPageStore m_store;
    AudioStringData m_record{};
};

} // namespace

TEST_F(TextPages, ACanTextIsFiledUnderItsPageAndNotItsDisplayMode) {
    ASSERT_TRUE(FillCan(PAGE_CAN_USB_FILE, 2, {u"가요", u"봄날"}));
    const CLumoCANStringData& page = m_store.GetCanPage(PAGE_CAN_USB_FILE);
    EXPECT_EQ(page.GetLine(1), u"봄날");
    EXPECT_EQ(page.m_dwTick, 500u);
    EXPECT_THAT(page.m_nTrailer, ElementsAre(16, PAGE_CAN_USB_FILE, 0, 0));

    EXPECT_FALSE(FillCan(PAGE_CAN_COUNT, 1, {u"x"}));
    EXPECT_FALSE(FillCan(-1, 1, {u"x"}));
}

TEST_F(TextPages, OnlyTheCallerPageForgetsLinesBeyondItsCount) {
    for (const int page : {PAGE_CAN_LOWER_LINES, PAGE_CAN_CALLER}) {
        FillCan(page, 5, {u"", u"", u"", u"first", u"010-1234"});
        FillCan(page, 4, {u"", u"", u"", u"second"});
        EXPECT_EQ(m_store.GetCanPage(page).GetLine(3), u"second");
    }
    EXPECT_EQ(m_store.GetCanPage(PAGE_CAN_LOWER_LINES).GetLine(4), u"010-1234");
    EXPECT_EQ(m_store.GetCanPage(PAGE_CAN_CALLER).GetLine(4), u"");
}

TEST_F(TextPages, A422PageReordersItsAttributesAndSurvivesAnyCount) {
    for (std::uint8_t i = 0; i < 10; ++i)
        m_record.r422Attributes[i] = i;
    m_record.r422Attributes[1] = PAGE_422_CLEARED;
    m_record.r422Count = 7;
    for (int i = 0; i < 512; ++i)
        m_record.r422Lines[4].units[i] = u'x';

    ASSERT_TRUE(m_store.Update422Page(m_record, 1));
    const CLumo422StringData& page = m_store.Get422Page(PAGE_422_CLEARED);
    EXPECT_THAT(page.m_nAttributes, ElementsAre(2, 6, 3, 4, 5));
    EXPECT_EQ(page.m_nLineCount, 7);
    EXPECT_EQ(page.GetLine(4), std::u16string(511, u'x'));
    EXPECT_EQ(page.GetLine(5), u"");

    m_record.r422Attributes[1] = PAGE_422_COUNT;
    EXPECT_FALSE(m_store.Update422Page(m_record, 2));
}
