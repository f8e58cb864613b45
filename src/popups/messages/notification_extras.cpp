// What the odd message types show beyond the table of notification_layouts.cpp. Lists and indices from outside
// (the competition's data, the opener's number) are checked here: what is missing is left out, never read past.

#include "popups/messages/notification_extras.h"

#include "community/follow/follow_pop_ups.h"
#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/widgets/image.h"
#include "popups/cooldown/slowmode_countdown.h"
#include "screens/share/screen_capture.h"
#include "state/build_settings.h"
#include "state/checked_index.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/competition_countdown.h"
#include "ui/widgets/logos.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::POP_UP_generic {

using namespace BUTTONS;

namespace {

// One bold, centred-on-`at` line that shrinks to fit its box. The lower limit is 20 or the wanted
// size, whichever is smaller, so a line of 55 may shrink to 20 while one of 16 stays at 16.
Text& add_line(Node& panel, std::string text, float size, Colour colour, Vec2 at, Vec2 box = {480, 90}) {
    TextStyle style = styles::plain(static_cast<int>(size), colour);
    style.weight = Weight::bold;
    style.shrink_to = std::min(size, 20.0F);
    return add_text(panel, std::move(text), style).sized(box.x, box.y).at(at.x, at.y);
}

std::string support_text() {
    // Looked up with find, which adds no entry to the settings when the address is missing. The
    // text then ends after the support line with nothing below it.
    const auto address = build_settings.addresses.find("support_mail");
    return fmt::format("{}\n{}", Text_Data::SETUP_contact_support,
                       address == build_settings.addresses.end() ? "" : address->second);
}

/// The creator of the competition level being played is of high quality.
bool running_level_by_quality_creator() {
    using Explore_Manager::LevelFamily;
    // A list that is not there, or a level number outside it, gives no level and so counts as not
    // of high quality.
    const auto quality_of = [](LevelFamily family) {
        const Explore_Manager::LevelList& run = Explore_Manager::levels(family);
        const LevelRecord* level = run ? zuv::entry_at(*run, FOCUS_main::get_current_level_num()) : nullptr;
        return level && level->creator_quality >= RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD;
    };
    // A mode's list is consulted only while that mode is active, because the same level number
    // would pick an unrelated entry from the other list.
    return (FOCUS_speedrun::SPEEDRUN_ACTIVE && quality_of(LevelFamily::SPEEDRUN)) ||
           (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE && quality_of(LevelFamily::FIRST_TO_FINISH));
}

/// Shows the saved share picture on its message once every picture asked for is on the disk, however soon after the
/// share the message opened. A picture that cannot be read is left out.
class screenshot_when_written final : public Component {
public:
    // Called frame after frame and does nothing until the writes are finished. With no capture
    // object there is nothing to wait for, so it goes straight on to read the file.
    void on_frame() override {
        Screen_capture* capture = Screen_capture::find();
        if (done_ || (capture && !capture->writes_done())) {
            return;
        }
        // Set before the file is read, so that a failure is tried and logged once and not again on
        // each frame.
        done_ = true;
        const std::optional<std::string> bytes = read_file(Screen_capture::share_picture());
        std::optional<Bitmap> picture = bytes ? decode_image(*bytes) : std::nullopt;
        // Covers a file that could not be read, one that could not be decoded and an empty
        // picture. Without the size test the ratio below could divide by zero.
        if (!picture || picture->size.x <= 0 || picture->size.y <= 0) {
            spdlog::warn("the saved screenshot could not be read back");
            return;
        }
        Node& panel = node();
        // Leaves 30 units free on each side of the panel and allows a height of 800.
        const Vec2 room{panel.get<Rect>()->size().x - 60, 800};
        const float ratio = static_cast<float>(picture->size.x) / static_cast<float>(picture->size.y);
        // Fits the picture into the room without distorting it: one that is wider in shape than
        // the room takes the full width, any other the full height. In a room of 540 by 800, with
        // a ratio of 0.675, a picture of 1080 by 1920 (0.5625) becomes 450 by 800, and one of 1920
        // by 1080 (1.78) becomes 540 by about 304.
        const Vec2 size = ratio > room.x / room.y ? Vec2(room.x, room.x / ratio) : Vec2(room.y * ratio, room.y);
        // The bitmap is moved away here, so its size has to be read before this line.
        add_image(panel, Picture::from_bitmap(std::move(*picture)))
            .decorative()
            .sized(size.x, size.y)
            .at(0, 50)
            .named("screenshot");
    }

private:
    bool done_ = false;
};

} // namespace

// Empties the message's details so that the amount stands alone. The amount is twice the remote
// reward: a reward of 50 shows as +100.
void add_world_complete_amount(const MessageFrame& frame) {
    frame.details.set_text("");
    add_amount(frame.panel, Currency::bits, fmt::format("+{}", 2 * RemoteVariables::WORLD_COMPLETE_REWARD))
        .at(20, -40)
        .scaled(1.5F);
}

void add_perfect_target_amount(const MessageFrame& frame) {
    add_amount(frame.panel, Currency::bits, fmt::format("+{}", first_win_reward())).at(20, -80).scaled(1.5F);
}

void add_new_amount(const MessageFrame& frame, Currency currency) {
    Text& amount = add_amount(frame.panel, currency, fmt::format("+   {}", frame.number)).at(-60, 0).scaled(2);
    // The icon stands in the gap between the plus and the number.
    if (Node* picture = amount.node().child(0)) {
        picture->get<Rect>()->anchored({0, 0.5F}, {25, 0});
        picture->get<Rect>()->set_size({16, 16});
    }
}

void add_world_locked_texts(const MessageFrame& frame) {
    const std::string* name = zuv::entry_at(Text_Data::MENU_play_title_, frame.number);
    const std::string* subtitle = zuv::entry_at(Text_Data::MENU_play_subtitle_, frame.number);
    const auto* colour = zuv::entry_at(Colours::PLAY_menu_colour_, frame.number);
    // All three entries are needed. A number missing from any table adds neither line, so a name
    // never appears without its subtitle.
    if (!name || !subtitle || !colour) {
        return;
    }
    add_line(frame.panel, *name, UI_layout::fontsize_very_large_canvas, Colours::white, {0, 40}, {480, 110});
    add_line(frame.panel, *subtitle, UI_layout::fontsize_medium_large_canvas, *colour, {0, -30}, {480, 50});
}

void add_cooldown_countdown(const MessageFrame& frame) {
    // The text is filled in at once, so the line is not empty before the component's first update.
    Text& countdown = add_line(frame.panel, countdown_text(slowmode_countdown::seconds_left(frame.number)),
                               UI_layout::fontsize_medium_large_canvas, Colours::white, {0, -80}, {480, 50})
                          .named("countdown");
    // Only numbers 1 and 2 get the component that keeps the countdown running; for another number
    // the line keeps the text it opened with.
    if (frame.number == 1 || frame.number == 2) {
        frame.panel.add<slowmode_countdown>().set_countdown_text(frame.number, countdown);
    }
}

void colour_quality_creator(const MessageFrame& frame) {
    if (running_level_by_quality_creator()) {
        frame.details.coloured(Colours::UI_explore_creator_quality_1);
    }
}

void add_follow_button(const MessageFrame& frame) {
    const std::string& creator = SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME;
    // Without a creator's name there is nobody to follow, and the message shows no button.
    if (creator.empty()) {
        return;
    }
    // Read once as the message opens. The button's label, look, name and action all use this one
    // value, so the press does what the label says even if the state changes in the meantime.
    const bool following = SaveDataManager::check_following(creator);
    Button& button =
        make_dynamic_button(frame.panel, Width::wide, following ? Content::unfollow : Content::follow, Paint::explore,
                            Across::centre, Height::small_footer, following ? Face::wireframe : Face::filled)
            .named(following ? "unfollow" : "follow");
    once_open(button, [following] {
        if (following) {
            unfollow_this_creator();
        } else {
            Explore_Manager::following_save_creator_index = -1;
            follow_this_creator();
        }
    });
}

void add_competition_countdown(const MessageFrame& frame) {
    // The competition's name is left out when the number has no title, but the countdown below is
    // added either way.
    if (const std::string* run = zuv::entry_at(Text_Data::MENU_focus_title_, frame.number)) {
        add_line(frame.panel, *run, 70, Colours::white, {0, 90}, {480, 80});
    }
    // The component is handed the message's own title and details to write to, so no texts of its
    // own are added.
    frame.panel.add<olympus_countdown_completed>().set_countdown_text(1, frame.title, frame.details);
}

void add_winners(const MessageFrame& frame) {
    spdlog::info("FOCUS_main.PREVIOUS_WINNERS_SPEEDRUN.Length = {}", FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.size());
    // One row for each competition: its index in the title table, its running board, its past
    // winners and the height of its heading. The board and the winners are references, which
    // serves here because the rows last no longer than this call.
    const struct {
        int run;
        const Explore_Manager::RecordList<CompetitionRecord>& board;
        const std::vector<std::string>& winners;
        float y;
    } runs[] = {
        {0, Explore_Manager::SPEEDRUN_, FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN, 10},
        {2, Explore_Manager::FIRST_TO_FINISH_, FOCUS_main::PREVIOUS_WINNERS_ENDURANCE, -160},
    };
    for (const auto& run : runs) {
        const std::string* name = zuv::entry_at(Text_Data::MENU_focus_title_, run.run);
        std::string heading = name ? *name : "";
        // The board is of the running competition; the winners are of the one before it.
        if (run.board && !run.board->empty()) {
            // If the first record of the board carries number 12, the heading ends in 11. With no
            // board, or an empty one, the heading is the title alone.
            heading += fmt::format(" {}", run.board->front().NUM - 1);
        }
        add_line(frame.panel, heading, 45, Colours::white, {0, run.y}, {480, 60});
        // A competition without a winner yet shows no name.
        if (!run.winners.empty()) {
            // Shows only the last name of the list, 60 below its heading: at -50 for the first
            // competition and at -220 for the second.
            add_line(frame.panel, run.winners.back(), 55, Colours::UI_olympus, {0, run.y - 60}, {480, 70});
        }
    }
}

void add_competition_locked_texts(const MessageFrame& frame) {
    // The size of 99 is the upper limit: a longer translation shrinks to fit the 480 by 110 box.
    add_line(frame.panel, Text_Data::MENU_main_subtitle_[0], 99, Colours::UI_play, {0, 40}, {480, 110});
    add_line(frame.panel, Text_Data::FOCUS_unlock_worlds_1_7, 55, Colours::white, {0, -50}, {480, 120});
}

void add_desktop_advert(const MessageFrame& frame) {
    // The logo hangs on an empty rectangle that gives it its place, 240 above the centre, so the
    // scale applies to the logo alone.
    add_maker_logo(add_rect(frame.panel, {0, 0}).at(0, 240).node()).set_scale(0.8F);
    // Without a configured store address the message keeps its logo and leaves out the button,
    // which would lead nowhere.
    if (!has_external_address("desktop_store")) {
        return;
    }
    // The size and place set at the end of the chain replace those that the Width and Height
    // arguments give.
    Button& store = make_dynamic_button(frame.panel, Width::long_400, Content::desktop_store, Paint::darker,
                                        Across::centre, Height::y_minus_315)
                        .named("desktop store")
                        .sized(345, 76)
                        .at(0, -265);
    once_open(store, [] { open_external_address("desktop_store"); });
}

void add_login_failed_texts(const MessageFrame& frame) {
    // Number 1 is the case of too many wrong tries: the details turn to the delete colour and tell
    // how long logins stay blocked. Other numbers keep the details they came with. The support
    // text is added in both cases.
    if (frame.number == 1) {
        frame.details.coloured(Colours::delete_level);
        frame.details.at(0, -10);
        // As it stood when the message opened: it does not count down.
        frame.details.set_text(fmt::format("{}\n\n{}", Text_Data::SETUP_too_many_incorrect_tries,
                                           countdown_text(SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED_TIMER)));
    }
    // A copy, so that the smaller size does not alter the shared style.
    TextStyle style = styles::details;
    style.size = UI_layout::fontsize_medium_canvas - 4;
    add_text(frame.panel, support_text(), style).sized(400, 100).at(0, -130);
}

void add_quit_button(const MessageFrame& frame) {
    // Both editions: without it the phone edition offers no way on from a login taken over elsewhere.
    Button& quit = make_dynamic_button(frame.panel, Width::long_400, Content::quit_game, Paint::settings,
                                       Across::centre, Height::y_minus_315)
                       .named("quit")
                       .sized(400, 76)
                       .at(0, -190);
    // Quitting is asked for first and the message closes after it, so the message does not stay up
    // if the call returns.
    once_open(quit, [] {
        android_back_button_controller::QUIT_GAME();
        close_pop_up();
    });
}

// An unknown holder gives an empty line and not an error. The name stays on one line and shrinks
// from 75 down to 20 to fit a width of 450.
void add_title_holder_name(const MessageFrame& frame) {
    TextStyle style = styles::plain(75, Colours::white);
    style.weight = Weight::bold;
    style.wrap = false;
    style.shrink_to = 20;
    add_text(frame.panel, RemoteVariables::GOD_OF_OLYMPUS.value_or(""), style).sized(450, 100).at(0, -140);
}

void add_you_hold_the_title_texts(const MessageFrame& frame) {
    frame.details.set_text(fmt::format("{}\n\n{}\n\n{}", Text_Data::FOCUS_you_have_touch_of_god_power,
                                       Text_Data::FOCUS_choose_levels_wisely,
                                       Text_Data::FOCUS_you_can_touch_1_lvl_per_day));
    add_line(frame.panel, Text_Data::FOCUS_you_are_now_goo, 55, Colours::white, {0, 20}, {480, 80});
}

void add_screenshot(const MessageFrame& frame) {
    // The first check is made at once, so a picture already on the disk appears with the message.
    // Otherwise the component repeats the check on later frames, and its flag keeps the picture
    // from being added twice.
    frame.panel.add<screenshot_when_written>().on_frame();
}

void add_tips_and_rules(const MessageFrame& frame) {
    frame.title.set_text(Text_Data::SETUP_tips);
    frame.title.at(0, 420);
    frame.details.set_text(tips_text());
    // Replaces the whole style, so the colour and the size must be set after it or they would be
    // lost.
    frame.details.style = styles::paragraph;
    frame.details.coloured(Colours::UI_settings);
    frame.details.style.size = UI_layout::fontsize_medium_canvas - 4;
    // The boxes are stacked without overlapping: the tips reach from 370 down to 50, the rules'
    // heading from 15 to -55, and the rules from -70 to -470. Making one taller means moving the
    // others.
    frame.details.sized(440, 320).at(0, 210);

    // The rules borrow the styles of the title and the details, so this must come after the
    // details have been styled; the two halves of the message then look alike.
    add_text(frame.panel, Text_Data::SETUP_rules, frame.title.style).sized(480, 70).at(0, -20);
    add_text(frame.panel, rules_text(), frame.details.style).coloured(Colours::UI_settings).sized(440, 400).at(0, -270);
}

} // namespace zuv::POP_UP_generic
