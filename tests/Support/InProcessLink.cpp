#include "Support/InProcessLink.h"

#include "Tesmar/Main/VehicleRecords.h"

InProcessLink::InProcessLink(const TesmarCallbackTable* table, void* context) {
    g_decoderStates = {};
    g_records = {};
    m_handler.RegisterCallbacks(table, context);
    m_decoder.SetStateHandler(&m_handler);
    m_serial.SetListener(&m_decoder);
}
