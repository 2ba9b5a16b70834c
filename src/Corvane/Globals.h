#pragma once

#include "CEDLLCommonFiles/TesmarLibrary.h"
#include "Corvane/CorvaneApp.h"
#include "Corvane/State/TextPageStore.h"
#include "Corvane/State/VehicleStateStore.h"
#include "Corvane/VeltGUI/DrawMain.h"

extern CCorvaneApp theApp;
extern CVehicleStateStore g_stateStore;
extern CDrawMain g_drawMain;
extern CTesmarLibrary g_tesmarLibrary;
extern TesmarCallbackTable g_tesmarCallbacks;
extern CTextPageStore g_textPageStore;
