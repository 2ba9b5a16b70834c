// The climate panel along the foot of the full screen.
#include "Screens/Screens.h"

namespace skin {
namespace {

constexpr Rect kDock{0, g_rcAhu.fanLeft.y, layout::kFullCanvas.width,
                     layout::kFullCanvas.height - g_rcAhu.fanLeft.y};

/// Slats that grow outwards from the middle of the screen, lit from the lowest up.
void DrawWing(Canvas& canvas, const Rect& box, int level) {
    constexpr int kPitch = 10;
    constexpr int kThickness = 6;
    const bool left = box == g_rcAhu.fanLeft;
    const auto outwards = [&](int distance) { return left ? box.Right() - distance : box.x + distance; };
    for (int slat = 0; slat < fan_level::kTop; ++slat) {
        const int foot = box.Bottom() - 13 - slat * kPitch;
        const int head = foot - kThickness;
        const int tip = 34 + slat * 8;
        canvas.Polygon(
            {{outwards(4), foot}, {outwards(tip), foot}, {outwards(tip + 5), head}, {outwards(4), head}},
            slat < level ? kActive : kHairline);
    }
    canvas.Draw(icon::kFan, {outwards(80) - 12, box.Bottom() - 36, 24, 24}, 24, level > 0 ? kActive : kUnlit);
}

/// An indicator with no label is the air cleaning while it is off: it shows moving air, unlit.
void DrawIndicator(Canvas& canvas, const Rect& box, std::string_view label, bool on) {
    canvas.Box(box, on ? kActive : kSurface, on ? kActive : kHairline, kChipRadius);
    if (label.empty())
        canvas.Draw(icon::kAirCleaning, box, 21, kUnlit);
    else
        canvas.Text(label, box, kCaptionType, on ? kGround : kUnlit);
}

void AddIndicator(Skin& skin, Id id, int frame, const Rect& box, std::string_view label) {
    skin.Add(id, frame, box, On(kSurface),
             [&](Canvas& canvas) { DrawIndicator(canvas, box, label, !label.empty()); });
}

void DrawSeatCaption(Canvas& canvas, const layout::SetTemperature& seat, std::string_view caption) {
    // From cold to warm, as on the knob that sets it.
    const Rect scale{seat.cells[0].x, seat.panel.y - 16, seat.unit.Right() - seat.cells[0].x, 3};
    const int half = scale.width / 2 - 2;
    canvas.Fill(Columns(scale, 0, half), kBlue, 1);
    canvas.Fill(Columns(scale, scale.width - half, half), kRed, 1);
    canvas.Text(caption, {scale.x, seat.panel.Bottom() - 22, scale.width, 22}, kLabelType, kSoftInk);
}

void AddSeat(Skin& skin, const layout::SetTemperature& seat, Id highLow, Id emptyPanel) {
    const Rect word = Columns(seat.highLow, 16, seat.highLow.width - 16);
    skin.AddFrames(highLow, seat.highLow, On(kSurface), [&](Canvas& canvas, int frame) {
        const bool high = frame == high_low::High;
        canvas.Text(high ? "HIGH" : "LOW", word, {33, false}, high ? kRed : kActive);
    });
    skin.Add(emptyPanel, seat.panel, On(kSurface), [](Canvas&) {});
}

} // namespace

void DrawAirflow(Canvas& canvas, const Rect& box, airflow::Frame flow) {
    if (flow == airflow::Blank)
        return;
    if (flow == airflow::Defrost) {
        canvas.Draw(icon::kDefrost, box, box.height * 0.72, kLit);
        return;
    }
    if (flow == airflow::DefrostAuto) {
        const int split = box.height * 7 / 10;
        canvas.Draw(icon::kDefrost, Rows(box, 2, split), split * 0.9, kLit);
        canvas.Text("AUTO", Rows(box, split - 1, box.height - split),
                    box.height > layout::kBarCanvas.height ? kLabelType : kSmallType, kInk);
        return;
    }
    const double size = box.height * 0.88;
    const Rect grid = box.Translated(box.width / 20, 0);
    canvas.Draw(icon::kSeat, grid, size, kSoftInk);
    canvas.Draw(icon::kOccupant, grid, size, kInk);
    if (flow == airflow::Face || flow == airflow::FaceAndFeet)
        canvas.Draw(icon::kAirToFace, grid, size, kActive);
    if (flow != airflow::Face)
        canvas.Draw(icon::kAirToFeet, grid, size, kActive);
    if (flow == airflow::DefrostAndFeet)
        canvas.Draw(icon::kDefrost, box.Translated(-box.width / 7, -box.height / 4), size * 0.48, kLit);
}

void DrawUnlitClimate(Canvas& canvas) {
    // The caption and the unit end short of the firmware popups' left edge, which stands over them.
    const Rect outside{g_rcAhu.outsideCells[0].x, g_rcAhu.outsideUnit.y - 23, 59, 18};
    canvas.Text("Outside", outside, kCaptionType, kSoftInk, Align::Right);
    const Rect tenths = g_rcAhu.decimalCells.back();
    canvas.Text("V", {tenths.Right() + 3, tenths.y + 2, 13, tenths.height}, {17, false}, kSoftInk);

    canvas.Fill(kDock, kSurface);
    canvas.Fill(Rows(kDock, -1, 1), kHairline);
    DrawSeatCaption(canvas, g_rcAhu.driver, "Driver");
    DrawSeatCaption(canvas, g_rcAhu.passenger, "Passenger");
    DrawWing(canvas, g_rcAhu.fanLeft, 0);
    DrawWing(canvas, g_rcAhu.fanRight, 0);
    DrawIndicator(canvas, g_rcAhu.dual, "DUAL", false);
    DrawIndicator(canvas, g_rcAhu.autoMode, "AUTO", false);
    DrawIndicator(canvas, g_rcAhu.airConditioner, "A/C", false);
    DrawIndicator(canvas, g_rcAhu.airCleaning, "", false);
}

void AddClimate(Skin& skin) {
    AddDigits(skin, Id::OutsideTempDigits, KeyedOn(kGround), {13, '-'});
    AddWord(skin, Id::OutsideTempUnit, On(kGround), {15, false}, kSoftInk, Align::Left, "°C");
    AddDigits(skin, Id::DecimalDigits, KeyedOn(kGround), {13, '.'});
    AddDigits(skin, Id::AhuTempDigits, KeyedOn(kSurface), {19, '.'});
    AddWord(skin, Id::AhuTempUnit, KeyedOn(kSurface), {24, false}, kSoftInk, Align::Left, "°C");
    AddSeat(skin, g_rcAhu.driver, Id::AhuDriverHighLow, Id::AhuDriverTempPanel);
    AddSeat(skin, g_rcAhu.passenger, Id::AhuPassengerHighLow, Id::AhuPassengerTempPanel);

    skin.AddFrames(Id::AhuFanLeft, g_rcAhu.fanLeft, On(kSurface),
                   [](Canvas& canvas, int level) { DrawWing(canvas, g_rcAhu.fanLeft, level); });
    skin.AddFrames(Id::AhuFanRight, g_rcAhu.fanRight, On(kSurface),
                   [](Canvas& canvas, int level) { DrawWing(canvas, g_rcAhu.fanRight, level); });
    // It holds no key, since its blank frame is also copied whole.
    skin.AddFrames(Id::AhuAirflow, g_rcAhu.airflow, On(kSurface), [](Canvas& canvas, int frame) {
        DrawAirflow(canvas, g_rcAhu.airflow, airflow::Frame(frame));
    });

    skin.Add(Id::AhuAirConditioner, g_rcAhu.airConditioner, On(kSurface),
             [](Canvas& canvas) { DrawIndicator(canvas, g_rcAhu.airConditioner, "A/C", true); });
    AddIndicator(skin, Id::AhuAutoDual, auto_dual::Auto, g_rcAhu.autoMode, "AUTO");
    AddIndicator(skin, Id::AhuAutoDual, auto_dual::Dual, g_rcAhu.dual, "DUAL");
    for (const auto& [frame, label] : ByFrame<std::string_view>{
             {air_cleaning::Blank, ""}, {air_cleaning::Clean, "CLEAN"}, {air_cleaning::Ion, "ION"}})
        AddIndicator(skin, Id::AhuAirCleaning, frame, g_rcAhu.airCleaning, label);
}

} // namespace skin
