#pragma once

#include "ModuleSim/FirmwareReceiver.h"

#include <filesystem>
#include <string_view>
#include <variant>

namespace modulesim {

/// Go back to the first step.
struct Repeat {};

/// A named place in the scenario, for whoever follows it from outside.
struct Mark {
    std::string name;
};

/// Bytes for the wire, a pause, a fault to arm, a mark, or a jump to the start.
using Step = std::variant<Bytes, std::chrono::milliseconds, Fault, Mark, Repeat>;
using Scenario = std::vector<Step>;

/// One statement a line; `#` starts a comment. IDs and BYTES are hexadecimal, other numbers decimal.
///
///     send ID BYTES           one message, exactly as written
///     relay ID BYTES          one vehicle frame, padded to eight bytes with zeros
///     raw BYTES               unframed bytes
///     identify                the identification of the expected module, version 1.0
///     can BYTES LINES         a CAN text: its header, then "code page 949" or u"UTF-16" lines
///     422 BYTES LINES         a 422 text, likewise
///     picture MODE ["FILE"]   album art: 10000 bytes from a file in `folder`, or the sample
///     wait MILLISECONDS
///     fault KIND REQUEST [times N | always] [by MILLISECONDS]
///                             KIND: drop, delay, repeat, corrupt, refuse, silence
///                             REQUEST: info, data NUMBER, end
///     mark "NAME"             ModuleSim prints the name when it gets here
///     repeat
///
/// Throws std::invalid_argument, which names the line.
Scenario ParseScenario(std::string_view text, const std::filesystem::path& folder = {});
Scenario LoadScenario(const std::filesystem::path& file);

/// All that one pass through the scenario puts on the wire.
Bytes WireBytes(const Scenario& scenario);

} // namespace modulesim
