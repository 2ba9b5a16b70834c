#pragma once

#include "Platform/Core/Clock.h"
#include "Tesmar/Include/TesmarRecords.h"

#include <array>
#include <vector>

/// What the two kinds of text page have in common.
class CTextPage {
public:
    using Line = TesmarText<TESMAR_TEXT_LINE_CAPACITY>;

    virtual ~CTextPage() = default;

    /// Empty for an index outside the page. A line beyond the count may be left from an earlier fill.
    std::u16string GetLine(int index) const;

    platform::Tick m_dwTick = 0; ///< when the page was last filled; 0 for never
    int m_nLineCount = 0;
    std::array<Line, TESMAR_TEXT_LINES> m_szLines{};

protected:
    void Fill(platform::Tick arrival, int count, const Line (&lines)[TESMAR_TEXT_LINES]);
};

/// A text that the module assembled: a list, a station name, a phone's name.
class CLumo422StringData : public CTextPage {
public:
    static constexpr int kNoPage = PAGE_422_COUNT;

    void Reset();
    void SetFrom(const AudioStringData& record, platform::Tick arrival);

    int m_nPageId = kNoPage;
    /// The current item, the starred item, then the kinds of the three rows; -1 for none.
    std::array<int, 5> m_nAttributes{-1, -1, -1, -1, -1};
};

/// A text relayed in CAN segments: track titles, a caller, the memory figures.
class CLumoCANStringData : public CTextPage {
public:
    void Reset();
    void SetFrom(const AudioStringData& record, platform::Tick arrival);

    std::array<int, 4> m_nTrailer{0, 0, -1, -1};
};

extern std::vector<CLumo422StringData> g_422Pages;
extern std::vector<CLumoCANStringData> g_canPages;

/// Keeps the last text of every page, so that a screen finds its texts in whatever order they came.
class CTextPageStore {
public:
    virtual ~CTextPageStore() = default;

    void Clear();
    void FillDefaults();

    /// Fills the page that the record names; false when there is none. `arrival` is the tick at which
    /// the link delivered the record, which is what the album art's tick is compared with.
    bool Update422Page(const AudioStringData& record, platform::Tick arrival);
    bool UpdateCanPage(const AudioStringData& record, platform::Tick arrival);

    CLumo422StringData& Get422Page(int index);
    CLumoCANStringData& GetCanPage(int index);
};
