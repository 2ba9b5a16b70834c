#include "Corvane/VeltGUI/Screen.h"

#include "Corvane/VeltGUI/Layout.h"
#include "Platform/Core/Debug.h"

#include <cstring>
#include <map>
#include <regex>
#include <utility>

using platform::Bitmap;
using platform::Color;
using platform::Point;
using platform::Rect;

namespace {

template <typename... Values>
std::string Print(std::u16string_view format, Values... values) {
    return platform::ToUtf8(platform::Format(format, values...));
}

std::string Print(const Rect& area) {
    return Print(u"%d,%d,%d,%d", area.x, area.y, area.width, area.height);
}

std::string Print(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

// A failure names what it shows: "AhuAirflow#2 keyed at g_rcAhu.airflow" for "276@0,140 key 351,444,100,70".

/// The enumerator's name as the compiler spells it in the name of this function.
template <PictureId id>
std::string_view EnumeratorName() {
    const std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view kScope = "PictureId::";
    const std::size_t start = function.find(kScope, function.find('[')) + kScope.size();
    return function.substr(start, function.find_first_of(";]", start) - start);
}

const std::map<int, std::string_view>& PictureNames() {
    static const auto names = []<std::size_t... index>(std::index_sequence<index...>) {
        return std::map<int, std::string_view>{
            {kSkinPictures[index].ResourceId(), EnumeratorName<kSkinPictures[index].id>()}...};
    }
    (std::make_index_sequence<kSkinPictures.size()>{});
    return names;
}

/// By the first of the names that a rectangle has.
class RectNames {
public:
    RectNames() {
        using namespace layout;
#define NAME(rect) Add(#rect, rect)
        NAME(g_rcAutoHideButton), NAME(g_rcSysCtrlHoldArea), NAME(g_rcAhuBarTouchArea),
            NAME(g_rcAudioBarTouchArea), NAME(g_rcCloseButton), NAME(g_rcBarHideButton),
            NAME(g_rcBarPositionButton), NAME(g_rcFwPopup), NAME(g_rcFwUpdateNowButton),
            NAME(g_rcFwOfferYesButton), NAME(g_rcFwOfferNoButton);
        NAME(g_rcAhu.outsideCells), NAME(g_rcAhu.outsideUnit), NAME(g_rcAhu.decimalCells);
        for (const auto& [name, seat] : {std::pair{"g_rcAhu.driver", g_rcAhu.driver},
                                         {"g_rcAhu.passenger", g_rcAhu.passenger},
                                         {"g_rcAhuSmall.driver", g_rcAhuSmall.driver},
                                         {"g_rcAhuSmall.passenger", g_rcAhuSmall.passenger}}) {
            Add(std::string(name) + ".cells", seat.cells);
            Add(std::string(name) + ".highLow", seat.highLow);
            Add(std::string(name) + ".panel", seat.panel);
            Add(std::string(name) + ".unit", seat.unit);
        }
        NAME(g_rcAhu.fanLeft), NAME(g_rcAhu.fanRight), NAME(g_rcAhu.airflow), NAME(g_rcAhu.airConditioner),
            NAME(g_rcAhu.autoMode), NAME(g_rcAhu.dual), NAME(g_rcAhu.airCleaning);
        NAME(g_rcAhuSmall.fan), NAME(g_rcAhuSmall.airConditioner), NAME(g_rcAhuSmall.intake),
            NAME(g_rcAhuSmall.autoMode), NAME(g_rcAhuSmall.dual), NAME(g_rcAhuSmall.airflow);
        NAME(kSourceTitle), NAME(kPanel), NAME(kTallPanel), NAME(kSoftKeyBar), NAME(kTwoSoftKeys),
            NAME(kThreeSoftKeys), NAME(kFourSoftKeys), NAME(kFiveSoftKeys), NAME(kClockPanel),
            NAME(kAudioOffTitle), NAME(kBigClockCells), NAME(kBigClockAmPm), NAME(kDateLine),
            NAME(kCornerClockCells), NAME(kCornerClockAmPm), NAME(kDiscIcon), NAME(kBluetoothIcon),
            NAME(kUsbIcon), NAME(kAuxIcon), NAME(kMuteIcon), NAME(kLockIcon), NAME(kVoiceRecognitionIcon),
            NAME(kStatusCaption), NAME(kVolumeFrame), NAME(kVolumeBar), NAME(kVolumeMinMax),
            NAME(kVolumeDigits), NAME(kBandButtons), NAME(kBandLabels), NAME(kMenuButtons),
            NAME(kSourceLabelUsb), NAME(kScanIcon), NAME(kStereoIcon), NAME(kFrequency), NAME(kPresetNumber),
            NAME(kStationName), NAME(kPresetsLeft), NAME(kPresetsRight), NAME(kPresetRowsLeft),
            NAME(kPresetRowsRight), NAME(kPresetTextsLeft), NAME(kPresetTextsRight), NAME(kFolderIcon),
            NAME(kFolderLine), NAME(kArtistIcon), NAME(kArtistLine), NAME(kTitleLine), NAME(kTrackCounter),
            NAME(kTrackCounterCells), NAME(kPlayStateIcon), NAME(kPlayModeIcon), NAME(kPlayTimeCells),
            NAME(kProgressBar), NAME(kProgressText), NAME(kCoverFrame), NAME(kAlbumArt), NAME(kBtAudioHint),
            NAME(kSourcePicture), NAME(kSpinner), NAME(kSourceMessage), NAME(kInfoTitleBar), NAME(kInfoIcons),
            NAME(kInfoTexts);
        NAME(kBarSourceIcon), NAME(kBarTextField), NAME(kBarFrequency), NAME(kBarPreset), NAME(kBarTrack),
            NAME(kBarMediaTitle), NAME(kBarMediaNumber), NAME(kBarRightText), NAME(kBarMessage),
            NAME(kBarVolumeLine), NAME(kBarBluetoothIcon), NAME(kBarPhoneIcon);
        NAME(kPageTitle), NAME(kPageCounter), NAME(kListTitleIcon), NAME(kListTitle), NAME(kScrollTrack),
            NAME(kScrollThumb), NAME(kHighlightBars), NAME(kRowIcons), NAME(kListRowTexts), NAME(kCheckBoxes),
            NAME(kValueBoxes), NAME(kWideValueBoxes);
        NAME(kPopupIcon), NAME(kPopupLines), NAME(kSingleButton), NAME(kTwoButtonRow), NAME(kTwoButtons),
            NAME(kThreeButtonRow), NAME(kThreeButtons), NAME(kCallerLines), NAME(kMicVolumeHint),
            NAME(kKeypad), NAME(kKeypadCells), NAME(kNumberTypeIcons), NAME(kContactLabels),
            NAME(kContactNumbers), NAME(kContactCallButtons), NAME(kStarIcons), NAME(kDownloadPicture),
            NAME(kDownloadLines), NAME(kDownloadDots), NAME(kDownloadDotRow);
        NAME(kPagePicture), NAME(kDescriptionLines), NAME(kTwoChoices), NAME(kTwoChoiceDots),
            NAME(kFourChoices), NAME(kFourChoiceDots), NAME(kBrightnessSlider), NAME(kBrightnessKnobs),
            NAME(kToneRows), NAME(kToneLabels), NAME(kToneSliders), NAME(kToneKnobsAtZero), NAME(kToneValues),
            NAME(kBalanceFaderButtons), NAME(kBalanceFaderPad), NAME(kCrossHairSquare), NAME(kCrossHairMark),
            NAME(kFaderText), NAME(kBalanceText), NAME(kEqButtons), NAME(kEqDots), NAME(kVolumeSlider),
            NAME(kVrVolumeBar), NAME(kVrVolumeValue);
        NAME(kFullCanvas), NAME(kBarCanvas);
#undef NAME
    }

    /// Empty for a rectangle of no name.
    std::string Of(const Rect& rect) const {
        const auto found = m_names.find({rect.x, rect.y, rect.width, rect.height});
        return found == m_names.end() ? std::string{} : found->second;
    }

private:
    void Add(const std::string& name, const Rect& rect) {
        m_names.try_emplace({rect.x, rect.y, rect.width, rect.height}, name);
    }
    template <typename Part, std::size_t Count>
    void Add(const std::string& name, const std::array<Part, Count>& parts) {
        for (std::size_t i = 0; i < Count; ++i)
            Add(name + '[' + std::to_string(i) + ']', parts[i]);
    }

    std::map<std::array<int, 4>, std::string> m_names;
};

std::string PictureName(int id, Point origin) {
    const auto name = PictureNames().find(id);
    if (id == 0)
        return "buffer";
    if (name == PictureNames().end())
        return Print(u"%d@%d,%d", id, origin.x, origin.y);
    const SkinPicture& picture = GetSkinPicture(static_cast<PictureId>(id));
    for (int frame = 0; frame < picture.frames; ++frame)
        if (picture.Frame(frame).TopLeft() == origin)
            return std::string(name->second) + (picture.frames > 1 ? '#' + std::to_string(frame) : "");
    return std::string(name->second) + Print(u"@%d,%d", origin.x, origin.y);
}

/// A line of the paint, or a part of one, with the names of the pictures and rectangles that it holds.
std::string Named(const std::string& text) {
    static const RectNames rects;
    static const std::regex blit{R"((\d+)@(-?\d+),(-?\d+)( (copy|key))?)"};
    static const std::regex rect{R"((-?\d+),(-?\d+),(\d+),(\d+))"};
    const auto replace = [](const std::string& from, const std::regex& pattern, auto name) {
        std::string to;
        auto rest = from.cbegin();
        for (std::sregex_iterator match{from.begin(), from.end(), pattern}, end; match != end; ++match) {
            to.append(rest, (*match)[0].first);
            to += name(*match);
            rest = (*match)[0].second;
        }
        return to.append(rest, from.cend());
    };
    const std::string pictures = replace(text, blit, [](const std::smatch& match) {
        const std::string name = PictureName(std::stoi(match[1]), {std::stoi(match[2]), std::stoi(match[3])});
        return name + (match[5] == "key" ? " keyed at" : match[5] == "copy" ? " at" : "");
    });
    return replace(pictures, rect, [&](const std::smatch& match) {
        const std::string name =
            rects.Of({std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])});
        return name.empty() ? match.str() : name;
    });
}

/// 0 for a buffer.
int IdOf(const Bitmap& bitmap) {
    static const auto ids = [] {
        std::map<const std::uint8_t*, int> byPixels;
        for (const platform::Resource& resource : BlankSkin())
            byPixels[Bitmap::FromBmp(resource.bytes)->topRow] = resource.id;
        return byPixels;
    }();
    const auto found = ids.find(bitmap.topRow);
    return found == ids.end() ? 0 : found->second;
}

class Recorder : public platform::DrawContext {
public:
    using DrawContext::DrawContext;

    void Line(Point from, Point to, int width, Color color) override {
        Note(Print(u"line %d,%d to %d,%d %d ", from.x, from.y, to.x, to.y, width) + Print(color),
             {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1});
    }

    void Copy(const Rect& destination, const Bitmap& source, Point origin) override {
        NoteBlit("copy", destination, source, origin);
        // Only the album art has pixels worth looking at.
        if (source.size == platform::Size{100, 100})
            DrawContext::Copy(destination, source, origin);
    }

    void CopyKeyed(const Rect& destination, const Bitmap& source, Point origin, Color key) override {
        EXPECT_EQ(Print(key), "72FF00");
        NoteBlit("key", destination, source, origin);
    }

    void Text(Point anchor, const Rect& clip, std::u16string_view text) override {
        const platform::TextStyle& style = GetTextStyle();
        const bool left = style.align == platform::TextAlign::Left;
        const bool right = style.align == platform::TextAlign::Right;
        EXPECT_EQ(anchor.x, clip.x + (left ? 0 : right ? clip.width : clip.width / 2));
        std::string line = Print(u"'%s' %d ", text, style.font.height) + Print(style.color) +
                           (left    ? " left "
                            : right ? " right "
                                    : " centre ") +
                           Print(clip);
        if (anchor.y != clip.y)
            line += Print(u" down %d", anchor.y - clip.y);
        if (style.font.weight == 700)
            line += " bold";
        Note(line, clip);
        DrawContext::Text(anchor, clip, text);
    }

    std::vector<Stroke> strokes;

private:
    void NoteBlit(const char* kind, const Rect& destination, const Bitmap& source, Point origin) {
        const int id = IdOf(source);
        Note(Print(u"%d@%d,%d ", id, origin.x, origin.y) + kind + " " + Print(destination), destination);
        // The artist icon is a pixel narrower than its place.
        const Rect taken{origin.x, origin.y, destination.width - (id == 299), destination.height};
        EXPECT_TRUE(source.Bounds().Contains(taken)) << Named(strokes.back().text);
    }

    void Note(const std::string& text, const Rect& area) {
        EXPECT_TRUE(Target().Bounds().Contains(area)) << Named(text);
        strokes.push_back({text, area});
    }
};

template <typename Page>
Page& Fill(Page& page, const std::vector<std::u16string>& lines) {
    page.m_nLineCount = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.m_szLines.at(i).Set(lines[i]);
    return page;
}

} // namespace

std::vector<std::uint8_t> BlankBmp(platform::Size size) {
    constexpr int kHeaderSize = 54;
    std::vector<std::uint8_t> file(kHeaderSize + (size.width + 1) / 2 * 4 * size.height);
    const auto put = [&](int offset, std::uint32_t value) { std::memcpy(&file[offset], &value, 4); };
    put(0, 'B' | 'M' << 8);
    put(2, file.size());
    put(10, kHeaderSize);
    put(14, 40);
    put(18, size.width);
    put(22, size.height);
    put(26, 1 | 16 << 16);
    return file;
}

const std::vector<platform::Resource>& BlankSkin() {
    static std::vector<std::vector<std::uint8_t>> files;
    static const auto skin = [] {
        std::vector<platform::Resource> table;
        table.reserve(kSkinPictures.size());
        for (const SkinPicture& picture : kSkinPictures)
            table.push_back({picture.ResourceId(), files.emplace_back(BlankBmp(picture.size))});
        return table;
    }();
    return skin;
}

Screen::Screen() {
    platform::SetResources(BlankSkin());
    pages.Clear();
    pages.FillDefaults();
}

bool Screen::Init() {
    return background.Create(800, 528, platform::kBlack) &&
           draw.Init(this, &m_canvasBuffer, &background, nullptr, nullptr, &store, &pages);
}

ReadyScreen::ReadyScreen() {
    DEBUGCHK(Init());
}

void Screen::Show(int mode) {
    audio.audioDisplayMode = mode;
    if (mode == 39 || mode == 40)
        draw.SetSetupScreen();
    else
        draw.SetAudioScreen();
}

void Screen::ShowSetup(int category, int item, int subItem, int rawByte) {
    Show(39);
    audio.setupCategory = category;
    audio.setupItem = item;
    audio.setupSubItem = subItem;
    audio.setupRawByte = rawByte;
}

CLumo422StringData& Screen::Fill422(int page, const std::vector<std::u16string>& lines) {
    return Fill(pages.Get422Page(page), lines);
}

CLumoCANStringData& Screen::FillCan(int page, const std::vector<std::u16string>& lines) {
    return Fill(pages.GetCanPage(page), lines);
}

std::vector<Stroke> Screen::Paint() {
    Recorder recorder{canvas};
    EXPECT_TRUE(draw.Attach(recorder, 800, 528, 48));
    EXPECT_TRUE(draw.Draw(recorder));
    return recorder.strokes;
}

std::vector<std::string> Screen::PaintedLines() {
    std::vector<std::string> lines;
    for (const Stroke& stroke : Paint())
        lines.push_back(stroke.text);
    return lines;
}

void ExpectPainted(Screen& screen, const std::vector<std::string>& shown,
                   const std::vector<std::string>& absent) {
    const std::vector<std::string> lines = screen.PaintedLines();
    const auto find = [&](auto from, const std::string& fragment) {
        return std::find_if(from, lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    };
    std::string paint;
    for (const std::string& line : lines)
        paint += "\n    " + Named(line);

    auto next = lines.begin();
    for (const std::string& fragment : shown) {
        next = find(next, fragment);
        ASSERT_TRUE(next != lines.end()) << "missing or out of order: " << Named(fragment) << paint;
        ++next;
    }
    for (const std::string& fragment : absent)
        EXPECT_TRUE(find(lines.begin(), fragment) == lines.end()) << "painted: " << Named(fragment) << paint;
}

void ExpectCases(const Change& common, const std::vector<ScreenCase>& cases) {
    for (const ScreenCase& row : cases) {
        SCOPED_TRACE(row.name);
        ReadyScreen screen;
        common(screen);
        row.arrange(screen);
        ExpectPainted(screen, row.shown, row.absent);
    }
}

void ExpectCases(const std::vector<ScreenCase>& cases) {
    ExpectCases([](Screen&) {}, cases);
}
