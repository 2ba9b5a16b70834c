#include "SceneBook.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace gallery {
namespace {

std::string FirstWord(const std::string& text) {
    std::istringstream words{text};
    std::string word;
    words >> word;
    return word;
}

std::string SecondWord(const std::string& text) {
    std::istringstream words{text};
    std::string word;
    words >> word >> word;
    return word;
}

[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::invalid_argument("line " + std::to_string(line) + ": " + what);
}

} // namespace

std::vector<Scene> LoadSceneBook(const std::filesystem::path& file) {
    std::ifstream input{file};
    if (!input)
        throw std::invalid_argument("cannot read " + file.string());

    std::map<std::string, std::vector<Statement>> parts;
    std::vector<Scene> scenes;
    std::set<std::string> names;
    std::vector<Statement>* current = nullptr;
    static const std::regex kName{"[a-z0-9][a-z0-9-]*"};

    int number = 0;
    for (std::string text; std::getline(input, text);) {
        ++number;
        const std::string keyword = FirstWord(text);
        if (keyword.empty() || keyword.starts_with('#'))
            continue;
        const std::string name = SecondWord(text);
        if (keyword == "scene" || keyword == "part") {
            if (!std::regex_match(name, kName))
                Fail(number, "a name is made of a-z, 0-9 and -: '" + name + "'");
            if (keyword == "part") {
                if (parts.contains(name))
                    Fail(number, "a second part '" + name + "'");
                current = &parts[name];
            } else {
                if (!names.insert(name).second)
                    Fail(number, "a second scene '" + name + "'");
                current = &scenes.emplace_back(Scene{name, {}}).statements;
            }
        } else if (current == nullptr) {
            Fail(number, "a statement before the first scene or part");
        } else if (keyword == "use") {
            const auto part = parts.find(name);
            if (part == parts.end() || &part->second == current)
                Fail(number, "no part '" + name + "' above");
            current->insert(current->end(), part->second.begin(), part->second.end());
        } else {
            current->push_back({number, text});
        }
    }
    return scenes;
}

} // namespace gallery
