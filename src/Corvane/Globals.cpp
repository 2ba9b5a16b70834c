#include "Corvane/Globals.h"

// In one file, so that they are built in this order and destroyed in the reverse.
CCorvaneApp theApp;
CVehicleStateStore g_stateStore;
CDrawMain g_drawMain;
CTesmarLibrary g_tesmarLibrary;
TesmarCallbackTable g_tesmarCallbacks{};
CTextPageStore g_textPageStore;
