#include "Corvane/FirmwareImages.h"

#include "CECommonFiles/StringTokenizer/StringTokenizer.h"
#include "Corvane/ProgramFiles.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

namespace {

std::u16string ToUpper(std::u16string text) {
    for (char16_t& character : text)
        if (character >= u'a' && character <= u'z')
            character -= u'a' - u'A';
    return text;
}

/// Part of the model id comes from the wire, so it is compared and never made into a pattern or a path.
/// One with a separator names no model ("N/A" before the module has identified itself).
bool IsImageFor(std::u16string_view modelId, const std::u16string& name) {
    return modelId.find_first_of(u"\\/") == std::u16string_view::npos &&
           name.starts_with(std::u16string{modelId} + u'-') && ToUpper(name).ends_with(u".BIN");
}

/// An empty file is passed over as an unreadable one is: a copy that failed may leave one, and as the newest
/// it would hide the real image behind it.
bool HoldsAnImage(std::u16string_view path) {
    const std::optional<platform::File> file = platform::File::Open(path);
    return file && file->Size() > 0;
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
    for (const std::u16string& folder : folders) {
        for (const std::u16string& name : platform::ListFolder(folder)) {
            if (!IsImageFor(modelId, name))
                continue;
            std::u16string path = JoinPath(folder, name);
            // Only a later version displaces one found before: ListFolder gives the names in order.
            if (const double version = VersionNumber(path);
                (!newest || version > newestVersion) && HoldsAnImage(path)) {
                newest = std::move(path);
                newestVersion = version;
            }
        }
    }
    return newest;
}
