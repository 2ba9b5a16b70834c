/* Range checks on the two identifications, shared by Halvern and its client, for C11 and C++20.
 *
 * Both take nine bytes in the shape of an IdentBlock. */
#ifndef TESMAR_VALIDATORS_H
#define TESMAR_VALIDATORS_H

#include <stdbool.h>
#include <stdint.h>

enum {
    TESMAR_VENDOR_COUNT = 30,
    TESMAR_VEHICLE_COUNT = 77,
    TESMAR_MAX_PARAM6 = 64,
    TESMAR_MAX_PARAM7 = 4999,
    TESMAR_IDENT_SIZE = 9
};

static inline int TesmarIdentWord(const uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8;
}

static inline bool TesmarIdentHasKnownIndexes(const uint8_t* ident) {
    return ident && ident[2] < TESMAR_VENDOR_COUNT && TesmarIdentWord(ident + 4) < TESMAR_VEHICLE_COUNT;
}

/** The client's identification. */
static inline bool IsValidIdentBlock(const uint8_t* block) {
    return TesmarIdentHasKnownIndexes(block) && block[6] <= TESMAR_MAX_PARAM6 &&
           TesmarIdentWord(block + 7) >= 1 && TesmarIdentWord(block + 7) <= TESMAR_MAX_PARAM7;
}

/** The module's identification: its revision letter is at byte 6 and its second vehicle at bytes 7-8. */
static inline bool IsValidModuleIdent(const uint8_t* view) {
    return TesmarIdentHasKnownIndexes(view) && TesmarIdentWord(view + 7) < TESMAR_VEHICLE_COUNT;
}

#endif
