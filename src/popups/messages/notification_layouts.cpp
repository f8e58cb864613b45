/*
 * Turns a message's type number into the look of its panel, mostly by looking the type up in
 * constant tables. lay_out_panel runs first, on the bare panel; decorate_message runs once the two
 * texts exist and works in a fixed order: early extras, pictures, text rules, late extras. A type
 * with no row in a table is left as the opener made it, so a new type needs rows only for what
 * differs. The remaining functions answer separate questions: whether a tap beside closes the
 * message, what a first win pays, and the text of the tips and rules.
 */
#include "popups/messages/notification_layouts.h"

#include "core/game/game_manager.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "popups/messages/notification_extras.h"
#include "popups/messages/notifications.h"
#include "state/checked_index.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/current_online_level.h"
#include "state/store/settings.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace zuv::POP_UP_generic {
namespace {

using M = Message;

// A zero width keeps the panel's own size and an unset y keeps its height on the screen, so a row
// can resize, move or do both. likes_tutorial only moves, to 320; tips_and_rules does both.
struct PanelRule {
    M type;
    Vec2 size{};
    std::optional<float> y;
};

// The lookup stops at the first match, so a second row for the same type would have no effect.
constexpr PanelRule panel_rules[] = {
    {M::perfect_target_goal, {500, 400}},  {M::new_likes, {520, 400}},
    {M::new_deltas, {520, 400}},           {M::done, {400, 300}},
    {M::competition_winners, {520, 740}},  {M::competition_locked, {520, 660}},
    {M::desktop_advert, {450, 700}},       {M::likes_tutorial, {}, 320},
    {M::logged_in_elsewhere, {500, 550}},  {M::new_title_holder, {520, 700}},
    {M::you_hold_the_title, {520, 900}},   {M::screenshot_saved, {750, 1100}},
    {M::tips_and_rules, {520, 1000}, -30},
};

/// A picture of the icon font, drawn at `size` units.
struct PictureRule {
    M type;
    const char* icon;
    Vec2 at;
    float size;
    Colour colour;
    float angle = 0;
};

// Unlike the other tables, this one may hold several rows for a type: likes_tutorial draws a heart
// and an arrow. They are added in the order of the rows.
constexpr PictureRule picture_rules[] = {
    {M::likes_explained, "favorite", {0, 100}, 90, Colours::UI_explore},
    {M::deltas_explained, "change_history", {0, 80}, 90, Colours::UI_olympus},
    // The trophy and the bolt stand a little higher than their titles' tops, so that they never touch.
    {M::competition_winners, "emoji_events", {0, 270}, 130, Colours::UI_olympus},
    {M::likes_tutorial, "favorite", {0, 105}, 110, Colours::white},
    {M::likes_tutorial, "arrow_downward", {0, -135}, 70, Colours::white, -90},
    {M::copied_to_editor, "check_circle", {0, 40}, 110, Colours::UI_explore},
    {M::new_title_holder, "bolt", {0, 170}, 160, Colours::white},
    {M::you_hold_the_title, "bolt", {0, 280}, 160, Colours::white},
};

/// What a type changes of one of the two texts; what it leaves unset stays as the frame made it.
struct TextRule {
    // Colour and place are optional because their zero values are real choices: report_sent puts
    // its details at {0, 0}. Size and box use zero for "unchanged".
    std::optional<Colour> colour;
    std::optional<Vec2> at;
    float size = 0;
    Vec2 box{};
};

struct TextRules {
    M type;
    TextRule title;
    TextRule details;
};

constexpr float medium = UI_layout::fontsize_medium_canvas;
constexpr float medium_large = UI_layout::fontsize_medium_large_canvas;

// An empty {} in the title's or details' position leaves that text alone. The fields are named, so
// a row lists only what it changes, but they must keep the order in which TextRule declares them.
constexpr TextRules text_rules[] = {
    {M::explore_intro, {.colour = Colours::UI_explore}, {.colour = Colours::white}},
    {M::create_intro, {.colour = Colours::UI_create}, {.colour = Colours::white}},
    {M::perfect_target_goal, {.at = Vec2{0, 70}, .box = {400, 200}}, {.colour = Colours::white, .at = Vec2{0, -25}}},
    {M::world_complete, {.colour = Colours::white, .at = Vec2{0, 40}}, {.colour = Colours::white, .size = medium}},
    {M::new_likes,
     {.colour = Colours::white, .at = Vec2{0, 90}},
     {.colour = Colours::white, .at = Vec2{0, -85}, .size = medium, .box = {420, 200}}},
    {M::new_deltas,
     {.colour = Colours::white, .at = Vec2{0, 90}},
     {.colour = Colours::white, .at = Vec2{0, -85}, .size = medium, .box = {420, 200}}},
    {M::world_locked,
     {.colour = Colours::white, .at = Vec2{0, 120}, .size = medium},
     {.colour = Colours::white, .at = Vec2{0, -110}, .size = medium, .box = {480, 80}}},
    {M::report_sent, {}, {.colour = Colours::white, .at = Vec2{0, 0}, .size = medium_large}},
    {M::done,
     {.box = {360, 80}},
     {.colour = Colours::white, .at = Vec2{0, -90}, .size = medium_large, .box = {360, 80}}},
    {M::desktop_advert, {.at = Vec2{0, 60}, .box = {400, 90}}, {.at = Vec2{0, -80}, .box = {400, 180}}},
    {M::connection_error, {.at = Vec2{0, 60}}, {.at = Vec2{0, -50}, .size = medium}},
    {M::connection_error_2, {.at = Vec2{0, 60}}, {.at = Vec2{0, -50}, .size = medium}},
    {M::cooldown, {}, {.at = Vec2{0, 0}, .box = {480, 100}}},
    {M::community_level, {}, {.colour = Colours::UI_explore, .at = Vec2{0, 10}, .box = {480, 80}}},
    {M::competition_countdown,
     {.colour = Colours::UI_olympus, .at = Vec2{0, 15}, .size = 50},
     {.colour = Colours::UI_olympus, .at = Vec2{0, -70}, .box = {480, 100}}},
    {M::competition_winners, {.colour = Colours::white, .at = Vec2{0, 175}, .size = 75}, {}},
    {M::competition_locked,
     {.colour = Colours::white, .at = Vec2{0, 230}, .size = 37, .box = {480, 120}},
     {.colour = Colours::white, .at = Vec2{0, -230}, .size = 37, .box = {480, 120}}},
    {M::likes_tutorial, {}, {.colour = Colours::UI_explore, .at = Vec2{0, -10}, .size = 35}},
    {M::copied_to_editor, {}, {.at = Vec2{0, -70}, .box = {480, 100}}},
    {M::login_failed, {.colour = Colours::delete_level, .at = Vec2{0, 120}}, {.box = {480, 150}}},
    {M::logged_in_elsewhere, {.colour = Colours::UI_settings, .at = Vec2{0, 150}}, {.at = Vec2{0, 20}}},
    {M::unused_29, {.colour = Colours::UI_settings}, {}},
    {M::touch_chosen, {.colour = Colours::UI_settings}, {}},
    {M::no_touches_left, {}, {.colour = Colours::UI_olympus, .at = Vec2{0, -90}, .size = medium, .box = {480, 120}}},
    {M::new_title_holder, {.colour = Colours::UI_olympus, .at = Vec2{0, 50}, .size = 55}, {}},
    {M::you_hold_the_title,
     {.colour = Colours::UI_olympus, .at = Vec2{0, 150}, .size = 45},
     {.colour = Colours::UI_olympus, .at = Vec2{0, -200}, .size = medium, .box = {460, 380}}},
    {M::competition_intro, {.colour = Colours::UI_olympus}, {.colour = Colours::white}},
    {M::screenshot_saved,
     {.colour = Colours::white, .at = Vec2{0, -410}, .size = medium, .box = {560, 60}},
     {.colour = Colours::light_01, .at = Vec2{0, -470}, .size = medium - 8, .box = {560, 70}}},
    {M::upload_refused,
     {.colour = Colours::white, .at = Vec2{0, 125}, .size = 100},
     {.colour = Colours::UI_explore, .at = Vec2{0, -30}, .size = medium}},
    {M::update_available,
     {.colour = Colours::white, .at = Vec2{0, 50}, .size = 40},
     {.colour = Colours::UI_explore, .at = Vec2{0, -40}, .size = 60, .box = {480, 90}}},
};

/// Colours the tick of types 10 and 30 by the opener's number.
std::optional<Colour> tick_colour(int number) {
    if (number == 1) {
        return Colours::UI_explore;
    }
    if (number == 0) {
        return Colours::UI_settings;
    }
    // Any other number has no colour of its own here; add_pictures then falls back to white.
    return std::nullopt;
}

// Each field is applied independently of the others. The box's width alone decides whether the box
// is used, so a height given with a zero width is ignored.
void apply(Text& text, const TextRule& rule) {
    if (rule.colour) {
        text.coloured(*rule.colour);
    }
    if (rule.size > 0) {
        text.style.size = rule.size;
    }
    if (rule.box.x > 0) {
        text.sized(rule.box.x, rule.box.y);
    }
    if (rule.at) {
        text.at(rule.at->x, rule.at->y);
    }
}

// Walks the whole table rather than using row_of, which would stop at a type's first picture.
void add_pictures(const MessageFrame& frame) {
    for (const PictureRule& rule : picture_rules) {
        if (static_cast<int>(rule.type) == frame.type) {
            add_image(frame.panel, icon(rule.icon), rule.colour)
                .decorative()
                .sized(rule.size, rule.size)
                .at(rule.at.x, rule.at.y)
                .turned(rule.angle);
        }
    }
    // This tick cannot be a row of picture_rules, because its colour depends on the number the
    // opener passed and not on the type alone.
    if (frame.type == static_cast<int>(M::done) || frame.type == static_cast<int>(M::touch_chosen)) {
        add_image(frame.panel, icon("check_circle"), tick_colour(frame.number).value_or(Colours::white))
            .decorative()
            .sized(110, 110)
            .at(0, 0);
    }
}

/// What an odd type adds, in the order of the frame: buttons, pictures and amounts first, then text changes.
struct Extra {
    // A null pointer in either place means the type adds nothing at that stage; community_level is
    // the one row that fills both.
    M type;
    void (*before_texts)(const MessageFrame&);
    void (*after_texts)(const MessageFrame&);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers that Extra
// holds.
const Extra extras[] = {
    {M::perfect_target_goal, add_perfect_target_amount, nullptr},
    {M::world_complete, add_world_complete_amount, nullptr},
    {M::new_likes, [](const MessageFrame& frame) { add_new_amount(frame, Currency::likes); }, nullptr},
    {M::new_deltas, [](const MessageFrame& frame) { add_new_amount(frame, Currency::deltas); }, nullptr},
    {M::world_locked, nullptr, add_world_locked_texts},
    {M::cooldown, nullptr, add_cooldown_countdown},
    {M::community_level, add_follow_button, colour_quality_creator},
    {M::competition_countdown, nullptr, add_competition_countdown},
    {M::competition_winners, nullptr, add_winners},
    {M::competition_locked, nullptr, add_competition_locked_texts},
    {M::desktop_advert, add_desktop_advert, nullptr},
    {M::login_failed, nullptr, add_login_failed_texts},
    {M::logged_in_elsewhere, add_quit_button, nullptr},
    {M::new_title_holder, nullptr, add_title_holder_name},
    {M::you_hold_the_title, nullptr, add_you_hold_the_title_texts},
    {M::screenshot_saved, add_screenshot, nullptr},
    {M::tips_and_rules, nullptr, add_tips_and_rules},
};

// Finds the first row whose type has this number, or gives null. The number is compared as an int,
// so one outside the enum simply matches nothing. The pointer leads into the table itself, so the
// table must outlive it; those used here are constants of the whole program.
template <typename Row>
const Row* row_of(const auto& table, int type) {
    const auto found =
        std::ranges::find_if(table, [type](const Row& row) { return static_cast<int>(row.type) == type; });
    return found == std::end(table) ? nullptr : &*found;
}

} // namespace

// Runs before any text or picture is added. The panel must carry a Rect, since it is dereferenced
// without a check.
void lay_out_panel(Node& panel, int type) {
    const PanelRule* rule = row_of<PanelRule>(panel_rules, type);
    if (!rule) {
        return;
    }
    Rect& place = *panel.get<Rect>();
    // Only the width is limited: without STEAM_VERSION, screenshot_saved goes from 750 by 1100 to
    // 600 by 1100, while a 520 wide panel keeps its size.
    if (rule->size.x > 0) {
        // The phone's canvas is 640 wide: no panel may be wider than it.
        place.set_size({std::min(rule->size.x, SaveDataManager::STEAM_VERSION ? rule->size.x : 600.0F), rule->size.y});
    }
    // The x is read back and passed on unchanged, so the panel moves only up or down.
    if (rule->y) {
        panel.set_position(panel.position().x, *rule->y);
    }
}

// The order matters: the late extras come last so that the text rules cannot overwrite what they
// set.
void decorate_message(const MessageFrame& frame) {
    const Extra* extra = row_of<Extra>(extras, frame.type);
    if (extra && extra->before_texts) {
        extra->before_texts(frame);
    }
    add_pictures(frame);
    if (const TextRules* rules = row_of<TextRules>(text_rules, frame.type)) {
        apply(frame.title, rules->title);
        apply(frame.details, rules->details);
    }
    // The title's colour follows the world, so the constant table leaves it out and it is set here
    // after the rules. A negative world index counts as 0; if the colour table has no entry for
    // the world, the title keeps the colour it had.
    if (frame.type == static_cast<int>(M::perfect_target_goal)) {
        const int world = std::max(SaveDataManager::currentWorldIndex, 0);
        if (const auto* colour = zuv::entry_at(Colours::PLAY_menu_colour_, world)) {
            frame.title.coloured(*colour);
        }
    }
    if (extra && extra->after_texts) {
        extra->after_texts(frame);
    }
}

// contact_support is also refused by close_message. The other two are only kept from closing by a
// tap: close_message still accepts them once their panel is fully open.
bool closes_by_tap_beside(int type) {
    const auto message = static_cast<M>(type);
    return message != M::logged_in_elsewhere && message != M::contact_support && message != M::restart;
}

int first_win_reward() {
    using namespace RemoteVariables;
    // The offline and editor modes return at once; only an online level goes on to the difficulty
    // bands below.
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE:
        return FIRST_WIN_COIN_REWARD;
    case GAMEMODE::LEVEL_EDITOR:
        return 0;
    case GAMEMODE::ONLINE:
        break;
    }
    const int difficulty = SaveDataManager::CURRENT_ONLINE_LEVEL_DIFFICULTY;
    if (difficulty < ONLINE_LEVEL_MEDIUM_THRESHOLD) {
        return FIRST_WIN_COIN_REWARD_ONLINE_EASY;
    }
    // The bands from the medium threshold up; thresholds out of order leave a gap that pays 10.
    const struct {
        // The lower end belongs to the band and the upper end does not, so neighbouring bands
        // share a threshold without overlapping. With a medium threshold of 20 and a hard one of
        // 40, difficulty 39 pays the medium reward and 40 the hard one, if the harder threshold
        // lies above 40.
        int from;
        int below;
        int reward;
    } bands[] = {
        {ONLINE_LEVEL_MEDIUM_THRESHOLD, ONLINE_LEVEL_HARD_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM},
        {ONLINE_LEVEL_HARD_THRESHOLD, ONLINE_LEVEL_HARDER_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_HARD},
        {ONLINE_LEVEL_HARDER_THRESHOLD, ONLINE_LEVEL_EXTREME_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_HARDER},
    };
    for (const auto& band : bands) {
        if (difficulty >= band.from && difficulty < band.below) {
            return band.reward;
        }
    }
    // The extreme band has no upper end, so it is tested here and not in the table.
    return difficulty >= ONLINE_LEVEL_EXTREME_THRESHOLD ? FIRST_WIN_COIN_REWARD_ONLINE_EXTREME : 10;
}

namespace {

// Both ends are included. Two entries "a" and "b" give "- a", an empty line, then "- b"; the gap
// goes before each entry but the first, so the text does not end in blank lines.
std::string dashed(int first, int last) {
    std::string text;
    for (int entry = first; entry <= last; ++entry) {
        const std::string* line = zuv::entry_at(Text_Data::SETUP_rules_details, entry);
        // The list ends at the first missing entry instead of skipping it, so a short table gives
        // a shorter text, or an empty one if the first entry is missing.
        if (!line) {
            break;
        }
        text += fmt::format("{}- {}", entry == first ? "" : "\n\n", *line);
    }
    return text;
}

} // namespace

// The tips and rules share one table and their ranges meet between 3 and 4, so adding a tip means
// shifting the bounds here and in rules_text.
std::string tips_text() {
    return dashed(0, 3);
}

std::string rules_text() {
    return dashed(4, 8);
}

} // namespace zuv::POP_UP_generic
