// Draws the skin: DrawSkin <folder for the pictures> <source file that embeds them>
#include "Screens/Screens.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace skin {
namespace {

namespace fs = std::filesystem;
using Files = std::map<int, fs::path>; ///< by resource id

constexpr int kIconId = 128;

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

Files WritePictures(const fs::path& folder) {
    Skin skin;
    for (const auto add :
         {AddFrame, AddClimate, AddBars, AddPlayers, AddLists, AddMenus, AddPopups, AddPhone, AddSetup})
        add(skin);

    Files files;
    const auto write = [&files](const fs::path& to, int id, const Image& image, int depth) {
        files[id] = to / (std::to_string(id) + ".bmp");
        WriteFile(files[id], EncodeBmp(image, depth));
    };
    for (const SkinPicture& picture : kSkinPictures)
        write(folder, picture.ResourceId(), skin.Finished(picture.id), picture.depth);
    write(folder / "icon", kIconId, DrawProgramIcon(), 24);
    return files;
}

/// The assembler reads the files, which spares the compiler megabytes of numbers.
std::string EmbeddingSource(const Files& files) {
    std::ostringstream data;
    std::ostringstream table;
    for (const auto& [id, path] : files) {
        const std::string name = "skin_" + std::to_string(id);
        data << "asm(R\"(.pushsection .rodata; .balign 4; " << name << ": .incbin " << path
             << "; .popsection)\");\n"
             << "extern \"C\" [[gnu::visibility(\"hidden\")]] const std::uint8_t " << name << '['
             << fs::file_size(path) << "];\n";
        table << "        {" << id << ", " << name << "},\n";
    }
    return "// Written by DrawSkin.\n#include \"Corvane/VeltGUI/SkinResources.h\"\n\n" + data.str() +
           "\nstd::span<const platform::Resource> SkinResources() {\n"
           "    static constexpr platform::Resource table[] = {\n" +
           table.str() + "    };\n    return table;\n}\n";
}

} // namespace
} // namespace skin

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: DrawSkin <picture folder> <source file>\n";
        return 2;
    }
    try {
        skin::RequireFonts();
        const auto files = skin::WritePictures(std::filesystem::absolute(argv[1]));
        skin::WriteFile(std::filesystem::absolute(argv[2]), skin::EmbeddingSource(files));
    } catch (const std::exception& fault) {
        std::cerr << "DrawSkin: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
