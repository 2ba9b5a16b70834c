#pragma once

#include "Platform/Windowing/Backend.h"

#include <cstddef>
#include <memory>

namespace platform {

class X11Backend {
public:
    /// The display named in DISPLAY; null when there is none, or it is not 24 bits deep.
    /// While the back end lives, SIGTERM, SIGINT and the loss of the display make the loop quit.
    static std::unique_ptr<Backend> Connect();

    /// What a back end holds for other programs, for tests to count.
    struct Held {
        std::size_t keptByLibrary; ///< events that the library had read and kept, taken in now
        std::size_t answers;       ///< to their sends, yet to be written
    };
    /// Of a back end that Connect made. It takes in what the library has kept, as every operation does.
    static Held HeldBy(Backend& connected);
};

} // namespace platform
