/*
 * Turns the text of a design file into named levels. Each line loses its comment and is cut at
 * semicolons into statements, which a reader applies at once to the level begun last. A `level`
 * statement must therefore come first, and order counts: a later stroke paints over an earlier
 * one. The reader keeps its state from line to line, and the first mistake ends the reading with
 * its file and line.
 */
#include "levels/design/design_file.h"

#include "levels/design/notation.h"
#include "levels/design/stroke.h"
#include "levels/level_file.h"
#include "levels/proof/daily_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zuv {
namespace {

using Words = std::vector<std::string>;

// A semicolon needs no place here, because it has already ended the statement before a name is
// checked.
constexpr std::string_view forbidden_in_names = ":<>*|/\"";

Words words_of(const std::string& statement) {
    std::istringstream stream(statement);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Ignores case, so "Loop" and "loop" clash. The letters pass as unsigned char because
// `std::tolower` is undefined for negative values.
bool are_same_name(std::string_view one, std::string_view other) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(one, other, {}, lower, lower);
}

class DesignReader {
public:
    explicit DesignReader(const LevelSet& set) : set_(set) {}

    // A line without "//" is kept whole, as `find` then gives npos. A statement can't run on into
    // the next line.
    void read_line(const std::string& line) {
        std::istringstream statements(line.substr(0, line.find("//")));
        for (std::string statement; std::getline(statements, statement, ';');) {
            // Blank lines and doubled semicolons give no words. Skipping them lets
            // `read_statement` rely on a first word.
            if (const Words words = words_of(statement); !words.empty()) {
                read_statement(words);
            }
        }
    }

    const std::vector<Design>& designs() const { return designs_; }

private:
    void read_statement(const Words& words) {
        const std::string& command = words.front();
        const Words arguments(words.begin() + 1, words.end());
        if (command == "level") {
            // Joining the words again leaves single spaces in the name, however many the file has.
            begin_level(fmt::format("{}", fmt::join(arguments, " ")));
        } else if (designs_.empty()) {
            throw std::runtime_error("begin with \"level NAME\"");
        } else if (std::isdigit(static_cast<unsigned char>(command.front())) != 0) {
            // A stroke begins with its ring, so the first word is part of the stroke and all words
            // are passed on.
            paint_stroke(designs_.back().level, words, group_repeats_);
        } else if (command == "repeat" || (command == "end" && arguments.empty())) {
            // A new `repeat` replaces the group before it, so groups don't nest. `end` has no
            // arguments, so the same assignment clears the group.
            group_repeats_ = arguments;
        } else {
            set_option(designs_.back().level, command, arguments);
        }
    }

    void begin_level(const std::string& name) {
        if (name.empty() || std::ssize(name) > GlobalSettings::MAXIMUM_CHARACTERS ||
            name.find_first_of(forbidden_in_names) != std::string::npos) {
            throw std::runtime_error(fmt::format("a name has 1 to {} characters, and none of {}",
                                                 GlobalSettings::MAXIMUM_CHARACTERS, forbidden_in_names));
        }
        if (std::ranges::any_of(designs_, [&](const Design& other) { return are_same_name(other.name, name); })) {
            throw std::runtime_error(fmt::format("there is already a level \"{}\"", name));
        }
        // Checked before the new level is added, so a set of 50 accepts the 50th and refuses the
        // 51st.
        if (std::ssize(designs_) == set_.size) {
            throw std::runtime_error(fmt::format("{} has only {} levels", set_.name, set_.size));
        }
        // Levels count from 1.
        const int number = static_cast<int>(designs_.size()) + 1;
        Level level;
        level.set_background(set_.usual_theme(number));
        // The usual options go in before the level's own statements are read, so that a `daily`
        // statement can replace them.
        for (int option = 0; set_.role == SetRole::daily && option < shipped_daily_options; ++option) {
            level.set_daily_option(option, usual_daily_option(number, option));
        }
        designs_.push_back({name, level});
        // A group left open ends with its level.
        group_repeats_.clear();
    }

    static void set_option(Level& level, const std::string& option, const Words& values) {
        const bool has_one_value = values.size() == 1;
        if (option == "turn" && has_one_value) {
            // Turns what is painted so far; strokes that follow stay where they are written.
            turn_level(level, read_number(values[0], -column_count, column_count));
        } else if (option == "theme" && has_one_value) {
            level.set_background(read_number(values[0], 0, background_count - 1));
        } else if (option == "camera" && has_one_value) {
            level.set_camera_effect(read_number(values[0], 0, camera_effect_count - 1));
        } else if (option == "shapes") {
            for (const std::string& value : values) {
                // Effects are only switched on here, so several `shapes` statements add up.
                level.set_shape_effect(read_number(value, 0, shape_effect_count - 1), true);
            }
        } else if (option == "daily" && values.size() == shipped_daily_options) {
            for (int index = 0; index < shipped_daily_options; ++index) {
                level.set_daily_option(index, read_daily_option(values[index]));
            }
        } else {
            throw std::runtime_error(fmt::format("no statement is \"{}\" with {} values", option, values.size()));
        }
    }

    // Held by reference, so the set must outlive the reader.
    const LevelSet& set_;
    std::vector<Design> designs_;
    Words group_repeats_;
};

} // namespace

std::vector<Design> read_design_file(const std::filesystem::path& path, const LevelSet& set) {
    DesignReader reader(set);
    std::istringstream lines(read_whole_file(path));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            reader.read_line(line);
        } catch (const std::runtime_error& mistake) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, mistake.what()));
        }
    }
    return reader.designs();
}

} // namespace zuv
