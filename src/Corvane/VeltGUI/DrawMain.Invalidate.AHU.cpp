#include "Corvane/VeltGUI/DrawMain.h"

void CDrawMain::InvalidateAHUOutsideTemp() {
    Invalidate(g_rcAhu.outsideCells);
}

void CDrawMain::InvalidateAHUOutsideTempAudioOff() {
    Invalidate(g_rcAhu.outsideCells, g_rcAhu.outsideUnit);
}

void CDrawMain::InvalidateAHUDecimalValue() {
    Invalidate(g_rcAhu.decimalCells);
}

void CDrawMain::InvalidateAHUDecimalValueAudioOff() {
    InvalidateAHUDecimalValue();
}

void CDrawMain::InvalidateAHUDriverTemp() {
    Invalidate(g_rcAhu.driver.cells, g_rcAhu.driver.highLow, g_rcAhu.driver.panel, g_rcAhu.driver.unit);
}

void CDrawMain::InvalidateAHUPassengerTemp() {
    Invalidate(g_rcAhu.passenger.cells, g_rcAhu.passenger.highLow, g_rcAhu.passenger.panel,
               g_rcAhu.passenger.unit);
}

void CDrawMain::InvalidateAHUFanSpeed() {
    Invalidate(g_rcAhu.fanLeft, g_rcAhu.fanRight);
}

void CDrawMain::InvalidateAHUAirflow() {
    Invalidate(g_rcAhu.airflow);
}

void CDrawMain::InvalidateAHUAirConditioner() {
    Invalidate(g_rcAhu.airConditioner);
}

void CDrawMain::InvalidateAHUAuto() {
    Invalidate(g_rcAhu.autoMode);
}

void CDrawMain::InvalidateAHUDual() {
    Invalidate(g_rcAhu.dual);
}

void CDrawMain::InvalidateAHUAirCleaning() {
    Invalidate(g_rcAhu.airCleaning);
}

void CDrawMain::InvalidateAHUSmallAirflow() {
    // The intake is lit only while air flows.
    Invalidate(g_rcAhuSmall.airflow, g_rcAhuSmall.intake);
}

void CDrawMain::InvalidateAHUSmallFanSpeed() {
    Invalidate(g_rcAhuSmall.fan);
}

void CDrawMain::InvalidateAHUSmallAirConditioner() {
    Invalidate(g_rcAhuSmall.airConditioner);
}

void CDrawMain::InvalidateAHUSmallIntake() {
    Invalidate(g_rcAhuSmall.intake);
}

void CDrawMain::InvalidateAHUSmallAuto() {
    Invalidate(g_rcAhuSmall.autoMode);
}

void CDrawMain::InvalidateAHUSmallDual() {
    Invalidate(g_rcAhuSmall.dual);
}

void CDrawMain::InvalidateAHUSmallDriverTemp() {
    Invalidate(g_rcAhuSmall.driver.cells, g_rcAhuSmall.driver.highLow, g_rcAhuSmall.driver.panel);
}

void CDrawMain::InvalidateAHUSmallPassengerTemp() {
    Invalidate(g_rcAhuSmall.passenger.cells, g_rcAhuSmall.passenger.highLow, g_rcAhuSmall.passenger.panel);
}
