#pragma once

#include "Tesmar/Main/LinkMessageListener.h"
#include "Tesmar/Main/VehicleStateHandler.h"

/// The message decoder. Each Decode function stores one message's fields in a decoder state and tells the
/// handler. It may index its data freely: OnMessage has checked the length.
class CLumoDisplayDB : public ILinkMessageListener {
public:
    // LumoDisplayDB.cpp
    void SetStateHandler(IVehicleStateHandler* handler);
    bool OnMessage(std::uint16_t id, Payload data) override;

private:
    // LumoDisplayDB.Module.cpp
    void DecodeModuleVersion(Payload data);
    void DecodeModuleId(Payload data);
    void DecodeIllumination(Payload data);

    // LumoDisplayDB.Keys.cpp
    void DecodeKeyEvent(Payload data);
    void DecodeKeyInputA(Payload data);
    void DecodeKeyInputB(Payload data);
    void DecodeKeyCommand(Payload data);
    void ReportKeyOnce(int key, int pressKind, int& lastKey);

    // LumoDisplayDB.Audio.cpp
    void DecodePopup(Payload data);
    void DecodeEqOption(Payload data);
    void DecodeAudioFlags(Payload data);
    void DecodeDeviceStatus(Payload data);
    void DecodeBTStatus(Payload data);
    void DecodeBTCall(Payload data);
    void DecodeIPODPlay(Payload data);
    void DecodeUSBPlay(Payload data);
    void DecodeMyMusicPlay(Payload data);
    void DecodeMediaPlay(Payload data);

    // LumoDisplayDB.Popup.cpp
    void BuildPopupText(std::uint8_t code, PopupContent& content) const;

    // LumoDisplayDB.Radio.cpp
    void DecodeRadioPresets(Payload data);
    void DecodeRadioTune(Payload data);
    static void FormatFrequency(DecoderBand band, std::uint8_t code, FrequencyText& text);

    // LumoDisplayDB.Setup.cpp
    void DecodeSetupMenu(Payload data);
    void DecodeSoundSetting(Payload data);
    void DecodeDisplaySetting(Payload data);
    void DecodePhoneSetting(Payload data);

    // LumoDisplayDB.Clock.cpp
    void DecodeClockSetting(Payload data);
    void DecodeCurrentTime(Payload data);

    // LumoDisplayDB.Climate.cpp
    void DecodeAHUSetTemp(Payload data);
    void DecodeAHUStatus(Payload data);
    void DecodeAHUStatusExt(Payload data);
    void DecodeAHUMode(Payload data);
    void DecodeExternalTemp(Payload data);

    // LumoDisplayDB.Text.cpp
    void DecodeCANText(Payload data);
    /// Parses and delivers the CAN text once all its bytes are in. False when it is complete but unreadable.
    bool DeliverCompleteCANText();
    void Decode422Text(Payload data);
    static bool ParseCANText(Payload text, AudioDisplayState& state);
    static bool Parse422Text(Payload block, AudioDisplayState& state);

    // LumoDisplayDB.AlbumArt.cpp
    void DecodeAlbumArt(Payload data);
    void ResetAlbumArt();
    static void ExpandAlbumArtRle(Payload source, std::span<std::uint8_t> pixels);

    /// A CAN text on its way in, segment by segment.
    struct CanTextAssembly {
        std::size_t total = 0;
        std::size_t received = 0;
        std::array<std::uint8_t, UINT8_MAX> bytes{};

        void Append(Payload segment);
    };

    IVehicleStateHandler* m_handler = nullptr;
    AudioDisplayState& m_audio = g_decoderStates.audio;
    AhuState& m_ahu = g_decoderStates.ahu;
    ModuleState& m_module = g_decoderStates.module;
    AlbumArtInfo& m_albumArt = g_decoderStates.albumArt;

    CanTextAssembly m_canText;
    std::size_t m_albumArtTotal = 0;
    int m_albumArtNextIndex = 1;
};
