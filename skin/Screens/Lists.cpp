// The three-row list and what its rows carry.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

struct RowIcon {
    Icon icon;
    Color color; ///< of the variant that the rows show
};

/// Each kind comes in four colours. The lists use one of them on lit and unlit rows alike, so it stands on a
/// tile of the panel's colour, which shows only on the cursor.
void AddRowIcons(Skin& skin, Id id, ByFrame<RowIcon> kinds) {
    const Rect box = FrameOf(id);
    for (const auto& [kind, icon] : kinds)
        for (const auto& [variant, color] : ByFrame<Color>{{row_icon::Highlight, kLit},
                                                           {row_icon::Soft, kSoftInk},
                                                           {row_icon::Shown, icon.color},
                                                           {row_icon::Unlit, kUnlit}})
            skin.Add(id, row_icon::Of(kind, variant), box, KeyedOn(kSurface),
                     [&, &color = color, &icon = icon](Canvas& canvas) {
                         canvas.FillSharp(box, kSurface, kChipRadius);
                         canvas.Draw(icon.icon, box, 19, color);
                     });
}

void AddSwitch(Skin& skin, Id id, double radius, const Icon& sign) {
    struct Look {
        bool lit; ///< in the lit row
        bool on;
    };
    const Rect box = FrameOf(id);
    for (const auto& [frame, look] : ByFrame<Look>{{mark::SetLit, {true, true}},
                                                   {mark::ClearLit, {true, false}},
                                                   {mark::Set, {false, true}},
                                                   {mark::Clear, {false, false}}})
        skin.Add(id, frame, box, KeyedOn(look.lit ? kLit : kSurface), [&, &look = look](Canvas& canvas) {
            canvas.Box(Inset(box, 1, 1), kGround, look.lit ? kGround : look.on ? kActive : kUnlit, radius, 2);
            if (look.on)
                canvas.Draw(sign, box, 18, look.lit ? kLit : kActive);
        });
}

/// Both frames are dark, since the value is white in the lit row too.
void AddValueBox(Skin& skin, Id id) {
    const Rect box = FrameOf(id);
    skin.Add(id, value_box::Lit, box, KeyedOn(kLit),
             [&](Canvas& canvas) { canvas.Fill(box, kGround, kChipRadius); });
    skin.Add(id, value_box::Unlit, box, KeyedOn(kSurface),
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

    AddIcons(skin, Id::ListTitleIcons, On(kSurface), 20, kLit,
             {{list_title::Folder, icon::kFolder},
              {list_title::List, icon::kList},
              {list_title::Disc, icon::kDisc}});
    AddRowIcons(skin, Id::ListIcons,
                {{list_kind::Play, {icon::kPlay, kActive}},
                 {list_kind::Note, {icon::kNote, kInk}},
                 {list_kind::Folder, {icon::kFolder, kInk}},
                 {list_kind::Person, {icon::kPerson, kInk}},
                 {list_kind::Disc, {icon::kDisc, kInk}},
                 {list_kind::Tag, {icon::kTag, kInk}},
                 {list_kind::List, {icon::kList, kInk}},
                 {list_kind::Pen, {icon::kPen, kInk}},
                 {list_kind::Book, {icon::kBook, kInk}},
                 {list_kind::Broadcast, {icon::kBroadcast, kInk}}});
    AddRowIcons(skin, Id::PhoneListIcons,
                {{phone_kind::Outgoing, {icon::kCallOut, kGreen}},
                 {phone_kind::Incoming, {icon::kCallIn, kActive}},
                 {phone_kind::Missed, {icon::kCallMissed, kRed}},
                 {phone_kind::Handset, {icon::kHandset, kInk}},
                 {phone_kind::Home, {icon::kHome, kInk}},
                 {phone_kind::Mobile, {icon::kMobile, kInk}},
                 {phone_kind::Office, {icon::kOffice, kInk}},
                 {phone_kind::Star, {icon::kStar, kActive}}});
    AddSwitch(skin, Id::CheckBoxes, kChipRadius, icon::kCheck);
    AddSwitch(skin, Id::RadioButtons, 12, {"", "O 12 12 8"});
    AddValueBox(skin, Id::ValueBox);
    AddValueBox(skin, Id::WideValueBox);
}

} // namespace skin
