#pragma once

#include "Platform/Graphics/DrawContext.h"

/// The device context that every painter draws on.
using CDC = platform::DrawContext;
