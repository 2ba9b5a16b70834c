#pragma once

#include "Bmp.h"
#include "Canvas.h"

#include "Corvane/VeltGUI/SkinPictures.h"

#include <functional>
#include <map>
#include <vector>

namespace skin {

using Id = PictureId;
using Drawing = std::function<void(Canvas&)>;

/// What a picture will lie on.
struct Ground {
    Color color;
    bool keyed = false;
};

/// For a picture that is copied whole: it carries its ground.
constexpr Ground On(Color color) {
    return {color, false};
}

/// For a keyed picture: its edges are blended with the ground, and the key is only where nothing was drawn.
constexpr Ground KeyedOn(Color color) {
    return {color, true};
}

/// What a drawing shows at one place of the screen.
Image CutOut(const Rect& place, Ground ground, const Drawing& drawing);

/// What each frame of a picture shows, by the frame's name, in any order.
template <typename What>
using ByFrame = std::initializer_list<std::pair<int, What>>;

/// The pictures, as they are put together from their frames.
class Skin {
public:
    /// Adds a picture of one frame, or the next glyph of a strip, beside the last or below it as its size
    /// asks.
    void Add(Id id, const Rect& place, Ground ground, const Drawing& drawing);

    /// Adds a frame in its own place within the picture, whatever the order in which the frames come.
    void Add(Id id, int frame, const Rect& place, Ground ground, const Drawing& drawing);

    /// Adds all frames of a picture whose frames go to one place.
    void AddFrames(Id id, const Rect& place, Ground ground,
                   const std::function<void(Canvas&, int frame)>& drawing);

    /// Throws unless the frames that were added fill the picture.
    const Image& Finished(Id id) const;

private:
    struct Sheet {
        Image image;
        Point next{};
        std::vector<bool> framesAdded; ///< of a picture whose frames were added by name
    };
    Sheet& SheetOf(Id id);
    std::map<Id, Sheet> m_sheets;
};

} // namespace skin
