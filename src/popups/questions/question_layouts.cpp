/*
 * Describes in tables how each question looks and puts its texts and pictures on the panel.
 * `layout_of` finds a type's row, `add_look` turns one text and its look into a centred text node,
 * and `add_extras` adds what goes beyond a title and details. The tables refer to the shared texts
 * instead of copying them, so a question shows what those strings hold when it is built. The
 * unlock-world question also depends on the tutorial's world number at that moment.
 */
#include "popups/questions/question_layouts.h"

#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "editor/screen/color_toggle.h"
#include "editor/screen/fixed_switch.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "online/actions/level_actions.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/tutorial_card.h"
#include "popups/text_entry/text_entry.h"
#include "screens/pause/pause_pop_up.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

#include <algorithm>

namespace zuv::POP_UP_generic::question_layouts {
namespace {

// The text pointer stays null, since the words come from the caller.
Title given(Look look) {
    return {Title::Shown::given, nullptr, look};
}

// Keeps the address of `text`, not a copy. The string must live as long as the table, as those in
// `Text_Data` do; a temporary would leave the pointer dangling.
Title own(const std::string& text, Look look) {
    return {Title::Shown::own, &text, look};
}

// A look's `y` is the centre of its box, so a title at 130 reaches from 55 to 205.
constexpr float title_box_height = 150;

// Members that a row leaves out take the defaults of `Layout`. The rate-game row names only its
// type, so it gets the notification panel, no title, and details centred in a box from 150 down to
// -60. A look written without an alignment hangs from the top of its box.
const Layout layouts[] = {
    {.type = Q::rate_game},
    {.type = Q::unlock_world,
     .panel = PanelTemplate::standard,
     .title = given({UI_layout::title_medback_y,
                     fontsize_medium_large_canvas,
                     Colours::white,
                     {400, title_box_height},
                     VerticalAlign::middle}),
     .details = {-125, fontsize_medium_large_canvas, Colours::white, {440, 130}}},
    {.type = Q::go_to_explore,
     .title = given({120, fontsize_large_canvas, Colours::UI_explore, {400, title_box_height}, VerticalAlign::middle}),
     .details = {20, fontsize_medium_canvas, Colours::white, {440, 100}, VerticalAlign::middle}},
    {.type = Q::go_to_create,
     .title = given({120, fontsize_large_canvas, Colours::UI_create, {400, title_box_height}, VerticalAlign::middle}),
     .details = {20, fontsize_medium_canvas, Colours::white, {440, 100}, VerticalAlign::middle}},
    {.type = Q::free_taps_solution,
     .title = own(Text_Data::SOLUTIONS_stuck,
                  {130, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {10, fontsize_medium_canvas, Colours::white, {440, 140}}},
    {.type = Q::start_create_tutorial},
    {.type = Q::leave_tutorial},
    {.type = Q::buy_taps_solution},
    {.type = Q::buy_time_solution},
    {.type = Q::report_level,
     .title = own(Text_Data::QUESTION_report_level,
                  {130, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {10, fontsize_medium_canvas, Colours::white, {440, 120}}},
    {.type = Q::delete_my_level,
     .title =
         given({130, fontsize_large_canvas, Colours::delete_level, {400, title_box_height}, VerticalAlign::middle}),
     .details = {10, fontsize_medium_large_canvas, Colours::white, {440, 120}}},
    {.type = Q::quit_game},
    {.type = Q::level_acceptable,
     .details = {45, fontsize_medium_large_canvas, Colours::menu_green, {440, 210}, VerticalAlign::middle}},
    // The level's name stands under the title, as for a player's own level.
    {.type = Q::moderator_delete,
     .title =
         given({130, fontsize_large_canvas, Colours::delete_level, {400, title_box_height}, VerticalAlign::middle}),
     .details = {0, fontsize_medium_large_canvas, Colours::white, {440, 120}}},
    {.type = Q::community_chat,
     .tall = true,
     .title = given({190, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {-130, fontsize_medium_large_canvas, Colours::UI_discord, {440, 160}}},
    {.type = Q::touched,
     .tall = true,
     .title = given({50, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {-100, fontsize_medium_canvas, Colours::UI_olympus, {440, 160}}},
    {.type = Q::desktop_store},
    {.type = Q::reset_game,
     .tall = true,
     .title =
         given({180, fontsize_large_canvas, Colours::delete_level, {420, title_box_height}, VerticalAlign::middle}),
     .details = {-30, fontsize_medium_canvas, Colours::white, {410, 150}}},
    {.type = Q::confirm_user_name,
     .title = given({60, fontsize_large_canvas + 5, Colours::white, {420, title_box_height}, VerticalAlign::middle}),
     .details = {-30, 30, Colours::UI_explore, {450, 70}}},
};

/// The texts and pictures that only a few types show.
struct ExtraText {
    Q type;
    // A reference, so a row must name a string that outlives the table.
    const std::string& text;
    Look look;
};

// Places here depend on the type's row in `layouts`. The reset-game details reach from 45 to -105
// and this second paragraph from -95 to -225, so moving or enlarging one means adjusting the
// other.
const ExtraText extra_texts[] = {
    {Q::reset_game, Text_Data::SETUP_reset_game_details_2, {-160, fontsize_medium_canvas, Colours::white, {410, 130}}},
    {Q::confirm_user_name,
     Text_Data::QUESTION_confirm,
     {140, 35, Colours::UI_explore, {440, 60}, VerticalAlign::middle}},
};

struct ExtraPicture {
    Q type;
    std::string_view icon;
    float y;
    float size;
    Colour colour;
};

// The pictures stand in gaps that the layouts leave. The forum icon covers 80 to -40, between a
// title that ends at 115 and details that begin at -50; a larger size would run into the details
// first.
const ExtraPicture extra_pictures[] = {
    {Q::community_chat, "forum", 20, 120, Colours::UI_discord},
    {Q::touched, "touch_app", 200, 90, Colours::white},
};

/// The world that the unlock-world question offers, in its name and its colour.
void add_world_offer(Node& panel) {
    // Read while the question is built; answering yes resets the number to 0.
    const int world = TUTORIALS::show_new_available_world;
    // A negative number would turn into a huge index in the cast, so it is raised to 0 first.
    const auto at = static_cast<std::size_t>(std::max(world, 0));
    // A world past the end of the table gives an empty text instead of a read out of bounds: with
    // ten names, index 10 shows nothing.
    const auto entry = [at](const auto& texts) { return at < texts.size() ? texts[at] : std::string(); };
    add_look(panel, entry(Text_Data::MENU_play_title_),
             {50, UI_layout::fontsize_very_large_canvas, Colours::white, {450, 120}, VerticalAlign::middle});
    // The colours have their own length check, as their table need not be as long as the names;
    // white stands in past its end.
    const Colour colour =
        at < Colours::PLAY_menu_colour_.size() ? Colour(Colours::PLAY_menu_colour_[at]) : Colour(Colours::white);
    add_look(panel, entry(Text_Data::MENU_play_subtitle_),
             {-20, fontsize_medium_large_canvas, colour, {440, 60}, VerticalAlign::middle});
}
} // namespace

// Any number may be passed. One that matches no row gives null, so the caller has to test the
// result. A pointer that is found stays valid, as it leads into a constant table.
const Layout* layout_of(int this_type) {
    const auto* found = std::ranges::find(layouts, static_cast<Q>(this_type), &Layout::type);
    return found == std::end(layouts) ? nullptr : found;
}

Text& add_look(Node& panel, std::string text, const Look& look) {
    // The alignment picks the base style, paragraph for text that hangs from the top and details
    // for the rest; the look then overrides its size, colour and alignment.
    TextStyle style = look.align == VerticalAlign::top ? styles::paragraph : styles::details;
    style.align = Align::centre;
    style.size = static_cast<float>(look.size);
    style.colour = look.colour;
    style.vertical_align = look.align;
    // Text too long for its box may shrink to 60 percent of its size: the user-name details, set
    // at 30, go down to 18 at most.
    style.shrink_to = std::min(style.size, static_cast<float>(look.size) * 0.6F);
    // `text` is the function's own copy, so moving it leaves the string in the table intact.
    return add_text(panel, std::move(text), style).sized(look.box.x, look.box.y).at(0, look.y);
}

void add_extras(Node& panel, Q type) {
    // This offer depends on the current world, so it is built in code and has no row in the tables
    // below.
    if (type == Q::unlock_world) {
        add_world_offer(panel);
    }
    // Both loops run to the end instead of stopping at a match, so a type may have several rows
    // and each is drawn. A type without rows adds nothing.
    for (const ExtraText& extra : extra_texts) {
        if (extra.type == type) {
            add_look(panel, extra.text, extra.look);
        }
    }
    for (const ExtraPicture& picture : extra_pictures) {
        if (picture.type == type) {
            add_image(panel, icon(picture.icon), picture.colour)
                .decorative()
                .sized(picture.size, picture.size)
                .at(0, picture.y);
        }
    }
}

} // namespace zuv::POP_UP_generic::question_layouts
