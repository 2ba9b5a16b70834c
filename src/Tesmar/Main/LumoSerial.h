#pragma once

#include "CECommonFiles/Async/Async.h"
#include "CECommonFiles/Serial/PolledPort.h"
#include "CECommonFiles/Serial/Serial.h"
#include "Tesmar/Include/Tesmar.h"
#include "Tesmar/Main/LinkMessageListener.h"
#include "Tesmar/Main/LinkWorkerThread.h"

#include <atomic>
#include <mutex>

/// The serial link to the module. Its thread takes over the port that TestPort opened, polls it, hands each
/// message to the listener and identifies us to the module. A port that is lost once it is open is not opened
/// again.
class CLumoSerial final : public CWorkerThread,
                          private CSerial,
                          private CAsync,
                          private ILinkWorkerListener,
                          private IPolledPort {
public:
    CLumoSerial();
    ~CLumoSerial() override;

    /// Tries COM<port>: as the link thread sets it up. When the link does not run, the port is kept open and
    /// the thread takes it over when it starts, so that no other link can take it in between; while it runs,
    /// the port is only tried. On failure `failure` says what failed.
    bool TestPort(int port, int baud, std::u16string& failure);
    /// Starts the link thread with these settings. A link that runs already keeps its own. One that cannot be
    /// started keeps the settings it had and lets go of the port that TestPort kept.
    bool StartLink(int port, int baud, const IdentBlock& ident);

    // Any thread may call these, also while the link runs.
    void SetListener(ILinkMessageListener* listener) { m_listener = listener; }
    bool Send(std::span<const std::uint8_t> payload);
    bool SendIdent();
    bool SendStatusRequest();

    /// Takes bytes from the line and dispatches every message that they complete. For one thread only.
    void Deframe(std::span<const std::uint8_t> received);

private:
    struct Settings {
        int port = 3;
        int baud = 115200;
        IdentBlock ident{
            .messageId = 0, .vendorIndex = 0, .number = 0, .vehicleIndex = 0, .param6 = 4, .param7 = 150};
    };

    int Run() override;
    void OnWorkerRun() override;

    // The link thread's steps
    bool OpenToPoll() override;
    void OnOpened() override;
    void Poll() override;
    void OnPollingEnded() override { m_burstWorker.Stop(); }
    void CloseAfterPolling() override { ClosePort(); }

    /// The settings that were in place before.
    Settings ExchangeSettings(const Settings& settings);
    Settings CurrentSettings();
    ErrorCode OpenPort(std::u16string_view name, int baud, std::u16string* failure = nullptr);
    void ClosePort();
    void ReceiveAndDispatch();
    bool DispatchFrame(std::span<const std::uint8_t> frame);
    /// Traces, once for each opening, that the open port has gone; the module's data stops there.
    void NoteLoss(std::u16string_view operation);

    std::mutex m_settingsMutex;
    Settings m_settings;
    std::atomic<ILinkMessageListener*> m_listener = nullptr;

    /// Guards the framer's one TX buffer, and keeps the port from opening or closing under a sender.
    std::mutex m_sendMutex;
    /// Both written under the send lock, by the link thread or before it starts.
    std::u16string m_openName;
    platform::Tick m_openedAt = 0;
    std::atomic<bool> m_lossNoted = false;
    CLinkWorkerThread m_burstWorker;
    platform::Tick m_lastIdent = 0; ///< the link thread's own
};
