// The workers of the climate unit's records and of the illumination.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/Globals.h"

#include <utility>

namespace {

void InvalidateWholeClimate() {
    g_drawMain.InvalidateAHUAirConditioner();
    g_drawMain.InvalidateAHUAirflow();
    g_drawMain.InvalidateAHUFanSpeed();
    g_drawMain.InvalidateAHUDual();
    g_drawMain.InvalidateAHUAuto();
    g_drawMain.InvalidateAHUDriverTemp();
    g_drawMain.InvalidateAHUPassengerTemp();
    g_drawMain.InvalidateAHUOutsideTemp();
    g_drawMain.InvalidateAHUOutsideTempAudioOff();
    g_drawMain.InvalidateAHUAirCleaning();
    g_drawMain.InvalidateAHUSmallAirflow();
    g_drawMain.InvalidateAHUSmallFanSpeed();
    g_drawMain.InvalidateAHUSmallAirConditioner();
    g_drawMain.InvalidateAHUSmallIntake();
    g_drawMain.InvalidateAHUSmallAuto();
    g_drawMain.InvalidateAHUSmallDual();
    g_drawMain.InvalidateAHUSmallDriverTemp();
    g_drawMain.InvalidateAHUSmallPassengerTemp();
}

} // namespace

void CCorvaneDlg::OnAHUSetTempInfo(const AHUSetTempInfo& now) {
    if (!AcceptsRecords())
        return;
    const AHUSetTempInfo before = std::exchange(*g_stateStore.GetAHUSetTempInfo(), now);
    if (before.driverTemp != now.driverTemp) {
        g_drawMain.InvalidateAHUDriverTemp();
        g_drawMain.InvalidateAHUSmallDriverTemp();
    }
    if (before.passengerTemp != now.passengerTemp) {
        g_drawMain.InvalidateAHUPassengerTemp();
        g_drawMain.InvalidateAHUSmallPassengerTemp();
    }
}

void CCorvaneDlg::OnAHUStatusInfo(const AHUStatusInfo& now) {
    if (!AcceptsRecords())
        return;
    const AHUStatusInfo before = std::exchange(*g_stateStore.GetAHUStatusInfo(), now);
    if (before.airConditioner != now.airConditioner) {
        g_drawMain.InvalidateAHUAirConditioner();
        g_drawMain.InvalidateAHUSmallAirConditioner();
    }
    if (before.airflowMode != now.airflowMode) {
        g_drawMain.InvalidateAHUAirflow();
        g_drawMain.InvalidateAHUSmallAirflow();
    }
    if (before.fanLevel != now.fanLevel) {
        g_drawMain.InvalidateAHUFanSpeed();
        g_drawMain.InvalidateAHUSmallFanSpeed();
    }
    if (before.dual != now.dual) {
        g_drawMain.InvalidateAHUDual();
        g_drawMain.InvalidateAHUSmallDual();
    }
    if (before.intakeMode != now.intakeMode)
        g_drawMain.InvalidateAHUSmallIntake();
    if (before.autoMode != now.autoMode) {
        g_drawMain.InvalidateAHUAuto();
        g_drawMain.InvalidateAHUSmallAuto();
    }
    if (before.airCleaning != now.airCleaning)
        g_drawMain.InvalidateAHUAirCleaning();
    if (before.climateOn != now.climateOn)
        InvalidateWholeClimate();
}

void CCorvaneDlg::OnAHUExternaltempInfo(const AHUExternaltempInfo& now) {
    if (!AcceptsRecords())
        return;
    const AHUExternaltempInfo before = std::exchange(*g_stateStore.GetAHUExternaltempInfo(), now);
    if (before.temperature != now.temperature) {
        g_drawMain.InvalidateAHUOutsideTemp();
        g_drawMain.InvalidateAHUOutsideTempAudioOff();
    }
}

void CCorvaneDlg::OnAHUModeInfo(const AHUModeInfo& now) {
    if (!AcceptsRecords())
        return;
    const AHUModeInfo before = std::exchange(*g_stateStore.GetAHUModeInfo(), now);
    if (before.mode != now.mode)
        InvalidateWholeClimate();
}

void CCorvaneDlg::OnAHUPopupRequest() {
    RaiseOverlay(OVERLAY_AHU_BAR);
}

// Not gated by the model: the map must dim at night whatever module is fitted.
void CCorvaneDlg::OnIlluminationInfo(const IlluminationInfo& now) {
    if (!g_tesmarLibrary.IsLoaded())
        return;
    const IlluminationInfo before = std::exchange(*g_stateStore.GetIlluminationInfo(), now);
    if (before.value != now.value) {
        g_drawMain.InvalidateAHUDecimalValue();
        g_drawMain.InvalidateAHUDecimalValueAudioOff();
    }
    if (before.illuminationOn != now.illuminationOn || before.brightnessLevel != now.brightnessLevel)
        PostNaviIllumination(now.illuminationOn);
}
