/*
 * Drives the game as a child process, one command line out and one JSON line back. Everything goes
 * through ask: run adds the demand for success, sees and can_press search the answer to "look",
 * and the waiting methods alternate such a check with short runs of frames.
 */
#include "journeys/journey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zuv {
namespace {

std::vector<std::string> with_folder(std::vector<std::string> options, const std::filesystem::path& data_folder) {
    options.insert(options.end(), {"--data-dir", data_folder});
    return options;
}

} // namespace

Journey::Journey(const std::filesystem::path& data_folder, std::vector<std::string> options)
    : drive_("zuv-drive", with_folder(std::move(options), data_folder)) {}

Journey::~Journey() {
    // A bad exit is recorded as a test failure rather than thrown, since this may run while an
    // exception from run unwinds the test.
    EXPECT_EQ(drive_.finish(), 0) << log();
}

nlohmann::json Journey::ask(const std::string& command) {
    drive_.write_line(command);
    const std::optional<std::string> line = drive_.read_line();
    // No line means the child has stopped answering, so there is nothing to parse.
    if (!line) {
        throw std::runtime_error(fmt::format("the game died at '{}'", command));
    }
    return nlohmann::json::parse(*line);
}

void Journey::run(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) {
        if (const nlohmann::json answer = ask(command); answer["ok"] != true) {
            // The screen's contents join the message. If the game is gone by now, ask throws its
            // own error instead.
            throw std::runtime_error(fmt::format("'{}': {}\n{}", command, answer.dump(), ask("look").dump()));
        }
    }
}

void in_both_editions(const std::function<void(const std::vector<std::string>& options)>& steps) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--phone"}}) {
        SCOPED_TRACE(options.empty() ? "desktop" : "phone");
        steps(options);
    }
}

void name_at_explore(Journey& player, const std::string& name, bool turn_right) {
    player.run({"frames 20", "press accept", "frames 450"});
    if (turn_right) {
        player.run({"press right", "frames 40"});
    }
    player.run({"press explore", "frames 30", "press display name", "type " + name, "frames 5", "press confirm",
                "frames 60", "press yes", "frames 500"});
}

bool Journey::sees(std::string_view words) {
    // The words must lie within a single text, in the same case.
    return std::ranges::any_of(ask("look")["texts"], [&](const nlohmann::json& shown) {
        return shown["text"].get<std::string>().find(words) != std::string::npos;
    });
}

bool Journey::can_press(std::string_view control) {
    // Unlike sees, this needs the whole name to match.
    return std::ranges::any_of(ask("look")["controls"],
                               [&](const nlohmann::json& found) { return found["name"] == control; });
}

bool Journey::waits_until(const std::function<bool()>& done, int patience) {
    // The check comes before the frames, so a condition already met costs none. A patience of 300
    // allows 30 checks, and 25 is rounded up to 30 frames.
    for (int frames = 0; frames < patience; frames += 10) {
        if (done()) {
            return true;
        }
        run({"frames 10"});
    }
    return false;
}

bool Journey::waits_for(std::string_view control, int patience) {
    return waits_until([&] { return can_press(control); }, patience);
}

bool Journey::waits_to_see(std::string_view words, int patience) {
    return waits_until([&] { return sees(words); }, patience);
}

} // namespace zuv
