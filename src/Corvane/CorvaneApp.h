#pragma once

#include "Platform/Windowing/Messages.h"

/// Needs a message loop to exist.
class CCorvaneApp {
public:
    /// The whole life of the program. Always false: nothing is left to run afterwards.
    bool InitInstance();

    /// False for a second start, which has then asked the first to show itself.
    bool IsFirstInstance();
};

/// Activates the window if it belongs to that process, and then returns false to end the search.
bool ActivateInstanceWindowProc(platform::TopLevelWindow window, int processId);
