#include "Corvane/FirmwareImages.h"

#include "CECommonFiles/StringTokenizer/StringTokenizer.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadSerial.h"
#include "Corvane/ProgramFiles.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace {

std::u16string ToUpper(std::u16string text) {
    for (char16_t& character : text)
        if (character >= u'a' && character <= u'z')
            character -= u'a' - u'A';
    return text;
}

/// What "%s-*.bin" matches for some model id.
bool IsImageName(const std::u16string& name) {
    return name.find(u'-') != std::u16string::npos && ToUpper(name).ends_with(u".BIN");
}

/// Part of the model id comes from the wire, so it is compared and never made into a pattern or a path.
/// One with a separator names no model ("N/A" before the module has identified itself).
bool IsImageFor(std::u16string_view modelId, const std::u16string& name) {
    return modelId.find_first_of(u"\\/") == std::u16string_view::npos &&
           name.starts_with(std::u16string{modelId} + u'-') && IsImageName(name);
}

/// Said once for each file, however often it is looked at: the offer looks at each identification.
void TraceTooLarge(std::u16string_view path, const platform::File& file) {
    constexpr std::size_t kRemembered = 64;
    static std::mutex mutex;
    static std::vector<platform::FileIdentity> told;
    const std::optional<platform::FileIdentity> identity = file.Identity();
    const std::lock_guard lock{mutex};
    if (!identity || std::ranges::find(told, *identity) != told.end())
        return;
    if (told.size() == kRemembered)
        told.erase(told.begin());
    told.push_back(*identity);
    platform::Trace(u"%s is passed over: its %d bytes are more than a download can number in blocks of %d "
                    u"(at most %d).\r\n",
                    platform::FromUtf8(platform::ToHostPath(path)), identity->size, kDownloadBlockSize,
                    CFWDownloadSerial::kPacketNumbers * kDownloadBlockSize - 1);
}

/// What the download would refuse is passed over as a file that cannot be read is: a copy that failed may
/// leave an empty file, and as the newest it would hide the real image behind it.
bool HoldsAnImage(std::u16string_view path) {
    const std::optional<platform::File> file = platform::File::Open(path);
    if (!file || file->Size() == 0)
        return false;
    if (CFWDownloadSerial::HasPacketNumbersFor(file->Size(), kDownloadBlockSize))
        return true;
    TraceTooLarge(path, *file);
    return false;
}

/// The paths of the entries whose names pass, in the order of the folders and then of the names.
std::vector<std::u16string> EntriesNamed(std::span<const std::u16string> folders,
                                         const std::function<bool(const std::u16string&)>& passes) {
    std::vector<std::u16string> paths;
    for (const std::u16string& folder : folders)
        for (const std::u16string& name : platform::ListFolder(folder))
            if (passes(name))
                paths.push_back(JoinPath(folder, name));
    return paths;
}

double VersionNumber(std::u16string_view imagePath) {
    return platform::ParseLeadingDouble(ImageVersionOf(imagePath));
}

} // namespace

std::u16string ImageVersionOf(std::u16string_view imagePath) {
    // The name alone, since a folder may hold a "-V" of its own.
    CStringTokenizer tokens{std::u16string{FileNameOf(imagePath)}, u"-V"};
    while (tokens.HasMoreTokens()) {
        const std::u16string token = ToUpper(tokens.NextToken());
        if (token.size() >= 3 && token[0] == u'V')
            return platform::Format(u"%c.%c", token[1], token[2]);
    }
    return u"0.0";
}

bool IsImageNewer(std::u16string_view imagePath, std::u16string_view moduleVersion) {
    // Written so that a module version that is no number at all ("nan") stands in no image's way.
    return !(platform::ParseLeadingDouble(moduleVersion) >= VersionNumber(imagePath));
}

std::optional<std::u16string> FindNewestImage(std::span<const std::u16string> folders,
                                              std::u16string_view modelId) {
    std::optional<std::u16string> newest;
    double newestVersion = 0;
    for (std::u16string& path :
         EntriesNamed(folders, [&](const std::u16string& name) { return IsImageFor(modelId, name); })) {
        // Only a later version displaces one found before.
        if (const double version = VersionNumber(path);
            (!newest || version > newestVersion) && HoldsAnImage(path)) {
            newest = std::move(path);
            newestVersion = version;
        }
    }
    return newest;
}

bool HoldsAnyImage(std::span<const std::u16string> folders) {
    return std::ranges::any_of(EntriesNamed(folders, IsImageName),
                               [](const std::u16string& path) { return HoldsAnImage(path); });
}
