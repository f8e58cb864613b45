#include "drive/wander_commands.h"

#include "drive/stuck_watch.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/widgets/inspection.h"
#include "screens/share/screen_capture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <random>
#include <stdexcept>

namespace zuv::drive {
namespace {

constexpr Key keys[] = {
    Key::escape,  Key::escape,  Key::space,   Key::space,   Key::enter,   Key::backspace, Key::tab,
    Key::up,      Key::down,    Key::left,    Key::right,   Key::home,    Key::end,       Key::forward_delete,
    key_for('a'), key_for('e'), key_for('r'), key_for('z'), key_for('1'), key_for('0'),   key_for('-'),
};

/// What players type, and what they should not be able to break anything with.
constexpr std::string_view typed_texts[] = {
    "a",
    "Zuv",
    "level one",
    "Ünïcödé ß",
    "漢字かな",
    "😀👍🏽",
    "   ",
    "%s %n {} {0}",
    "'; DROP TABLE levels;--",
    "../../settings",
    "0123456789",
    "\t",
    "averyveryveryveryveryverylongnamethatgoesonandonandonandonandonandon",
};

/// The editions' sizes and a few that no edition has.
constexpr IVec2 sizes[] = {{1280, 720}, {576, 1024}, {1920, 1080}, {720, 1280}, {800, 600}, {320, 480}, {2560, 600}};

class Wanderer {
public:
    Wanderer(ScriptedPlayer& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// One thing a player might do, and the frames that it takes.
    int act() {
        struct Action {
            int weight;
            int (Wanderer::*run)();
        };
        static constexpr Action actions[] = {
            {28, &Wanderer::press_control}, {14, &Wanderer::tap},     {8, &Wanderer::hold},  {8, &Wanderer::drag},
            {16, &Wanderer::press_key},     {4, &Wanderer::hold_key}, {6, &Wanderer::type},  {3, &Wanderer::turn_wheel},
            {1, &Wanderer::resize},         {1, &Wanderer::draw},     {11, &Wanderer::idle},
        };
        int total = 0;
        for (const Action& action : actions) {
            total += action.weight;
        }
        int choice = between(0, total - 1);
        for (const Action& action : actions) {
            if ((choice -= action.weight) < 0) {
                return (this->*action.run)() + rest();
            }
        }
        return 0;
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    template <typename Item, std::size_t count>
    const Item& any_of(const Item (&items)[count]) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(count) - 1))];
    }

    Vec2 anywhere() {
        const Vec2 size = platform().screen_size();
        return {std::uniform_real_distribution(0.0F, size.x)(random_),
                std::uniform_real_distribution(0.0F, size.y)(random_)};
    }

    int frames(int count) {
        player_.frames(count);
        return count;
    }

    int rest() { return frames(between(0, 20)); }

    int press_control() {
        const ScreenContents contents = inspect_screen();
        if (contents.controls.empty()) {
            return tap();
        }
        const auto& control =
            contents.controls[static_cast<std::size_t>(between(0, static_cast<int>(contents.controls.size()) - 1))];
        player_.click(control.point);
        return 2;
    }

    int tap() {
        player_.click(anywhere());
        return 2;
    }

    int hold() {
        player_.button_down(anywhere());
        const int held = frames(between(1, 90));
        player_.button_up();
        return held + 2;
    }

    int drag() {
        const int moving = between(2, 40);
        player_.drag(anywhere(), anywhere(), moving);
        return moving + 2;
    }

    int press_key() {
        player_.key(any_of(keys));
        return 2;
    }

    int hold_key() {
        const Key key = between(0, 3) == 0 ? any_of(keys) : Key::space;
        player_.key_down(key);
        const int held = frames(between(1, 60));
        player_.key_up(key);
        return held + 2;
    }

    int type() {
        player_.type(std::string(any_of(typed_texts)));
        return 1;
    }

    int turn_wheel() {
        player_.turn_wheel(static_cast<float>(between(-3, 3)));
        return 1;
    }

    int resize() {
        const IVec2 size = between(0, 2) == 0 ? IVec2{between(240, 2400), between(240, 1600)} : any_of(sizes);
        platform().set_resolution(size, false);
        return frames(1);
    }

    /// Frames draw nothing headless, so the drawing is asked for now and then.
    int draw() {
        renderer().draw();
        return 0;
    }

    int idle() { return frames(between(10, 240)); }

public:
    /// What a player tries on a screen that seems stuck, one way out after another, the frames of each, until
    /// `moved_on` says that one led somewhere: the back key, each control within reach, then strokes across the
    /// whole screen, as a card that asks for a drag on the disc would have them do.
    bool tries_ways_out(const std::function<bool(int)>& moved_on) {
        player_.key(Key::escape);
        if (moved_on(2 + frames(60))) {
            return true;
        }
        const ScreenContents contents = inspect_screen();
        for (const auto& control : contents.controls) {
            player_.click(control.point);
            if (moved_on(2 + frames(60))) {
                return true;
            }
        }
        constexpr int stroke_frames = 40;
        const Vec2 size = platform().screen_size();
        const Vec2 strokes[][2] = {{{0, size.y}, {size.x, 0}},
                                   {{0, 0}, {size.x, size.y}},
                                   {{0, size.y / 2}, {size.x, size.y / 2}},
                                   {{size.x / 2, 0}, {size.x / 2, size.y}}};
        for (const auto& [from, to] : strokes) {
            player_.drag(from, to, stroke_frames);
            if (moved_on(stroke_frames + 2 + frames(60))) {
                return true;
            }
        }
        return false;
    }

private:
    ScriptedPlayer& player_;
    std::mt19937_64 random_;
};

/// Kept from one command to the next, so that a screen that stands still across them is told.
StuckWatch stuck_watch;
std::int64_t frames_wandered = 0;

} // namespace

void wander(Request& request) {
    const auto seed = static_cast<std::uint64_t>(request.count());
    const int frames = request.count();
    request.end();

    Wanderer wanderer(request.player, seed);
    int run = 0;
    while (run < frames && !engine().quitting()) {
        const int taken = wanderer.act();
        run += taken;
        frames_wandered += taken;
        // As `frames` does: the pictures of a share are written off the main thread.
        if (auto* capture = Screen_capture::find()) {
            capture->wait_for_writes();
        }
        if (engine().quitting()) {
            break;
        }
        if (!stuck_watch.look(frames_wandered)) {
            continue;
        }
        // A random player can miss the way out of a screen that has one, such as the back key during play.
        std::optional<std::string> stuck;
        const bool moved_on = wanderer.tries_ways_out([&](int spent) {
            run += spent;
            frames_wandered += spent;
            stuck = stuck_watch.look(frames_wandered);
            return !stuck || engine().quitting();
        });
        if (!moved_on) {
            throw std::runtime_error(*stuck);
        }
    }
    request.answer["frames"] = run;
    request.answer["quit"] = engine().quitting();
    if (!engine().quitting()) {
        request.answer["screen"] = describe_screen();
    }
}

} // namespace zuv::drive
