// A renderer with a blank skin, whose drawing is taken down as lines of text:
//
//     438@0,111 copy 176,94,143,37          picture 438, from its point (0, 111), into that rectangle
//     441@0,0 key 340,140,31,23             the same, leaving out the key colour
//     'P3' 26 FF9C00 centre 360,324,77,26   a text with its height, colour, alignment and rectangle
//
// A failure prints the lines with names: "SourceTitle#3 at kSourceTitle" for the first.
#pragma once

#include "Corvane/VeltGUI/DrawMain.h"
#include "Platform/Graphics/Resources.h"

#include <functional>
#include <gmock/gmock.h>

/// A black picture of 16 bits.
std::vector<std::uint8_t> BlankBmp(platform::Size size);

/// A blank picture for every id.
const std::vector<platform::Resource>& BlankSkin();

struct Stroke {
    std::string text;
    platform::Rect area;

    bool operator==(const Stroke&) const = default;
};

class Screen : public platform::Invalidatable {
public:
    Screen();
    virtual ~Screen() = default;

    bool Init();

    /// Selects a mode with the screen class that goes with it.
    void Show(int mode);
    void ShowSetup(int category, int item, int subItem = 0, int rawByte = 0);

    CLumo422StringData& Fill422(int page, const std::vector<std::u16string>& lines);
    CLumoCANStringData& FillCan(int page, const std::vector<std::u16string>& lines);

    /// Fails the test when a copy reaches outside its picture, or anything outside the canvas.
    std::vector<Stroke> Paint();
    std::vector<std::string> PaintedLines();

    void InvalidateRect(const platform::Rect& area) override { invalid.push_back(area); }

    CVehicleStateStore store;
    CTextPageStore pages;
    CDrawingMemoryBuffer background;
    platform::Surface canvas{{800, 528}};
    CDrawMain draw;
    std::vector<platform::Rect> invalid;

    AudioNormalInfo& audio = *store.GetAudioNormalInfo();
    AudioStatusInfo& status = *store.GetAudioStatusInfo();
    AudioRadioInfo& radio = *store.GetAudioRadioInfo();
    AudioBTInfo& call = *store.GetAudioBTInfo();
    AudioMediaPlayInfo& disc = *store.GetAudioMediaPlayInfo();
    AudioUSBPlayInfo& usb = *store.GetAudioUSBPlayInfo();
    AudioIPODPlayInfo& ipod = *store.GetAudioIPODPlayInfo();
    AudioMyMusicPlayInfo& music = *store.GetAudioMyMusicPlayInfo();
    AudioClockSettingInfo& clock = *store.GetAudioClockSettingInfo();
    AHUStatusInfo& climate = *store.GetAHUStatusInfo();
    AHUSetTempInfo& setTemp = *store.GetAHUSetTempInfo();

private:
    CDrawingMemoryBuffer m_canvasBuffer;
};

/// The test stops unless Init succeeds.
struct ReadyScreen : Screen {
    ReadyScreen();
};

using Change = std::function<void(Screen&)>;

/// Each fragment of `shown` is within a line of the paint, in this order; none of `absent` is in any.
void ExpectPainted(Screen& screen, const std::vector<std::string>& shown,
                   const std::vector<std::string>& absent = {});

struct ScreenCase {
    const char* name;
    Change arrange;
    std::vector<std::string> shown;
    std::vector<std::string> absent{};
};

/// Each case on a new screen, after `common`.
void ExpectCases(const Change& common, const std::vector<ScreenCase>& cases);
void ExpectCases(const std::vector<ScreenCase>& cases);
