// The climate bar and the audio bar.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

constexpr const ClimateBar& kBar = g_rcAhuSmall;
constexpr double kCarSize = 32;
constexpr double kSnowflakeSize = 26;
constexpr double kLinkIconSize = 21;

void DrawBarButton(Canvas& canvas, const Rect& touchArea, const Icon& icon) {
    DrawFace(canvas, Inset(touchArea, 4, 5), State::Normal);
    canvas.Draw(icon, touchArea, 24, kInk);
}

void DrawGauge(Canvas& canvas, int level) {
    canvas.Draw(icon::kFan, Columns(kBar.fan, 1, 28), 26, level > 0 ? kActive : kUnlit);
    for (int bar = 0; bar < fan_level::kTop; ++bar) {
        const int height = 8 + bar * 5 / 2;
        canvas.Fill({kBar.fan.x + 34 + bar * 8, kBar.fan.Bottom() - 4 - height, 5, height},
                    bar < level ? kActive : kUnlit, 1);
    }
}

void DrawSeatCaption(Canvas& canvas, const SetTemperature& seat, std::string_view caption) {
    const Rect digits = Around(seat.cells);
    canvas.Text(caption, {seat.panel.x, digits.y + 3, digits.x - seat.panel.x - 4, digits.height},
                {12, false}, kSoftInk, Align::Right);
    canvas.Text("°C", Columns(digits, digits.width + 1, 20), {17, false}, kSoftInk);
}

void DrawClimateBar(Canvas& canvas) {
    DrawBarButton(canvas, g_rcBarHideButton, icon::kClose);
    DrawSeatCaption(canvas, kBar.driver, "Driver");
    DrawSeatCaption(canvas, kBar.passenger, "Passenger");
    for (const int x : {kBar.fan.x - 5, kBar.passenger.panel.x - 5})
        canvas.Fill(Inset(Columns(kBarCanvas, x, 1), 0, 9), kHairline);
    DrawGauge(canvas, 0);
    canvas.Draw(icon::kSnowflake, kBar.airConditioner, kSnowflakeSize, kUnlit);
    canvas.Draw(icon::kCar, kBar.intake, kCarSize, kUnlit);
    canvas.Text("AUTO", kBar.autoMode, kLabelType, kUnlit);
    canvas.Text("DUAL", kBar.dual, kLabelType, kUnlit);
    DrawAirflow(canvas, kBar.airflow, airflow::Face);
}

void AddClimateBar(Skin& skin) {
    skin.Add(Id::AhuBarBackground, kBarCanvas, On(kSurface), DrawClimateBar);
    skin.AddFrames(Id::AhuBarFanSpeed, kBar.fan, On(kSurface), DrawGauge);
    skin.AddFrames(Id::AhuBarAirflow, kBar.airflow, On(kSurface), [](Canvas& canvas, int frame) {
        DrawAirflow(canvas, kBar.airflow, airflow::Frame(frame));
    });
    for (const auto& [frame, air] :
         ByFrame<Icon>{{intake::FreshAir, icon::kFreshAir}, {intake::Recirculation, icon::kRecirculation}})
        skin.Add(Id::AhuBarIntake, frame, kBar.intake, On(kSurface), [&, &air = air](Canvas& canvas) {
            canvas.Draw(icon::kCar, kBar.intake, kCarSize, kSoftInk);
            canvas.Draw(air, kBar.intake, kCarSize, kActive);
        });
    AddIcon(skin, Id::AhuBarAirConditioner, On(kSurface), kSnowflakeSize, kActive, icon::kSnowflake);
    AddWords(skin, Id::AhuBarAutoDual, On(kSurface), kLabelType, kActive, Align::Centre,
             {{auto_dual::Auto, "AUTO"}, {auto_dual::Dual, "DUAL"}});
    AddDigits(skin, Id::AhuBarTempDigits, On(kSurface), {14, '.'});
    skin.AddFrames(Id::AhuBarHighLow, kBar.driver.highLow, On(kSurface), [](Canvas& canvas, int frame) {
        // In capitals, as on the full screen: the dot of an i and the stems of h and g would leave the frame.
        const bool high = frame == high_low::High;
        canvas.Text(high ? "HIGH" : "LOW", Rows(kBar.driver.highLow, 0, 20), {22, false},
                    high ? kRed : kActive);
    });
    skin.Add(Id::AhuBarDriverTempPanel, kBar.driver.panel, On(kSurface), [](Canvas&) {});
    skin.Add(Id::AhuBarPassengerTempPanel, kBar.passenger.panel, On(kSurface), [](Canvas&) {});
}

void DrawAudioBar(Canvas& canvas) {
    DrawBarButton(canvas, g_rcBarHideButton, icon::kClose);
    canvas.Fill(Inset(kBarTextField, 2, 5), kBlue, kControlRadius);
    canvas.Draw(icon::kBluetooth, kBarBluetoothIcon, kLinkIconSize, kUnlit);
    canvas.Draw(icon::kHandset, kBarPhoneIcon, kLinkIconSize, kUnlit);
}

void AddAudioBar(Skin& skin) {
    skin.Add(Id::AudioBarBackground, kBarCanvas, On(kSurface), DrawAudioBar);
    skin.Add(Id::AudioBarTextField, kBarTextField, On(kSurface), DrawAudioBar);
    AddSourceNames(skin, Id::AudioBarSourceIcons,
                   {{22},
                    Align::Centre,
                    source_name::BarPhone,
                    source_name::BarSetup,
                    "BT AUDIO",
                    "MY MUSIC",
                    kSurface});
    AddIcons(skin, Id::AudioBarBtIcons, On(kSurface), kLinkIconSize, kActive,
             {{bar_link_icon::Bluetooth, icon::kBluetooth}, {bar_link_icon::Phone, icon::kHandset}});
}

} // namespace

void AddBars(Skin& skin) {
    AddClimateBar(skin);
    AddAudioBar(skin);
    // A frame is wider than the button; the rest is never shown.
    const Rect frame = Rect::At(g_rcBarPositionButton.TopLeft(), FrameOf(Id::BarPositionButton).GetSize());
    for (const auto& [position, arrow] :
         ByFrame<Icon>{{bar_position::Down, icon::kDown}, {bar_position::Up, icon::kUp}})
        skin.Add(Id::BarPositionButton, position, frame, On(kSurface), [&, &arrow = arrow](Canvas& canvas) {
            DrawBarButton(canvas, g_rcBarPositionButton, arrow);
        });
}

} // namespace skin
