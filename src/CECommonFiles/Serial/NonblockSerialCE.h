#pragma once

#include "CECommonFiles/Serial/PolledPort.h"
#include "CECommonFiles/Serial/Serial.h"

/// Called on the port's thread.
class INonblockSerialListener {
public:
    virtual void OnConnected() = 0;
    /// Four watchdog periods have ended without a byte.
    virtual void OnNoData() = 0;
    /// Every five seconds while the port is open.
    virtual void OnWatchdog() = 0;
    virtual void OnDisconnected() = 0;

protected:
    ~INonblockSerialListener() = default;
};

/// A port with a thread of its own, which waits until the port can be opened and then polls it. A port that
/// OpenPort opened before Start is the thread's from its first pass. A port that is lost afterwards is opened
/// again only by the next Start.
class CNonblockSerialCE : public CSerial, public CWorkerThread, private IPolledPort {
public:
    CNonblockSerialCE(std::uint16_t port, int baudRate) : m_port(port), m_baudRate(baudRate) {}
    ~CNonblockSerialCE() override { Stop(); }

    /// For the next Start: the thread probes and opens the port that was set when it started.
    void SetPort(int port, int baudRate);
    /// Call it while the thread is stopped.
    void SetListener(INonblockSerialListener* listener) { m_listener = listener; }

    /// On failure `failure` gets a line that names the port, its tty and what failed.
    ErrorCode OpenPort(std::u16string* failure = nullptr) {
        return Open8N1(PortName(m_port), m_baudRate, failure);
    }
    bool ClosePort() { return Close() == platform::kSuccess; }

    /// Hands what has arrived to OnReceive and returns its result; false when there was nothing.
    bool ReadAndDispatch();

protected:
    /// True tells the watchdog that data was seen.
    virtual bool OnReceive(std::span<const std::uint8_t> /*bytes*/) { return true; }

    int Run() override;

private:
    bool OpenToPoll() override;
    void OnOpened() override;
    void Poll() override;
    void CloseAfterPolling() override { ClosePort(); }
    void OnClosed() override;
    void Notify(void (INonblockSerialListener::*event)());

    int m_port;
    int m_baudRate;
    INonblockSerialListener* m_listener = nullptr;

    // The thread's own
    std::u16string m_openName; ///< and m_openBaudRate: as set when the thread started
    int m_openBaudRate = 0;
    platform::Tick m_watchdogStart = 0;
    int m_missesLeft = 0;
};
