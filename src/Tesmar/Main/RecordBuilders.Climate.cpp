#include "Tesmar/Main/RecordBuilders.h"

#include "Tesmar/Main/CodeMapping.h"

#include <algorithm>

namespace {

constexpr int kAirflowModes = 6;
constexpr int kAirCleaningModes = 2;
constexpr int kFreshAir = 1;
constexpr int kRecirculation = 2;
constexpr int kAirConditionerOnCode = 13;
constexpr int kPowerOnCode = 1;
constexpr CodeRun kFanLevels[] = {{2, 9, 1}};
constexpr CodePair kModes[] = {{2, 1}, {3, 2}, {4, 3}};

} // namespace

void MakeAHUSetTempInfo(const AhuState& state, AHUSetTempInfo& record) {
    record.driverTemp = state.driverTemp;
    record.passengerTemp = state.passengerTemp;
}

void MakeAHUStatusInfo(const AhuState& state, AHUStatusInfo& record) {
    record.airflowMode = KeepUpTo(state.airflowCode, kAirflowModes);
    record.intakeMode = state.recirculating ? kRecirculation : kFreshAir;
    record.airConditioner = state.airConditionerCode == kAirConditionerOnCode;
    record.climateOn = state.powerCode == kPowerOnCode;
    record.dual = state.dual;
    record.fanLevel = TranslateRuns(state.fanCode, kFanLevels);
    record.autoMode = state.autoMode;
    record.airCleaning = KeepUpTo(state.airCleaningCode, kAirCleaningModes);
    record.extendedFlag = state.extendedFlag;
}

void MakeAHUModeInfo(const AhuState& state, AHUModeInfo& record) {
    record.mode = Translate(state.modeCode, kModes);
    record.flag = state.modeFlag;
}

void MakeAHUCurrentTime(const AhuState& state, AHUCurrentTime& record) {
    std::ranges::copy(state.time, record.timeFields);
}

void MakeAHUExternaltempInfo(const AhuState& state, AHUExternaltempInfo& record) {
    record.temperature = state.outsideTemp;
}
