#pragma once

#include "Platform/Core/Debug.h"
#include "Support/InProcessLink.h"
#include "Tesmar/Main/VehicleRecords.h"

/// A link whose callbacks check what a client relies on: every text is terminated, and every count and
/// index is in range.
class LinkOracle {
public:
    InProcessLink& Link() { return m_link; }

    /// Whatever came before, a good frame after a flag must get through.
    void ExpectRecovery() {
        constexpr std::uint8_t kFlag[] = {0x7E};
        constexpr std::uint8_t kOutsideTemp[] = {0x31, 0x35, 122};
        m_link.Feed(kFlag);
        g_records.externalTemp = {};
        m_link.FeedPayload(kOutsideTemp);
        DEBUGCHK(g_records.externalTemp.temperature == 20);
    }

private:
    static void CheckRange(int value, int last) { DEBUGCHK(value >= 0 && value <= last); }

    template <std::size_t Capacity>
    static void CheckText(const TesmarText<Capacity>& text) {
        DEBUGCHK(text.Length() < Capacity);
    }

    template <std::size_t Capacity, std::size_t Count>
    static void CheckText(const TesmarText<Capacity> (&texts)[Count]) {
        for (const auto& text : texts)
            CheckText(text);
    }

    static void Check(const AudioNormalInfo& record) {
        CheckText(record.popupText);
        CheckRange(record.popupLineCount, TESMAR_POPUP_LINES);
        CheckRange(record.audioDisplayMode, AUDIO_MODE_CLOCK_SET);
        CheckRange(record.menuCursor, 16);
    }

    static void Check(const AudioStringData& record) {
        CheckText(record.canLines);
        CheckText(record.r422Lines);
        CheckRange(record.canCount, TESMAR_TEXT_LINES);
        CheckRange(record.r422Count, TESMAR_TEXT_LINES);
        CheckRange(record.canTrailer[1], PAGE_CAN_COUNT - 1);
        CheckRange(record.r422Attributes[1], PAGE_422_COUNT - 1);
    }

    static void Check(const ModuleIdRecord& record) {
        CheckText(record.versionText);
        CheckRange(record.vendorIndex, 29);
        CheckRange(record.vehicleIndex, 76);
        CheckRange(record.secondVehicleIndex, 76);
    }

    static void Check(const ModuleVersionInfo& record) {
        CheckText(record.modelText);
        CheckText(record.versionText);
    }

    static void Check(const AudioRadioInfo& record) { CheckText(record.frequencyText); }
    static void Check(const AlbumArtInfo& record) { CheckRange(record.sourceMode, AUDIO_MODE_CLOCK_SET); }

    template <typename PlayInfo>
    static void Check(const PlayInfo& record) {
        CheckText(record.playTime);
    }

    static TesmarCallbackTable MakeTable() {
        const auto check = [](void*, const auto* record) {
            Check(*record);
            return 1;
        };
        TesmarCallbackTable table{};
        table.OnModuleVersionInfo = check;
        table.OnModuleIdRecord = check;
        table.OnAudioNormalInfo = check;
        table.OnAudioIPODPlayInfo = check;
        table.OnAudioUSBPlayInfo = check;
        table.OnAudioMyMusicPlayInfo = check;
        table.OnAudioMediaPlayInfo = check;
        table.OnAudioRadioInfo = check;
        table.OnCANStringData = check;
        table.On422StringData = check;
        table.OnAlbumArt = check;
        return table;
    }

    const TesmarCallbackTable m_table = MakeTable();
    InProcessLink m_link{&m_table};
};
