#pragma once

#include <cstdint>
#include <string_view>

/// Hears how a download is going, on the runner's thread.
class IFWDownloadListener {
public:
    /// 0 to 100. Every download ends with 100, whether it succeeded or not.
    virtual void OnProgress(std::uint8_t percent) = 0;
    /// The text is valid only during the call.
    virtual void OnMessage(std::u16string_view text) = 0;

protected:
    ~IFWDownloadListener() = default;
};
