#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Climate.h"
#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

// The background picture carries every indicator unlit, so only what is lit is drawn.

void CDrawMain::DrawAHU(CDC& dc) {
    DEBUGCHK(m_store);
    if (Mode() == AUDIO_MODE_OFF) {
        DrawAHUOutsideTempAudioOff(dc);
        DrawAHUDecimalValueAudioOff(dc);
    } else {
        DrawAHUOutsideTemp(dc);
        DrawAHUDecimalValue(dc);
    }

    if (climate::IsBlank(*m_store->GetAHUModeInfo())) {
        DrawAHUAirflowBlank(dc);
        DrawAHUDriverTempPanel(dc);
        DrawAHUPassengerTempPanel(dc);
        return;
    }

    DrawAHUAirflow(dc);
    if (Climate().climateOn == 1) {
        DrawAHUFanSpeed(dc);
        DrawAHUAirConditioner(dc);
        DrawAHUAuto(dc);
        DrawAHUDual(dc);
        DrawAHUAirCleaning(dc);
    }
    DrawAHUDriverTemp(dc);
    DrawAHUPassengerTemp(dc);
}

void CDrawMain::DrawAHUOutsideTemp(CDC& dc) {
    DEBUGCHK(m_store);
    const int degrees = m_store->GetAHUExternaltempInfo()->temperature;
    // The record starts with a value that no reading of the unit comes out as: until one has come, the
    // cells stay empty.
    const bool known = degrees != AHUExternaltempInfo{}.temperature;
    if (known && InRange(degrees, -99, 99))
        DrawDigits(dc, m_bmpOutsideTempDigits, g_rcAhu.outsideCells, Format(u"%3d", degrees));
    CopyFrame(dc, m_bmpOutsideTempUnit, g_rcAhu.outsideUnit);
}

void CDrawMain::DrawAHUOutsideTempAudioOff(CDC& dc) {
    DEBUGCHK(m_store);
    DrawAHUOutsideTemp(dc);
}

void CDrawMain::DrawAHUDecimalValue(CDC& dc) {
    DEBUGCHK(m_store);
    // The volume indicator takes this place while it is on show.
    if (Audio().displaySetting != 1)
        DrawAHUDecimalValueAudioOff(dc);
}

void CDrawMain::DrawAHUDecimalValueAudioOff(CDC& dc) {
    DEBUGCHK(m_store);
    const double volts = m_store->GetIlluminationInfo()->value;
    if ((volts >= 0.0 && volts <= 9.9) || (volts >= 10.0 && volts <= 99.9))
        DrawDigits(dc, m_bmpDecimalDigits, g_rcAhu.decimalCells, climate::TenthsText(volts));
}

void CDrawMain::DrawAHUAirflowBlank(CDC& dc) {
    CopyFrame(dc, m_bmpAhuAirflow, g_rcAhu.airflow, airflow::Blank);
}

void CDrawMain::DrawAHUAirflow(CDC& dc) {
    DEBUGCHK(m_store);
    KeyFrame(dc, m_bmpAhuAirflow, g_rcAhu.airflow, climate::AirflowFrame(Climate().airflowMode));
}

void CDrawMain::DrawAHUDriverTempPanel(CDC& dc) {
    CopyFrame(dc, m_bmpAhuDriverTempPanel, g_rcAhu.driver.panel);
}

void CDrawMain::DrawAHUPassengerTempPanel(CDC& dc) {
    CopyFrame(dc, m_bmpAhuPassengerTempPanel, g_rcAhu.passenger.panel);
}

void CDrawMain::DrawAHUDriverTemp(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().climateOn == 0)
        DrawAHUDriverTempPanel(dc);
    else
        DrawAHUSetTemp(dc, m_store->GetAHUSetTempInfo()->driverTemp, g_rcAhu.driver, m_bmpAhuDriverHighLow);
}

void CDrawMain::DrawAHUPassengerTemp(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().climateOn == 0)
        DrawAHUPassengerTempPanel(dc);
    else
        DrawAHUSetTemp(dc, m_store->GetAHUSetTempInfo()->passengerTemp, g_rcAhu.passenger,
                       m_bmpAhuPassengerHighLow);
}

void CDrawMain::DrawAHUFanSpeed(CDC& dc) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpAhuFanLeft, g_rcAhu.fanLeft, Climate().fanLevel);
    CopyFrame(dc, m_bmpAhuFanRight, g_rcAhu.fanRight, Climate().fanLevel);
}

void CDrawMain::DrawAHUAirConditioner(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().airConditioner == 1)
        CopyFrame(dc, m_bmpAhuAirConditioner, g_rcAhu.airConditioner);
}

void CDrawMain::DrawAHUAuto(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().autoMode == 1)
        CopyFrame(dc, m_bmpAhuAutoDual, g_rcAhu.autoMode, auto_dual::Auto);
}

void CDrawMain::DrawAHUDual(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().dual == 1)
        CopyFrame(dc, m_bmpAhuAutoDual, g_rcAhu.dual, auto_dual::Dual);
}

void CDrawMain::DrawAHUAirCleaning(CDC& dc) {
    DEBUGCHK(m_store);
    using namespace air_cleaning;
    // The unit counts its states as the picture counts its frames.
    const int state = Climate().airCleaning;
    CopyFrame(dc, m_bmpAhuAirCleaning, g_rcAhu.airCleaning, InRange(state, Clean, Ion) ? state : Blank);
}

void CDrawMain::DrawAHUSetTemp(CDC& dc, double degrees, const layout::SetTemperature& side,
                               const CSkinBitmap& highLow) {
    const climate::Reading reading = climate::ReadingOf(degrees, m_store->GetAHUSetTempInfo()->flag);
    if (reading == climate::Number) {
        DrawDigits(dc, m_bmpAhuTempDigits, side.cells, climate::TenthsText(degrees));
        KeyFrame(dc, m_bmpAhuTempUnit, side.unit);
    } else if (reading != climate::Nothing) {
        CopyFrame(dc, highLow, side.highLow, reading);
    }
}
