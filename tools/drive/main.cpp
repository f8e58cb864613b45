/*
 * Runs the game headless and drives it from standard input, one command and one answer at a time.
 * The seed and date are parsed strictly by the helpers here, whose errors go out as CLI11
 * validation errors. The options fill a setup, the setup makes the platform, and the scripted
 * player and the game share that one platform. The run lasts until the input ends.
 */
#include "app/game.h"
#include "app/program.h"
#include "drive/commands.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

namespace {

/// The digits of `text` from `from` on, of which there must be `length`; -1 otherwise.
int digits_at(std::string_view text, std::size_t from, std::size_t length) {
    const std::string_view digits = text.substr(from, length);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The length test refuses "5" where two digits are due, and the end test refuses "1x", where
    // the parser stops early.
    const bool whole = digits.size() == length && error == std::errc() && end == digits.end() && value >= 0;
    return whole ? value : -1;
}

/// Exactly YYYY-MM-DD, so that no other spelling of a day is taken.
std::chrono::year_month_day read_date(const std::string& text) {
    const int year = digits_at(text, 0, 4);
    const int month = digits_at(text, 5, 2);
    const int day = digits_at(text, 8, 2);
    // The length and both dashes are checked here because the three reads look only at their own
    // digits: 2026/01/05 has good numbers and is still refused.
    const bool spelled = text.size() == 10 && text[4] == '-' && text[7] == '-' && month >= 0 && day >= 0;
    const std::chrono::year_month_day date =
        std::chrono::year(year) / static_cast<unsigned>(month) / static_cast<unsigned>(day);
    // A failed read may already have gone into the date as a huge unsigned number, so the spelling
    // is tested first. The calendar check then refuses days such as 2026-02-30.
    if (!spelled || year < 1970 || !date.ok()) {
        throw CLI::ValidationError("--date", "expected a day as YYYY-MM-DD");
    }
    return date;
}

/// CLI11 would take "-1" as the largest number and let one that is too long pass unchanged.
std::uint64_t read_seed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Parsing must use up the whole text, so "12x" fails. A number too large for 64 bits sets the
    // error, and an unsigned parse accepts no minus sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    }
    return seed;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zuv;

    CLI::App parser("Zuv without a window, on a virtual clock. It reads one command a line from standard input and "
                    "answers each with a line of JSON.",
                    "zuv-drive");
    parser.footer(drive::describe_commands());
    Options options;
    options.declare(parser);
    HeadlessPlatform::Setup setup;
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { setup.seed = read_seed(text); }, "The seed of the random numbers")
        ->type_name("N");
    parser
        .add_option_function<std::string>(
            "--date", [&](const std::string& text) { setup.date = read_date(text); },
            "The day on which the run begins, at noon")
        ->type_name("YYYY-MM-DD");
    parser.add_option("--locale", setup.locale, "The system's language, such as de or zh_TW")->type_name("TAG");

    return run_program(parser, argc, argv, [&] {
        setup.data_folder = options.data_folder();
        setup.screen_size = options.window_size();
        auto machine = std::make_unique<HeadlessPlatform>(setup);
        // The player refers to the platform object itself, so it is made before the pointer moves
        // into the game. The move changes the owner and not the object's address, and the
        // reference stays good while the game lives.
        ScriptedPlayer player(*machine);
        const Game game(options, std::move(machine));

        for (std::string line; std::getline(std::cin, line);) {
            // The line is flushed at once, since a program that waits for this answer before
            // sending its next command would otherwise hang.
            std::cout << drive::answer(player, line) << std::endl;
        }
    });
}
