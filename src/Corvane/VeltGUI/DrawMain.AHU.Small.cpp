#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Climate.h"
#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"

using namespace painting;

// The bar as a whole leaves the check of the store to the painters of its elements.
void CDrawMain::DrawAHUSmall(CDC& dc) {
    if (climate::IsBlank(*m_store->GetAHUModeInfo())) {
        DrawAHUSmallAirflowBlank(dc);
        DrawAHUSmallDriverTempPanel(dc);
        DrawAHUSmallPassengerTempPanel(dc);
        return;
    }

    DrawAHUSmallAirflow(dc);
    DrawAHUSmallIntake(dc);
    if (Climate().climateOn == 1) {
        DrawAHUSmallFanSpeed(dc);
        DrawAHUSmallAirConditioner(dc);
        DrawAHUSmallAuto(dc);
        DrawAHUSmallDual(dc);
    }
    DrawAHUSmallDriverTemp(dc);
    DrawAHUSmallPassengerTemp(dc);
}

void CDrawMain::DrawAHUSmallAirflowBlank(CDC& dc) {
    CopyFrame(dc, m_bmpAhuBarAirflow, g_rcAhuSmall.airflow, airflow::Blank);
}

void CDrawMain::DrawAHUSmallAirflow(CDC& dc) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpAhuBarAirflow, g_rcAhuSmall.airflow, climate::AirflowFrame(Climate().airflowMode));
}

void CDrawMain::DrawAHUSmallIntake(CDC& dc) {
    DEBUGCHK(m_store);
    constexpr int kRecirculating = 2;
    if (climate::AirflowFrame(Climate().airflowMode) != airflow::Blank)
        CopyFrame(dc, m_bmpAhuBarIntake, g_rcAhuSmall.intake,
                  Climate().intakeMode == kRecirculating ? intake::Recirculation : intake::FreshAir);
}

void CDrawMain::DrawAHUSmallFanSpeed(CDC& dc) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpAhuBarFanSpeed, g_rcAhuSmall.fan, Climate().fanLevel);
}

void CDrawMain::DrawAHUSmallAirConditioner(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().airConditioner == 1)
        CopyFrame(dc, m_bmpAhuBarAirConditioner, g_rcAhuSmall.airConditioner);
}

void CDrawMain::DrawAHUSmallAuto(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().autoMode == 1)
        CopyFrame(dc, m_bmpAhuBarAutoDual, g_rcAhuSmall.autoMode, auto_dual::Auto);
}

void CDrawMain::DrawAHUSmallDual(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().dual == 1)
        CopyFrame(dc, m_bmpAhuBarAutoDual, g_rcAhuSmall.dual, auto_dual::Dual);
}

void CDrawMain::DrawAHUSmallDriverTempPanel(CDC& dc) {
    CopyFrame(dc, m_bmpAhuBarDriverTempPanel, g_rcAhuSmall.driver.panel);
}

void CDrawMain::DrawAHUSmallPassengerTempPanel(CDC& dc) {
    CopyFrame(dc, m_bmpAhuBarPassengerTempPanel, g_rcAhuSmall.passenger.panel);
}

void CDrawMain::DrawAHUSmallDriverTemp(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().climateOn == 0)
        DrawAHUSmallDriverTempPanel(dc);
    else
        DrawAHUSmallSetTemp(dc, m_store->GetAHUSetTempInfo()->driverTemp, g_rcAhuSmall.driver);
}

void CDrawMain::DrawAHUSmallPassengerTemp(CDC& dc) {
    DEBUGCHK(m_store);
    if (Climate().climateOn == 0)
        DrawAHUSmallPassengerTempPanel(dc);
    else
        DrawAHUSmallSetTemp(dc, m_store->GetAHUSetTempInfo()->passengerTemp, g_rcAhuSmall.passenger);
}

void CDrawMain::DrawAHUSmallSetTemp(CDC& dc, double degrees, const layout::SetTemperature& side) {
    const climate::Reading reading = climate::ReadingOf(degrees, m_store->GetAHUSetTempInfo()->flag);
    if (reading == climate::Number)
        DrawDigits(dc, m_bmpAhuBarTempDigits, side.cells, climate::TenthsText(degrees), Blit::Opaque);
    else if (reading != climate::Nothing)
        CopyFrame(dc, m_bmpAhuBarHighLow, side.highLow, reading);
}
