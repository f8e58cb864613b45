/*
 * Lays the pictures of a folder's levels out as a grid of square tiles and writes them as one PNG.
 * The command's callback finds the files, sizes the grid by their number, then reads, titles and
 * draws one level at a time, in order of path.
 */
#include "levels/sheet_command.h"

#include "levels/disc_picture.h"
#include "levels/level_file.h"
#include "levels/listings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace zuv {
namespace {

namespace fs = std::filesystem;

constexpr int sheet_width = 2000;
constexpr int largest_tile = 800;
constexpr int smallest_tile = 250;

struct SheetOptions {
    std::string folder;
    std::string picture;
};

std::vector<fs::path> level_files_in(const fs::path& folder) {
    if (fs::is_regular_file(folder)) {
        return {folder};
    }
    std::vector<fs::path> files;
    // A folder that cannot be opened gives no entries and ends in the same error as an empty one.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        throw std::runtime_error(fmt::format("there are no levels in {}", folder.string()));
    }
    // directory_iterator has no set order; sorting keeps the tiles in the same places from run to
    // run.
    std::ranges::sort(files);
    return files;
}

/// A shipped level's name, from the designs beside its data/levels/SET/; otherwise empty.
std::string name_of(const fs::path& file) {
    const Slot slot = slot_of_file(file);
    const fs::path real = fs::canonical(file);
    // From /p/data/levels/SET/file, four steps up lead to /p. The path is made canonical first, as
    // lexically_normal works on the text alone and could step wrongly past symbolic links.
    const Project project{(real / "../../../..").lexically_normal()};
    if (project.level_file(slot) != real) {
        return "";
    }
    const std::vector<std::string> names = level_names(project, *slot.set);
    return slot.number <= std::ssize(names) ? names[slot.number - 1] : "";
}

std::string title_of(const fs::path& file, const Level& level) {
    std::string title =
        fmt::format("{} {}  {}", file.stem().string(), name_of(file),
                    level.has_solutions() ? fmt::format("{}t {:.0f}s", level.taps_target(), level.time_target() / 100.0)
                                          : "UNSOLVED");
    // The lettering has printable ASCII only.
    std::ranges::replace_if(
        title, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return title;
}

void draw_sheet(const SheetOptions& options) {
    constexpr double landscape = 1.4;
    const std::vector<fs::path> files = level_files_in(options.folder);
    const int count = static_cast<int>(files.size());
    // 20 levels give 6 columns and 4 rows, with tiles 333 wide. A single level takes one column,
    // and its tile is held to 800. Past 8 columns the tiles stay at 250 and the sheet grows wider
    // than 2000. The count is never 0, as level_files_in throws first.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(landscape * count))));
    const int side = std::clamp(sheet_width / columns, smallest_tile, largest_tile);
    Bitmap sheet(side * IVec2(columns, (count + columns - 1) / columns), {0, 0, 0, 255});
    for (int tile = 0; tile < count; ++tile) {
        const Level level = read_level_file(files[tile]);
        draw_disc_picture(sheet, side * IVec2(tile % columns, tile / columns), side, level,
                          title_of(files[tile], level));
    }
    write_whole_file(options.picture, encode_png(sheet));
}

} // namespace

void add_sheet_command(CLI::App& app) {
    // Parsing fills the options after this function has returned, so the callback shares ownership
    // of them.
    const auto options = std::make_shared<SheetOptions>();
    CLI::App& command = *app.add_subcommand("sheet", "Draw a folder's levels on one picture");
    command.add_option("FOLDER", options->folder, "A folder of level texts, or one level text")
        ->type_name("")
        ->required();
    command.add_option("FILE", options->picture, "The PNG to write")->type_name("")->required();
    command.callback([options] { draw_sheet(*options); });
}

} // namespace zuv
