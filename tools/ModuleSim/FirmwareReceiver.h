#pragma once

#include "ModuleSim/Framing.h"

#include <chrono>
#include <limits>
#include <optional>

namespace modulesim {

/// The requests of a download, by their tag on the wire.
enum class Request : std::uint8_t { FileInfo, Data, End };

/// Something that goes wrong with the answer to one request.
struct Fault {
    enum class Kind {
        Drop,    ///< the request is carried out, its acknowledgement is lost
        Delay,   ///< the acknowledgement comes after `delay`
        Repeat,  ///< it comes twice
        Corrupt, ///< it comes with a bit flipped, so that its frame check fails
        Refuse,  ///< the request is not carried out, and the acknowledgement says so
        Silence, ///< this request and all later ones go unheard, until the faults are cleared
        Early,   ///< `delay` after its acknowledgement comes one that accepts the next request, unsent yet
    };
    static constexpr int kAlways = std::numeric_limits<int>::max();

    Kind kind = Kind::Drop;
    Request request = Request::FileInfo;
    int packet = 0; ///< which data request; ignored for the other two
    int times = 1;  ///< how many attempts at that request it hits
    std::chrono::milliseconds delay{1500};
};

/// The module's side of the firmware download, without line or clock.
class FirmwareReceiver {
public:
    static constexpr std::uint16_t kRequestId = 0x100A;

    struct Answer {
        Bytes wire; ///< framed; empty when there is no answer
        std::chrono::milliseconds delay{0};
        Bytes early{}; ///< framed, and sent `earlyDelay` after the request
        std::chrono::milliseconds earlyDelay{0};
    };

    /// Takes a payload that begins with kRequestId.
    Answer Handle(ByteView payload);

    void Inject(const Fault& fault) { m_faults.push_back(fault); }
    void ClearFaults();

    /// The last image that arrived whole and with the checksum that was announced for it.
    const std::optional<Bytes>& Image() const { return m_image; }

private:
    struct Transfer {
        std::size_t size;
        std::uint16_t crc;
        std::size_t blockSize;
        Bytes received;
    };

    std::optional<Fault> TakeFault(Request request, int packet);
    bool CarryOut(Request request, ByteView payload);
    bool Begin(ByteView payload);
    bool Store(ByteView payload);
    bool Finish();

    std::vector<Fault> m_faults;
    bool m_silent = false;
    std::optional<Transfer> m_transfer;
    std::optional<Bytes> m_image;
};

} // namespace modulesim
