#include "Tesmar/Main/DecoderStates.h"
#include "Tesmar/Main/VehicleRecords.h"

// No constructor or destructor runs for these, so they are valid throughout loading and unloading.
constinit DecoderStates g_decoderStates;
constinit VehicleRecords g_records;
