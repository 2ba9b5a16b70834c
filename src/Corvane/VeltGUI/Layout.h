// Every rectangle of every screen.
#pragma once

#include "Corvane/VeltGUI/LayoutAudio.h"
#include "Corvane/VeltGUI/LayoutAudioBar.h"
#include "Corvane/VeltGUI/LayoutClimate.h"
#include "Corvane/VeltGUI/LayoutList.h"
#include "Corvane/VeltGUI/LayoutMain.h"
#include "Corvane/VeltGUI/LayoutPhone.h"
#include "Corvane/VeltGUI/LayoutSetup.h"
