#pragma once

#include "Platform/Graphics/Resources.h"

/// The skin's pictures and the program's icon, as the build has drawn and embedded them.
std::span<const platform::Resource> SkinResources();
