/* The interface of Halvern.dll, the vehicle link library, for C11 and C++20.
 *
 * A client calls Tesmar_Create, Tesmar_RegisterCallbacks and Tesmar_Init, and at the end Tesmar_Remove, all
 * from one thread. The records are shared by the whole process, so it should create only one link. */
#ifndef TESMAR_H
#define TESMAR_H

#include "TesmarRecords.h"

#define TESMAR_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/** What the functions that return an int return. */
enum TesmarResult {
    TESMAR_OK = 0,
    TESMAR_ERROR_SEND = 1,       /**< the packet was refused, or not written whole */
    TESMAR_ERROR_CREATE = 2,     /**< no link could be created */
    TESMAR_ERROR_UNKNOWN_ID = 3, /**< no link has this id */
    TESMAR_ERROR_INIT = 4        /**< the port is absent, busy or refuses the rate, or no link could start */
};

enum { TESMAR_MAX_PACKET_SIZE = 2095 };

/** How the client introduces itself to the module. A block with a field out of range is never sent. */
typedef struct TESMAR_PACKED IdentBlock {
    uint16_t messageId;  /**< filled in by the library */
    uint8_t vendorIndex; /**< below 30 */
    uint8_t number;
    uint16_t vehicleIndex; /**< below 77 */
    uint8_t param6;        /**< up to 64 */
    uint16_t param7;       /**< 1 to 4999 */
} IdentBlock;

/** Entries are called on the link thread, and any may be NULL. The next message rewrites the record, so copy
 * what is to be kept. No byte is decoded until the entry returns. An entry must not call Tesmar_Remove: that
 * waits for the link thread to end, which is the entry's own, so it never returns. */
typedef struct TesmarCallbackTable {
    int (*OnModuleVersionInfo)(void* context, const ModuleVersionInfo* record);
    int (*OnModuleIdRecord)(void* context, const ModuleIdRecord* record);
    int (*OnAudioNormalInfo)(void* context, const AudioNormalInfo* record);
    int (*OnSoundSettingInfo)(void* context, const AudioNormalInfo* record);
    int (*OnAudioSetupValueInfo)(void* context, const AudioSetupValueInfo* record); /**< never called */
    int (*OnAudioClockSettingInfo)(void* context, const AudioClockSettingInfo* record);
    int (*OnAudioBTInfo)(void* context, const AudioBTInfo* record);
    int (*OnAudioIPODPlayInfo)(void* context, const AudioIPODPlayInfo* record);
    int (*OnAudioUSBPlayInfo)(void* context, const AudioUSBPlayInfo* record);
    int (*OnAudioMyMusicPlayInfo)(void* context, const AudioMyMusicPlayInfo* record);
    int (*OnAudioStatusInfo)(void* context, const AudioStatusInfo* record);
    int (*OnAudioRadioInfo)(void* context, const AudioRadioInfo* record);
    int (*OnAudioMediaPlayInfo)(void* context, const AudioMediaPlayInfo* record);
    int (*OnCANStringData)(void* context, const AudioStringData* record);
    int (*On422StringData)(void* context, const AudioStringData* record);
    int (*OnAudioNormalInfoSpare1)(void* context, const AudioNormalInfo* record); /**< never called */
    int (*OnAudioNormalInfoSpare2)(void* context, const AudioNormalInfo* record); /**< never called */
    int (*OnAudioNormalInfoSpare3)(void* context, const AudioNormalInfo* record); /**< never called */
    int (*OnAlbumArtReset)(void* context);
    int (*OnAlbumArt)(void* context, const AlbumArtInfo* record);
    int (*OnAHUSetTempInfo)(void* context, const AHUSetTempInfo* record);
    int (*OnAHUStatusInfo)(void* context, const AHUStatusInfo* record);
    int (*OnAHUCurrentTime)(void* context, const AHUCurrentTime* record);
    int (*OnAHUExternaltempInfo)(void* context, const AHUExternaltempInfo* record);
    int (*OnAHUPopupRequest)(void* context);
    int (*OnAHUModeInfo)(void* context, const AHUModeInfo* record);
    int (*OnIlluminationInfo)(void* context, const IlluminationInfo* record);
    int (*OnKeyEventInfo)(void* context, const KeyEventInfo* record);
    int (*OnKeyCommand)(void* context, int type, int flag);
    int (*reserved)(void* context, const void* record); /**< never called */
} TesmarCallbackTable;

/** Creates a link and stores its id, 0 to 32767. */
TESMAR_API int Tesmar_Create(int* outId);

/** Starts the link on the port COM<port>:, which is the tty named by the environment variable
 * VELT_COM<port>, or /dev/ttyS<port - 1> where that is unset or empty. The port is opened and set to the baud
 * rate, 8N1, before this returns, and the link keeps it open from then on: another link on the same port
 * fails however soon it comes. A port that fails is traced with its name and reason and starts nothing; it
 * may be called again. On a running link it fails and changes nothing: the link keeps its port, rate and
 * identification. */
TESMAR_API int Tesmar_Init(int id, int port, int baud, const IdentBlock* ident);

/** The table is not copied: keep it alive and unchanged until Tesmar_Remove. NULL means no callbacks. */
TESMAR_API int Tesmar_RegisterCallbacks(int id, const TesmarCallbackTable* table, void* context);

/** Frames and writes a message id, low byte first, and its data: 1 to TESMAR_MAX_PACKET_SIZE bytes. */
TESMAR_API int Tesmar_SendPacket(int id, const void* packet, int len);

/** Stops and destroys the link. No callback runs after it has returned. On a line that takes no bytes it
 * waits for the one write under way, which gives up once the line has taken nothing for a second. */
TESMAR_API int Tesmar_Remove(int id);

/* The live records, or NULL for an unknown id. The link thread rewrites them without a lock: a consistent
 * copy can be taken only inside a callback. */
TESMAR_API const AHUCurrentTime* Tesmar_GetAHUCurrentTime(int id);
TESMAR_API const AHUExternaltempInfo* Tesmar_GetAHUExternaltempInfo(int id);
TESMAR_API const AudioBTInfo* Tesmar_GetAudioBTInfo(int id);
TESMAR_API const AudioClockSettingInfo* Tesmar_GetAudioClockSettingInfo(int id);
TESMAR_API const AudioIPODPlayInfo* Tesmar_GetAudioIPODPlayInfo(int id);
TESMAR_API const AudioMediaPlayInfo* Tesmar_GetAudioMediaPlayInfo(int id);
TESMAR_API const AudioMyMusicPlayInfo* Tesmar_GetAudioMyMusicPlayInfo(int id);
TESMAR_API const AudioNormalInfo* Tesmar_GetAudioNormalInfo(int id);
TESMAR_API const AudioRadioInfo* Tesmar_GetAudioRadioInfo(int id);
TESMAR_API const AudioSetupValueInfo* Tesmar_GetAudioSetupValueInfo(int id);
TESMAR_API const AudioStringData* Tesmar_GetAudioStringData(int id);
TESMAR_API const AudioUSBPlayInfo* Tesmar_GetAudioUSBPlayInfo(int id);

#ifdef __cplusplus
}
#endif

#include "TesmarLayout.h"

#endif
