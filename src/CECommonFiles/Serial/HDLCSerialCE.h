#pragma once

#include "CECommonFiles/Async/Async.h"
#include "CECommonFiles/Serial/NonblockSerialCE.h"

/// A polled port that sends and receives link frames.
class CHDLCSerialCE : public CNonblockSerialCE, public CAsync {
public:
    using Payload = std::span<const std::uint8_t>;

    CHDLCSerialCE(std::uint16_t port, int baudRate) : CNonblockSerialCE(port, baudRate), CAsync(true) {}
    ~CHDLCSerialCE() override { Stop(); }

    virtual bool ResetPort();
    virtual bool ReservedA() { return true; }
    virtual bool ReservedB() { return true; }

    /// Writes one frame, on the caller's thread. One caller at a time.
    virtual bool SendFrame(Payload payload);

protected:
    bool OnReceive(std::span<const std::uint8_t> bytes) override;

    /// These run on the port's thread.
    virtual bool OnFrame(Payload /*payload*/) { return true; }
    /// `lastGood` has the place and length of the last good payload of this read, if there was one. The
    /// bad frame has overwritten its bytes.
    virtual bool OnFrameError(Payload /*lastGood*/) { return true; }
    virtual bool OnOverflow(Payload /*lastGood*/) { return true; }
};
