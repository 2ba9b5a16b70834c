// The three-row list and what its rows carry.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

/// Each kind comes in four colours. The lists use one of them on lit and unlit rows alike, so it stands on a
/// tile of the panel's colour, which shows only on the cursor.
void AddRowIcons(Skin& skin, Id id, std::initializer_list<std::pair<Icon, Color>> kinds) {
    const Rect box = FrameOf(id);
    for (const auto& kind : kinds)
        for (const Color color : {kLit, kSoftInk, kind.second, kUnlit})
            skin.Add(id, box, KeyedOn(kSurface), [&](Canvas& canvas) {
                canvas.FillSharp(box, kSurface, kChipRadius);
                canvas.Draw(kind.first, box, 19, color);
            });
}

/// Frames: on and off in the lit row, then on and off in another.
void AddSwitch(Skin& skin, Id id, double radius, const Icon& mark) {
    const Rect box = FrameOf(id);
    for (const bool lit : {true, false})
        for (const bool on : {true, false})
            skin.Add(id, box, KeyedOn(lit ? kLit : kSurface), [&](Canvas& canvas) {
                canvas.Box(Inset(box, 1, 1), kGround, lit ? kGround : on ? kActive : kUnlit, radius, 2);
                if (on)
                    canvas.Draw(mark, box, 18, lit ? kLit : kActive);
            });
}

/// Both frames are dark, since the value is white in the lit row too.
void AddValueBox(Skin& skin, Id id) {
    const Rect box = FrameOf(id);
    skin.Add(id, box, KeyedOn(kLit), [&](Canvas& canvas) { canvas.Fill(box, kGround, kChipRadius); });
    skin.Add(id, box, KeyedOn(kSurface),
             [&](Canvas& canvas) { canvas.Box(box, kGround, kUnlit, kChipRadius); });
}

} // namespace

void AddLists(Skin& skin) {
    skin.Add(Id::ListPagePanel, kPanel, On(kGround), [](Canvas& canvas) {
        DrawPanel(canvas, kPanel);
        for (const Rect& row : kHighlightBars)
            canvas.Fill(Inset(Rows(row, row.height - 1, 1), 6, 0), kControl);
    });
    skin.Add(Id::HighlightBar, kHighlightBars[0], On(kSurface), [](Canvas& canvas) {
        DrawFace(canvas, Columns(kHighlightBars[0], 0, kHighlightBars[0].width - 3), State::Lit);
    });
    // The thumb runs along the track's left edge.
    skin.Add(Id::ScrollTrack, kScrollTrack, On(kSurface),
             [](Canvas& canvas) { canvas.Fill(Columns(kScrollTrack, 0, kScrollThumb.width), kHairline); });
    skin.Add(Id::ScrollThumb, kScrollThumb, KeyedOn(kHairline),
             [](Canvas& canvas) { canvas.Fill(kScrollThumb, kInk); });

    AddIcons(skin, Id::ListTitleIcons, On(kSurface), 20, kLit, {icon::kFolder, icon::kList, icon::kDisc});
    AddRowIcons(skin, Id::ListIcons,
                {{icon::kPlay, kActive},
                 {icon::kNote, kInk},
                 {icon::kFolder, kInk},
                 {icon::kPerson, kInk},
                 {icon::kDisc, kInk},
                 {icon::kTag, kInk},
                 {icon::kList, kInk},
                 {icon::kPen, kInk},
                 {icon::kBook, kInk},
                 {icon::kBroadcast, kInk}});
    AddRowIcons(skin, Id::PhoneListIcons,
                {{icon::kCallOut, kGreen},
                 {icon::kCallIn, kActive},
                 {icon::kCallMissed, kRed},
                 {icon::kHandset, kInk},
                 {icon::kHome, kInk},
                 {icon::kMobile, kInk},
                 {icon::kOffice, kInk},
                 {icon::kStar, kActive}});
    AddSwitch(skin, Id::CheckBoxes, kChipRadius, icon::kCheck);
    AddSwitch(skin, Id::RadioButtons, 12, {"", "O 12 12 8"});
    AddValueBox(skin, Id::ValueBox);
    AddValueBox(skin, Id::WideValueBox);
}

} // namespace skin
