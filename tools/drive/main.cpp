#include "app/game.h"
#include "app/program.h"
#include "drive/commands.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace {

std::chrono::year_month_day read_date(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char more = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &more);
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (read != 3 || year < 1970 || !date.ok()) {
        throw CLI::ValidationError("--date", "expected a day as YYYY-MM-DD");
    }
    return date;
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
    parser.add_option("--seed", setup.seed, "The seed of the random numbers")->type_name("N");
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
        ScriptedPlayer player(*machine);
        const Game game(options, std::move(machine));

        for (std::string line; std::getline(std::cin, line);) {
            std::cout << drive::answer(player, line) << std::endl;
        }
    });
}
