#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Firmware images for the module are known by their names alone: "<model id>-<anything>.bin", with the
// version after "-V", as in QV01-CAN-A-V12.bin.

/// The image bytes in each data request of a download.
inline constexpr int kDownloadBlockSize = 64;

/// "1.2" for a file named "...-V12.bin"; "0.0" when the name holds no version.
std::u16string ImageVersionOf(std::u16string_view imagePath);

/// Whether the image's version is above the module's, each read as a number.
bool IsImageNewer(std::u16string_view imagePath, std::u16string_view moduleVersion);

/// The newest image for the model directly in one of the folders. Of images of one version the earlier
/// folder's wins, and within a folder the first by name. A file that the download would refuse (one that
/// cannot be read, an empty one, or one with more blocks than there are packet numbers) is no image, and
/// the trace says once for each file too large why it is passed over.
std::optional<std::u16string> FindNewestImage(std::span<const std::u16string> folders,
                                              std::u16string_view modelId);

/// Whether one of the folders holds an image for any model at all.
bool HoldsAnyImage(std::span<const std::u16string> folders);
