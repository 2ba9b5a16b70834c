#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gallery {

/// One line of a scene, with its place in the file for the messages.
struct Statement {
    int line = 0;
    std::string text;
};

struct Scene {
    std::string name;
    std::vector<Statement> statements; ///< with the parts that it uses spelt out
};

/// Reads a file of scenes. A scene runs on a freshly started overlay, and its picture is taken at the end.
///
///     scene NAME          starts a scene; NAME is also the picture's file name
///     part NAME           starts statements that scenes take in with `use NAME`
///     use NAME
///
/// and in a scene or a part, besides the statements of a ModuleSim scenario (`relay`, `send`, `can`,
/// `422`, `picture`, `identify`, `wait`, ...):
///
///     show full | audio-bar | climate-bar     what the navigation asks for
///     config LINE...      the lines of Corvane.cfg; "3" (never hide) unless given
///     beside-program FILE SIZE    a file of SIZE bytes beside the program, before it starts
///     on-store FILE SIZE          the same on the removable store
///     hold                the three-second hold that opens the system dialog
///     tap X Y             a touch on the screen
///     download [PERCENT]  the start button of the system dialog, with a module that answers, until
///                         the progress bar reaches PERCENT, or without one until the download is over;
///                         a `fault` before it is the module's
///
/// Throws std::invalid_argument, which names the line.
std::vector<Scene> LoadSceneBook(const std::filesystem::path& file);

} // namespace gallery
