#include "Tesmar/Main/LumoDisplayDB.h"

#include <utility>

namespace {

constexpr int kShortPress = 2;
constexpr int kLongPress = 3;
constexpr int kButtonEvent = 0;
constexpr int kNoValue = -1;

struct KeyBit {
    std::size_t byte;
    int bit;
    int key;
    int pressKind;
};

// Of several keys that are down, the first one listed counts.
constexpr KeyBit kKeysA[] = {
    {1, 4, 10, kShortPress}, {1, 0, 9, kShortPress},  {2, 0, 2, kShortPress}, {2, 1, 2, kLongPress},
    {2, 4, 3, kShortPress},  {5, 0, 0, kShortPress},  {5, 4, 1, kShortPress}, {5, 1, 0, kLongPress},
    {5, 5, 1, kLongPress},   {6, 0, 11, kShortPress}, {6, 1, 11, kLongPress}, {7, 6, 4, kShortPress},
    {7, 7, 5, kShortPress},
};
constexpr KeyBit kKeysB[] = {
    {0, 0, 4, kShortPress}, {0, 4, 5, kShortPress}, {1, 0, 0, kShortPress}, {1, 4, 1, kShortPress},
    {1, 1, 0, kLongPress},  {1, 5, 1, kLongPress},  {2, 0, 2, kShortPress}, {2, 1, 2, kLongPress},
    {2, 4, 3, kShortPress}, {3, 0, 8, kShortPress}, {3, 4, 7, kShortPress}, {3, 1, 8, kLongPress},
    {3, 5, 7, kLongPress},  {4, 0, 6, kShortPress}, {4, 1, 6, kShortPress},
};

KeyBit FirstKeyDown(Payload data, std::span<const KeyBit> keys) {
    for (const KeyBit& candidate : keys) {
        if (Bit(data[candidate.byte], candidate.bit))
            return candidate;
    }
    return {0, 0, kNoKey, kShortPress};
}

} // namespace

void CLumoDisplayDB::DecodeKeyEvent(Payload data) {
    m_module.keyEvent = {
        .eventType = data[0], .keyCode = data[1], .pressKind = data[2], .value = data[3], .extra = data[4]};
    m_handler->UpdateKeyEventInfo(m_module);
}

void CLumoDisplayDB::DecodeKeyInputA(Payload data) {
    const KeyBit down = FirstKeyDown(data, kKeysA);
    ReportKeyOnce(down.key, down.pressKind, g_decoderStates.lastKeyA);
}

void CLumoDisplayDB::DecodeKeyInputB(Payload data) {
    const KeyBit down = FirstKeyDown(data, kKeysB);
    ReportKeyOnce(down.key, down.pressKind, g_decoderStates.lastKeyB);
}

void CLumoDisplayDB::DecodeKeyCommand(Payload data) {
    m_handler->ForwardKeyCommand(LowNibble(data[7]), HighNibble(data[7]));
}

// The vehicle repeats a key's frame for as long as the key is held.
void CLumoDisplayDB::ReportKeyOnce(int key, int pressKind, int& lastKey) {
    if (std::exchange(lastKey, key) == key || key == kNoKey)
        return;
    m_module.keyEvent = {
        .eventType = kButtonEvent, .keyCode = key, .pressKind = pressKind, .value = kNoValue, .extra = 0};
    m_handler->UpdateKeyEventInfo(m_module);
}
