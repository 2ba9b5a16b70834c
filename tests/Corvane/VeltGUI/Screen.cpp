#include "Corvane/VeltGUI/Screen.h"

#include "Platform/Core/Debug.h"

#include <cstring>
#include <map>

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
        EXPECT_TRUE(source.Bounds().Contains(taken)) << strokes.back().text;
    }

    void Note(const std::string& text, const Rect& area) {
        EXPECT_TRUE(Target().Bounds().Contains(area)) << text;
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
        paint += "\n    " + line;

    auto next = lines.begin();
    for (const std::string& fragment : shown) {
        next = find(next, fragment);
        ASSERT_TRUE(next != lines.end()) << "missing or out of order: " << fragment << paint;
        ++next;
    }
    for (const std::string& fragment : absent)
        EXPECT_TRUE(find(lines.begin(), fragment) == lines.end()) << "painted: " << fragment << paint;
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
