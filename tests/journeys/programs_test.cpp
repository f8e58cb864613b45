/*
 * Runs the programs as a player or script would and judges them from outside, by exit code, error
 * text and the files they write. The first tests hand a program something unusable or take away
 * its display, fonts or sound; the last two send command lines to a session through Journey. The
 * temporary folder is declared before the program that uses it, so it is destroyed after it.
 */
#include "journeys/journey.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace zuv {
namespace {

using testing::HasSubstr;

TEST(Programs, RefuseWhatIsWrongInOneLine) {
    const TemporaryFolder folder;
    const std::vector<std::string> no_display = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
    // A display, but a graphics driver that cannot be found.
    const std::vector<std::string> no_graphics = {"SDL_VIDEODRIVER=offscreen", "LIBGL_DRIVERS_PATH=/nonexistent",
                                                  "SDL_AUDIODRIVER=absent"};
    // The last member is a reference, so both environment lists above must outlive the table. Some
    // values are only just wrong: 2026-02-30 is well formed but names no real day, 2026-2-3 lacks
    // its padding zeros, and 18446744073709551616 is 2^64, one past the largest unsigned 64-bit
    // number.
    const struct {
        std::string program;
        std::vector<std::string> arguments;
        std::string complaint;
        const std::vector<std::string>& environment;
    } cases[] = {
        {"zuv", {"--fast"}, "--fast", no_display},
        {"zuv", {"--size", "1280"}, "--size", no_display},
        {"zuv", {"--data-dir", folder.path()}, "no display", no_display},
        {"zuv", {"--data-dir", folder.path()}, "no usable graphics", no_graphics},
        {"zuv-drive", {"--date", "2026-02-30"}, "--date", no_display},
        {"zuv-drive", {"--date", "2026-2-3"}, "--date", no_display},
        {"zuv-drive", {"--seed", "-1"}, "--seed", no_display},
        {"zuv-drive", {"--seed", "18446744073709551616"}, "--seed", no_display},
        {"zuv-drive", {"--data-dir", "/dev/null/zuv"}, "/dev/null", no_display},
        {"zuv-server", {"--bogus"}, "--bogus", no_display},
        {"zuv-server", {"set", "KEY"}, "VALUE", no_display},
    };
    for (const auto& [name, arguments, complaint, environment] : cases) {
        ChildProgram program(name, arguments, environment);
        EXPECT_EQ(program.finish(), 1) << complaint;
        EXPECT_THAT(program.errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }
}

TEST(Programs, AMissingFontStopsTheStartWithItsName) {
    const TemporaryFolder folder;
    // Fontconfig searches its own configuration folders for a relative name, so the path has to be
    // absolute.
    const std::string no_fonts = std::filesystem::absolute("fixtures/no_fonts.conf");
    ChildProgram drive("zuv-drive", {"--data-dir", folder.path()}, {"FONTCONFIG_FILE=" + no_fonts});
    EXPECT_EQ(drive.finish(), 1);
    EXPECT_THAT(drive.errors(), HasSubstr("fonts-manrope"));
    EXPECT_EQ(std::ranges::count(drive.errors(), '\n'), 1) << drive.errors();
}

TEST(Programs, TheGameRunsWithoutSoundAndQuitsOnSigterm) {
    const TemporaryFolder folder;
    ChildProgram game("zuv", {"--data-dir", folder.path(), "--size", "64x64"},
                      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=absent"});
    // Polls at most 3000 times, 20 ms apart, so for about a minute. A signal sent sooner could end
    // the game before it writes the line that the last check looks for.
    for (int wait = 0; wait < 3000 && game.errors().find("No sound device") == std::string::npos; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    game.send_signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("No sound device"));
}

TEST(Drive, AnswersEveryWrongLineAndGoesOn) {
    const TemporaryFolder folder;
    Journey journey(folder.path());
    for (const char* line : {"", "fly", "frames", "frames -1", "frames 2 3", "click 1 nan", "key Nothing", "press \xff",
                             "shot /dev/null/a.png", "listen /dev/null/a.wav 1"}) {
        EXPECT_EQ(journey.ask(line)["ok"], false) << line;
    }
    // The same session still obeys after all those refusals. A key's name may contain a space,
    // whereas a second number after frames is refused.
    journey.run({"frames 2", "key Left Shift"});
}

TEST(Drive, WorksTheWidgetsInBothEditions) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--phone"}}) {
        const TemporaryFolder folder;
        Journey journey(folder.path(), options);
        journey.run({"gallery", "press cell 2"});
        EXPECT_TRUE(journey.sees("pressed cell 2"));
        EXPECT_FALSE(journey.can_press("disabled"));
        EXPECT_FALSE(journey.can_press("cell 18"));

        journey.run({"press name", "type two words", "key Return"});
        EXPECT_TRUE(journey.sees("entered two words"));

        journey.run({"shot " + (folder / "a.png").string(), "listen " + (folder / "a.wav").string() + " 60"});
        EXPECT_GT(std::filesystem::file_size(folder / "a.png"), 10'000U);
        // After the 44-byte WAV header, 60 frames of sound take 48,000 steps of four bytes, 800
        // steps a frame: 192,044 bytes in all.
        EXPECT_EQ(std::filesystem::file_size(folder / "a.wav"), 44U + 48'000 * 4);
    }
}

} // namespace
} // namespace zuv
