#pragma once

/// What the overlay's window shows.
enum OverlayMode { OVERLAY_FULL = 0, OVERLAY_HIDDEN = 1, OVERLAY_AHU_BAR = 2, OVERLAY_AUDIO_BAR = 3 };
