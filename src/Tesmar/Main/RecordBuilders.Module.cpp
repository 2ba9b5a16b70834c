#include "Tesmar/Main/RecordBuilders.h"

void MakeModuleVersionInfo(const ModuleState& state, ModuleVersionInfo& record) {
    record.modelText = state.modelText;
    record.versionText = state.versionText;
    record.extraByte = state.extraByte;
}

void MakeModuleIdRecord(const ModuleState& state, ModuleIdRecord& record) {
    record.vendorIndex = state.vendorIndex;
    record.number = state.number;
    record.vehicleIndex = state.vehicleIndex;
    record.revisionLetter = state.revisionLetter;
    record.secondVehicleIndex = state.secondVehicleIndex;
    record.versionText = state.versionText;
}

void MakeIlluminationInfo(const ModuleState& state, IlluminationInfo& record) {
    record.value = state.illuminationValue;
    record.illuminationOn = state.illuminationOn;
    record.brightnessLevel = state.brightnessLevel;
}

void MakeKeyEventInfo(const ModuleState& state, KeyEventInfo& record) {
    record = state.keyEvent;
}
