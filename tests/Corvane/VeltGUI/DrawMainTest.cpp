#include "Corvane/VeltGUI/Screen.h"

#include "CECommonFiles/UI/DrawTextContext.h"
#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"
#include "Platform/Graphics/Glyphs.h"

#include <cstring>
#include <thread>

using platform::Color;
using platform::Rect;
using testing::IsEmpty;

TEST(DrawingHelpers, ABufferIsReplacedAndClearedByEachCreate) {
    CDrawingMemoryBuffer buffer;
    EXPECT_EQ(buffer.GetDC(), nullptr);
    ASSERT_TRUE(buffer.Create(4, 4, {1, 2, 3}));
    ASSERT_TRUE(buffer.Create(9, 2, {4, 5, 6}));
    EXPECT_EQ(buffer.GetDC()->Target().GetSize(), (platform::Size{9, 2}));
    EXPECT_EQ(buffer.GetDC()->Target().PixelAt({8, 1}), (Color{4, 5, 6}));
    EXPECT_FALSE(buffer.Create(0, 2, {}));
    EXPECT_EQ(buffer.GetDC(), nullptr);
}

TEST(DrawingHelpers, ATextContextLeavesTheTargetAsItWas) {
    platform::Surface surface{{4, 4}};
    CDC dc{surface};
    const platform::TextStyle before{{u"굴림", 11}, {1, 2, 3}, platform::TextAlign::Right};
    dc.SetTextStyle(before);
    {
        const CDrawTextContext context{dc, 20, 0, 700, Color{9, 9, 9}};
        EXPECT_EQ(dc.GetTextStyle(), (platform::TextStyle{{u"Arial", 20, 0, 700}, {9, 9, 9}}));
    }
    EXPECT_EQ(dc.GetTextStyle(), before);
}

// A line only as wide as its area is drawn whole; one a pixel wider ends on an ellipsis, with no blank
// before it, however many stood there.
TEST(DrawingHelpers, AnAbridgedTextIsCutOnlyWhenWiderThanItsArea) {
    class TextRecorder : public CDC {
    public:
        using CDC::CDC;
        void Text(platform::Point, const platform::Rect&, std::u16string_view text) override {
            texts.emplace_back(text);
        }
        std::vector<std::u16string> texts;
    };
    using testing::Eq;
    ASSERT_TRUE(platform::OpenFonts());
    constexpr painting::TextForm kForm{18};
    const platform::Font font = painting::FontOf(kForm);
    const std::u16string line = u"01  새벽";
    const int whole = platform::MeasureText(font, line);
    const int ellipsis = platform::MeasureText(font, u"…");

    const std::pair<int, testing::Matcher<std::u16string>> kCases[] = {
        {whole + 1, Eq(line)},
        {whole, Eq(line)},
        {whole - 1, testing::Truly([](const std::u16string& text) { return text.ends_with(u"…"); })},
        {platform::MeasureText(font, u"01 ") + ellipsis, Eq(std::u16string{u"01…"})},
        {platform::MeasureText(font, u"01  ") + ellipsis, Eq(std::u16string{u"01…"})},
    };
    for (const auto& [width, drawn] : kCases) {
        platform::Surface surface{{100, 30}};
        TextRecorder dc{surface};
        painting::DrawAbridgedText(dc, kForm, {0, 0, width, 30}, line);
        EXPECT_THAT(dc.texts, testing::ElementsAre(drawn)) << "in " << width << " of " << whole;
    }
}

// Cut through, the last 노 of a long name showed only its left stroke, which reads as ㄴ. Each kind of
// list title keeps as many whole characters as leave room for an ellipsis in its place: the page title of
// the radio and phone lists, the title of an empty folder, and the title beside a page counter.
TEST(ListTitles, ATitleTooLongForItsPlaceEndsOnWholeCharactersAndAnEllipsis) {
    ASSERT_TRUE(platform::OpenFonts());
    const platform::Font font{u"Arial", 18};
    const int glyph = platform::MeasureText(font, u"노");
    const int ellipsis = platform::MeasureText(font, u"…");
    const std::u16string name(40, u'노');
    constexpr Rect kPageTitle{182, 144, 215, 18};
    constexpr Rect kListTitle{212, 144, 339, 18};
    // The counter's text ends at 614, and the title ends ten pixels before it begins.
    const Rect besideCounter{212, 144, 614 - platform::MeasureText(font, u"1234/5678") - 10 - 212, 18};
    ASSERT_LT(besideCounter.width, kListTitle.width) << "a counter that reaches into the title's place";

    struct Case {
        const char* name;
        int mode;
        int page;
        int lines;
        Rect place;
    };
    const Case cases[] = {
        {"radio stations", AUDIO_MODE_RADIO_LIST, PAGE_422_RADIO_LIST, 2, kPageTitle},
        {"recent calls", AUDIO_MODE_CALL_HISTORY, PAGE_422_CALL_HISTORY, 2, kPageTitle},
        {"phonebook", AUDIO_MODE_PHONEBOOK, PAGE_422_PHONEBOOK, 2, kPageTitle},
        {"a contact", AUDIO_MODE_CONTACT, PAGE_422_CONTACT, 2, kPageTitle},
        {"an empty CD", AUDIO_MODE_CD_LIST, PAGE_422_CD_LIST, 1, kListTitle},
        {"an empty MP3 folder", AUDIO_MODE_MP3_LIST, PAGE_422_MP3_LIST, 1, kListTitle},
        {"an empty MP3 folder of folders", AUDIO_MODE_MP3_LIST2, PAGE_422_MP3_LIST2, 1, kListTitle},
        {"an empty USB folder", AUDIO_MODE_USB_LIST, PAGE_422_USB_LIST, 1, kListTitle},
        {"an empty USB folder of folders", AUDIO_MODE_USB_LIST2, PAGE_422_USB_LIST2, 1, kListTitle},
        {"an empty My Music list", AUDIO_MODE_MYMUSIC_LIST, PAGE_422_MYMUSIC_LIST, 1, kListTitle},
        {"an empty iPod list", AUDIO_MODE_IPOD_LIST, PAGE_422_IPOD_LIST, 1, kListTitle},
        {"a USB folder", AUDIO_MODE_USB_LIST, PAGE_422_USB_LIST, 2, besideCounter},
        {"the My Music edit list", AUDIO_MODE_MYMUSIC_EDIT, PAGE_422_MYMUSIC_EDIT, 2, besideCounter},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ReadyScreen screen;
        screen.Show(row.mode);
        screen.status.listPosition = 1234;
        screen.status.listCount = 5678;
        screen.Fill422(row.page, {name, u"010"}).m_nLineCount = row.lines;
        const std::u16string fitted(std::u16string((row.place.width - ellipsis) / glyph, u'노') + u"…");
        ExpectPainted(screen, {platform::ToUtf8(platform::Format(u"'%s' 18 FFCC00 left %d,%d,%d,%d", fitted,
                                                                 row.place.x, row.place.y, row.place.width,
                                                                 row.place.height))});
    }
}

TEST(LoadBitmaps, NeedsEveryOneOfThePictures) {
    ASSERT_EQ(BlankSkin().size(), 179u);
    for (std::size_t missing = 0; missing < BlankSkin().size(); ++missing) {
        std::vector<platform::Resource> skin = BlankSkin();
        skin.erase(skin.begin() + missing);
        platform::SetResources(skin);
        EXPECT_FALSE(CDrawMain{}.LoadBitmaps()) << BlankSkin()[missing].id;
    }
    platform::SetResources(BlankSkin());
    EXPECT_TRUE(CDrawMain{}.LoadBitmaps());
}

TEST(LoadBitmaps, AMalformedPictureFailsInitAndNothingIsDrawn) {
    auto cutShort = BlankBmp({644, 315});
    cutShort.pop_back();
    for (const auto& file : {cutShort, BlankBmp({644, 314}), std::vector<std::uint8_t>(500'000, 0xFF)}) {
        Screen screen;
        std::vector<platform::Resource> skin = BlankSkin();
        skin.front().bytes = file;
        platform::SetResources(skin);
        EXPECT_FALSE(screen.Init());

        CDC dc{screen.canvas};
        screen.draw.Attach(dc, 800, 528, 48);
        EXPECT_FALSE(screen.draw.Draw(dc));
        screen.draw.SetAudioScreen();
        EXPECT_THAT(screen.invalid, IsEmpty());
    }
}

TEST(DrawMain, DrawsOnlyOnceAWindowOfSomeSizeIsAttached) {
    ReadyScreen screen;
    CDC dc{screen.canvas};
    EXPECT_FALSE(screen.draw.Attach(dc, 10, 528, 48));
    EXPECT_FALSE(screen.draw.Attach(dc, 800, 10, 48));
    EXPECT_FALSE(screen.draw.Draw(dc));
    EXPECT_TRUE(screen.draw.Attach(dc, 11, 11, 48));
    EXPECT_FALSE(screen.draw.Attach(dc, 10, 10, 48));
    EXPECT_TRUE(screen.draw.Draw(dc));
}

TEST(DrawMain, TheIdleScreenIsTheClockAndTheBlankClimatePanel) {
    ReadyScreen screen;
    screen.draw.SetCurrentTime({2015, 3, 1, 13, 7, 0, 1});
    screen.status.discPresent = screen.audio.rearSeatLock = screen.audio.displaySetting = 1;
    EXPECT_THAT(screen.PaintedLines(),
                testing::ElementsAreArray<std::string>(
                    {"0@0,0 copy 0,0,800,528", "349@0,0 copy 38,135,725,290", "355@0,0 copy 176,94,176,37",
                     "354@0,0 key 253,206,65,92", "354@65,0 key 318,206,65,92", "354@650,0 key 383,206,34,92",
                     "354@0,0 key 417,206,65,92", "354@455,0 key 482,206,65,92", "348@65,0 key 587,234,65,37",
                     "'2015.03.01 일요일' 23 00C0FF centre 234,373,333,23", "437@0,0 copy 10,61,95,51",
                     "433@0,0 copy 67,381,20,19", "347@0,0 key 585,102,13,19", "347@130,0 key 598,102,5,19",
                     "347@0,0 key 603,102,13,19", "276@0,420 copy 351,444,100,70",
                     "282@0,0 copy 27,458,116,57", "283@0,0 copy 649,458,116,57"}));
}

TEST(DrawMain, LayoutsAndButtons) {
    ExpectCases({
        {"hidden", [](Screen& s) { s.draw.SetLayout(OVERLAY_HIDDEN); }, {}, {","}},
        {"an auto-hide index out of range is ignored",
         [](Screen& s) {
             for (int index : {3, 4, -1})
                 s.draw.SetAutoHideIndex(index);
         },
         {"437@0,153 copy 10,61,95,51"}},
        {"offer",
         [](Screen& s) { s.draw.SetFwUpdateOfferPopup(1); },
         {"283@", "457@0,0 copy 86,119,644,315"}},
        {"a required update hides the offer",
         [](Screen& s) {
             s.draw.SetFwUpdateOfferPopup(1);
             s.draw.SetFwUpdateRequiredPopup(1);
         },
         {"297@0,0 copy 86,119,644,315"},
         {"457@"}},
        {"climate bar, at the bottom",
         [](Screen& s) { s.draw.SetLayout(OVERLAY_AHU_BAR); },
         {"445@0,0 copy 0,0,800,48", "456@0,48 copy 735,0,60,48"}},
        {"audio bar, at the top",
         [](Screen& s) {
             s.draw.SetLayout(OVERLAY_AUDIO_BAR);
             s.draw.SetBarAtTop(true);
         },
         {"451@0,0 copy 0,0,800,48", "456@0,0 copy 735,0,60,48"}},
    });
}

namespace {

std::vector<std::uint8_t> Art(std::uint8_t pixel) {
    std::vector<std::uint8_t> pixels(10'000, pixel);
    return pixels;
}

void PlayCdWithArt(Screen& screen) {
    screen.Show(7);
    screen.disc.trackOrProgress = 1;
    screen.pages.Get422Page(PAGE_422_DISC_TRACK).m_dwTick = 100;
    screen.draw.SetAlbumArt(Art(0xFF), 101, 4);
}

} // namespace

TEST(AlbumArt, ShowsInItsExactColoursRowByRow) {
    ReadyScreen screen;
    PlayCdWithArt(screen);
    auto pixels = Art(0xFF);
    pixels[1] = 0x92;
    pixels[100] = 0x25;
    screen.draw.SetAlbumArt(pixels, 101, 4);
    screen.Paint();
    EXPECT_EQ(screen.canvas.PixelAt({166, 193}), (Color{131, 129, 131}));
    EXPECT_EQ(screen.canvas.PixelAt({165, 194}), (Color{32, 32, 65}));
    EXPECT_EQ(screen.canvas.PixelAt({264, 292}), (Color{230, 226, 197}));
}

TEST(AlbumArt, ShowsOnlyForItsOwnSourceAndTrack) {
    const std::string art = "0@0,0 copy 165,193,100,100";
    const std::string discCover = "435@300,0 copy 165,193,100,100";
    ExpectCases(PlayCdWithArt,
                {
                    {"a reading mode keeps the source",
                     [](Screen& s) { s.draw.SetAlbumArt(Art(0), 102, 22); },
                     {"434@0,0 copy 163,191,106,106", art},
                     {"435@"}},
                    {"part of a picture changes nothing",
                     [](Screen& s) { s.draw.SetAlbumArt(std::vector<std::uint8_t>(9999), 0, 16); },
                     {art},
                     {"435@"}},
                    {"another kind of disc", [](Screen& s) { s.Show(8); }, {discCover}},
                    {"the next track",
                     [](Screen& s) { s.pages.Get422Page(PAGE_422_DISC_TRACK).m_dwTick = 101; },
                     {discCover}},
                    {"reset", [](Screen& s) { s.draw.SetAlbumArtTick(0); }, {discCover}},
                    {"not yet playing", [](Screen& s) { s.disc.trackOrProgress = 0; }, {discCover}},
                    {"USB",
                     [](Screen& s) {
                         s.Show(16);
                         s.usb.progress = 1;
                         s.draw.SetAlbumArt(Art(0), 5, 21);
                     },
                     {art},
                     {"435@"}},
                    {"USB, next track",
                     [](Screen& s) {
                         s.Show(16);
                         s.usb.progress = 1;
                         s.draw.SetAlbumArt(Art(0), 5, 21);
                         s.pages.Get422Page(PAGE_422_USB_TRACK).m_dwTick = 6;
                     },
                     {"435@100,0"}},
                    {"iPod, next track",
                     [](Screen& s) {
                         s.Show(27);
                         s.ipod.progress = 1;
                         s.draw.SetAlbumArt(Art(0), 5, 29);
                         s.pages.Get422Page(PAGE_422_IPOD_TRACK).m_dwTick = 6;
                     },
                     {"435@0,0"}},
                });
}

TEST(AlbumArt, ItsTickIsComparedAcrossTheWrap) {
    const struct {
        platform::Tick page, art;
        bool shown;
    } cases[] = {
        {0xFFFF'FF00, 0x100, true},  // the track began before the wrap, the picture came after it
        {0x100, 0xFFFF'FF00, false}, // the next track began after the wrap
        {0, 0x9000'0000, true},      // no track information has come yet
        {0x9000'0000, 0, false},     // reset
    };
    for (const auto& [page, art, shown] : cases) {
        SCOPED_TRACE(testing::Message() << page << ' ' << art);
        ReadyScreen screen;
        PlayCdWithArt(screen);
        screen.pages.Get422Page(29).m_dwTick = page;
        screen.draw.SetAlbumArtTick(art);
        const std::string picture = "0@0,0 copy 165,193,100,100", disc = "435@300,0 copy 165,193,100,100";
        if (shown)
            ExpectPainted(screen, {picture}, {disc});
        else
            ExpectPainted(screen, {disc}, {picture});
    }
}

TEST(AlbumArt, APaintNeverShowsHalfAPicture) {
    ReadyScreen screen;
    PlayCdWithArt(screen);
    const std::jthread worker{[&](const std::stop_token& stop) {
        for (std::uint8_t pixel = 0; !stop.stop_requested(); ++pixel)
            screen.draw.SetAlbumArt(Art(pixel), 101, 4);
    }};
    for (int paint = 0; paint < 500; ++paint) {
        screen.Paint();
        ASSERT_EQ(screen.canvas.PixelAt({165, 193}), screen.canvas.PixelAt({264, 292}));
    }
}

// Paint itself checks that everything stays within its picture and the canvas.
TEST(BadInput, NoValueTakesAPainterOutOfBounds) {
    ReadyScreen screen;
    const std::u16string text = u"100%s \xD800" + std::u16string(504, u'가');
    for (const int value : {-1, 0, 1, 2, 4, 7, 16, 53, 170, 65535}) {
        SCOPED_TRACE(value);
        const auto flood = [&](auto& record, std::size_t from, std::size_t to) {
            for (std::size_t offset = from; offset + 4 <= to; offset += 4)
                std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, 4);
        };
        flood(screen.audio, offsetof(AudioNormalInfo, softKeyHighlight),
              offsetof(AudioNormalInfo, soundOption));
        flood(screen.audio, offsetof(AudioNormalInfo, popupIcon), offsetof(AudioNormalInfo, popupText));
        const auto floodWhole = [&](auto&... records) { (flood(records, 0, sizeof records), ...); };
        floodWhole(screen.status, screen.radio, screen.call, screen.disc, screen.usb, screen.ipod,
                   screen.music, screen.clock, screen.climate, *screen.store.GetAHUExternaltempInfo());
        screen.audio.eqPreset = screen.audio.displaySetting = value;
        screen.audio.softKeyBarKind = screen.audio.soundOption = screen.climate.climateOn = 1;
        screen.store.GetAHUModeInfo()->mode = screen.radio.band = 2;
        screen.setTemp.driverTemp = screen.store.GetIlluminationInfo()->value = value * 1e6;
        for (int page = 0; page < PAGE_422_COUNT; ++page) {
            screen.Fill422(page, {text, text, text, text, text}).m_nAttributes.fill(value);
            screen.FillCan(page % PAGE_CAN_COUNT, {text, text, text, text, text}).m_nLineCount = 255;
        }

        for (int mode = 0; mode <= 41; ++mode) {
            screen.Show(mode);
            for (const OverlayMode layout : {OVERLAY_AHU_BAR, OVERLAY_AUDIO_BAR, OVERLAY_FULL}) {
                screen.draw.SetLayout(layout);
                screen.Paint();
            }
        }
        for (int category = 0; category <= 6; ++category)
            for (int item = 0; item <= 7; ++item)
                for (const int subItem : {0, 1, 6}) {
                    screen.ShowSetup(category, item, subItem, category == 4 ? value & 0xFF : 0);
                    screen.Paint();
                }
        screen.Show(33);
        for (int popup = 0; popup <= 3; ++popup) {
            screen.audio.popupShown = popup == 0;
            screen.audio.modeSelectPopup = popup == 1;
            screen.audio.sourceSelectPopup = popup == 2;
            screen.Paint();
        }
    }
}

// The faces are opened at start-up; a paint takes every glyph that it has drawn before from the cache.
TEST(Painting, OpensNoFontAndRendersNoGlyphTwice) {
    ASSERT_TRUE(platform::OpenFonts());
    const int faces = platform::Glyphs::Counts().facesOpened;
    ASSERT_EQ(faces, 4);

    ReadyScreen screen;
    std::u16string line = u"100% ";
    for (char16_t letter = u'가'; line.size() < 511; letter += 13)
        line += {letter, static_cast<char16_t>(u'A' + line.size() % 58)};
    for (int page = 0; page < PAGE_422_COUNT; ++page)
        screen.Fill422(page, {line, line, line, line, line});
    for (int page = 0; page < PAGE_CAN_COUNT; ++page)
        screen.FillCan(page, {line, line, line, line, line});
    for (int i = 0; i < 13; ++i)
        screen.radio.frequencyText[i].Set(line.substr(i, 15));
    screen.radio.band = screen.radio.preset = screen.radio.stereo = screen.audio.displaySetting = 1;
    screen.usb.playState = 3;

    const auto paintTwice = [&](const std::string& name) {
        screen.Paint();
        const std::size_t rendered = platform::Glyphs::Counts().rendered;
        screen.Paint();
        EXPECT_EQ(platform::Glyphs::Counts().rendered, rendered) << name;
    };
    for (int mode = 0; mode <= 40; ++mode) {
        screen.Show(mode);
        for (const OverlayMode layout : {OVERLAY_FULL, OVERLAY_AUDIO_BAR}) {
            screen.draw.SetLayout(layout);
            paintTwice("mode " + std::to_string(mode) + " layout " + std::to_string(layout));
        }
    }
    screen.draw.SetLayout(OVERLAY_FULL);
    for (int category = 1; category <= 5; ++category)
        for (int item = 0; item <= 7; ++item) {
            screen.ShowSetup(category, item, 1);
            paintTwice("setup " + std::to_string(category) + "." + std::to_string(item));
        }
    screen.Show(1);
    screen.audio.popupShown = 1;
    screen.audio.popupText[0].Set(line.substr(0, 40));
    paintTwice("popup");
    EXPECT_EQ(platform::Glyphs::Counts().facesOpened, faces);
}
