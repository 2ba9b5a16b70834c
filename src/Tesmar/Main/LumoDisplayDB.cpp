#include "Tesmar/Main/LumoDisplayDB.h"

#include "Platform/Core/Debug.h"
#include "Tesmar/Main/LinkMessageId.h"

void CLumoDisplayDB::SetStateHandler(IVehicleStateHandler* handler) {
    // Opening a running link sets the same handler again, while the link thread is reading it.
    if (m_handler != handler)
        m_handler = handler;
}

bool CLumoDisplayDB::OnMessage(std::uint16_t id, Payload data) {
    struct Route {
        std::uint16_t id;
        std::size_t bytesRead;
        void (CLumoDisplayDB::*decode)(Payload);
    };
    static constexpr Route kRoutes[] = {
        {LINK_MSG_MODULE_VERSION, 8, &CLumoDisplayDB::DecodeModuleVersion},
        {LINK_MSG_ILLUMINATION, 8, &CLumoDisplayDB::DecodeIllumination},
        {LINK_MSG_KEY_EVENT, 5, &CLumoDisplayDB::DecodeKeyEvent},
        {LINK_MSG_MODULE_ID, 8, &CLumoDisplayDB::DecodeModuleId},
        {LINK_MSG_422_TEXT, 2, &CLumoDisplayDB::Decode422Text},
        {LINK_MSG_ALBUM_ART, 7, &CLumoDisplayDB::DecodeAlbumArt},
        {LINK_MSG_POPUP, 8, &CLumoDisplayDB::DecodePopup},
        {LINK_MSG_EQ_OPTION, 0, &CLumoDisplayDB::DecodeEqOption},
        {LINK_MSG_SETUP_MENU, 2, &CLumoDisplayDB::DecodeSetupMenu},
        {LINK_MSG_DEVICE_STATUS, 8, &CLumoDisplayDB::DecodeDeviceStatus},
        {LINK_MSG_SOUND_SETTING, 8, &CLumoDisplayDB::DecodeSoundSetting},
        {LINK_MSG_CLOCK_SETTING, 5, &CLumoDisplayDB::DecodeClockSetting},
        {LINK_MSG_BT_STATUS, 1, &CLumoDisplayDB::DecodeBTStatus},
        {LINK_MSG_DISPLAY_SETTING, 8, &CLumoDisplayDB::DecodeDisplaySetting},
        {LINK_MSG_PHONE_SETTING, 5, &CLumoDisplayDB::DecodePhoneSetting},
        {LINK_MSG_KEY_INPUT_A, 8, &CLumoDisplayDB::DecodeKeyInputA},
        {LINK_MSG_KEY_INPUT_B, 5, &CLumoDisplayDB::DecodeKeyInputB},
        {LINK_MSG_AUDIO_FLAGS, 1, &CLumoDisplayDB::DecodeAudioFlags},
        {LINK_MSG_BT_CALL, 8, &CLumoDisplayDB::DecodeBTCall},
        {LINK_MSG_IPOD_PLAY, 8, &CLumoDisplayDB::DecodeIPODPlay},
        {LINK_MSG_USB_PLAY, 8, &CLumoDisplayDB::DecodeUSBPlay},
        {LINK_MSG_RADIO_PRESETS, 8, &CLumoDisplayDB::DecodeRadioPresets},
        {LINK_MSG_RADIO_TUNE, 4, &CLumoDisplayDB::DecodeRadioTune},
        {LINK_MSG_MEDIA_PLAY, 8, &CLumoDisplayDB::DecodeMediaPlay},
        {LINK_MSG_MYMUSIC_PLAY, 8, &CLumoDisplayDB::DecodeMyMusicPlay},
        {LINK_MSG_AHU_SET_TEMP, 5, &CLumoDisplayDB::DecodeAHUSetTemp},
        {LINK_MSG_AHU_STATUS, 8, &CLumoDisplayDB::DecodeAHUStatus},
        {LINK_MSG_AHU_STATUS_EXT, 1, &CLumoDisplayDB::DecodeAHUStatusExt},
        {LINK_MSG_AHU_MODE, 2, &CLumoDisplayDB::DecodeAHUMode},
        {LINK_MSG_CAN_TEXT, 8, &CLumoDisplayDB::DecodeCANText},
        {LINK_MSG_CURRENT_TIME, 6, &CLumoDisplayDB::DecodeCurrentTime},
        {LINK_MSG_EXTERNAL_TEMP, 1, &CLumoDisplayDB::DecodeExternalTemp},
        {LINK_MSG_KEY_COMMAND, 8, &CLumoDisplayDB::DecodeKeyCommand},
    };

    DEBUGCHK(m_handler != nullptr);
    const auto* route = std::ranges::find(kRoutes, id, &Route::id);
    if (route != std::end(kRoutes) && data.size() >= route->bytesRead)
        (this->*route->decode)(data);
    return true;
}
