#pragma once

#include "Platform/Windowing/Backend.h"

#include <memory>

namespace platform {

class X11Backend {
public:
    /// The display named in DISPLAY; null when there is none, or it is not 24 bits deep.
    /// While the back end lives, SIGTERM, SIGINT and the loss of the display make the loop quit.
    static std::unique_ptr<Backend> Connect();
};

} // namespace platform
