/*
 * Fills a button with the icons, labels and amounts that its content code calls for. The fixed
 * ones are rows of a table, which `add_element` turns into children. A switch then adds what
 * depends on live state, such as a price, a sort direction or an ad count, and adjusts some
 * children that the table has just made. The table therefore has to run first. Some icons and
 * labels are also left in the shared `butt_image` and `solution`, where the newest replaces the
 * one before.
 */
#include "ui/buttons/button_content.h"

#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "state/remote/remote_variables.h"
#include "state/store/offers.h"
#include "state/store/settings.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/skip_ad_countdown.h"

#include <fmt/format.h>

#include <string>
#include <variant>

namespace zuv::BUTTONS {
namespace {

using namespace Text_Data;

// The kind decides how `source` is read. An icon needs the plain character pointer, because
// `std::get` throws on the other alternative; a label takes either.
enum class Kind { icon, label };
/// The accent of an outlined button; on a plain one, the element's own colour.
enum class OnOutline { own, accent };
/// The accent on every button.
constexpr std::optional<zuv::Colour> accent_always{};

/// A text of `Text_Data`, a fixed one, or an icon by its name.
using Source = std::variant<const std::string*, const char*>;

// One row is one child of the button. A content code may have several rows, and their order in the
// table is the order of the children. A code without a row gets its children from the switch in
// `add_content`.
struct Element {
    Content content;
    Kind kind;
    Source source;
    /// None for the accent of every button.
    std::optional<zuv::Colour> colour;
    // Read only when the button is outlined; a filled button ignores it.
    OnOutline on_outline = OnOutline::own;
    // Without a size an icon stays 70 x 70, and a label takes the button's size less 24 in width.
    std::optional<Vec2> size = std::nullopt;
    // Applied to icons only: `add_element` returns before a label would reach it.
    float scale = 1;
    Vec2 at{0, 0};
    // An icon that is kept goes to `butt_image`, a label to `solution`.
    bool kept = false;
    // Read for labels only. It lowers the size a label may shrink to from 18 to 12.
    bool auto_sized = false;
};

constexpr zuv::Colour dark = Colours::background;
constexpr Vec2 icon_70{70, 70};

/// The solutions' label, the same on the locked and the open button, right of their icons.
Element solution_label(Content content) {
    // With both placed by their centres, 124 wide at 16 spans -46 to 78. The lock, 35 wide at -70,
    // ends at -52.5, and the open button's arrow, 40 wide, ends at -50, so a gap of 4 or more is
    // left. Widening the label or an icon uses up that gap.
    return {content, Kind::label, &PLAY_solution, accent_always, OnOutline::own, Vec2{124, 70}, 1, {16, 0}, true, true};
}

// Rows are matched by code, so codes may stand in any order, but rows of the same code must keep
// theirs. Texts are held by address, and the string is read when a button is made, not when the
// table is built. A row's position fields are relative to the button.
const Element elements[] = {
    {Content::close, Kind::icon, "close", dark, OnOutline::accent, icon_70},
    {Content::confirm, Kind::label, &QUESTION_confirm, dark},
    {Content::no, Kind::label, &QUESTION_NO, dark},
    {Content::yes, Kind::label, &QUESTION_YES, dark},
    {Content::refresh, Kind::label, &POPUPS_no_internet_refresh, dark},
    {Content::upload, Kind::label, &POPUPS_upload, dark, OnOutline::own, Vec2{130, 70}, 1, {}, false, true},
    {Content::retry, Kind::icon, "replay", dark, OnOutline::own, icon_70},
    {Content::resume, Kind::icon, "play_arrow", dark, OnOutline::own, icon_70, 0.8F, {}, true},
    // The solutions' icon stands left of the label's whole box, so that no label, however long, reaches it.
    {Content::solution_locked, Kind::icon, "lock", accent_always, OnOutline::own, Vec2{35, 35}, 1, {-70, 0}, true},
    solution_label(Content::solution_locked),
    {Content::solution_open, Kind::icon, "play_arrow", Colours::white, OnOutline::own, Vec2{40, 40}, 1, {-70, 0}, true},
    solution_label(Content::solution_open),
    {Content::padlock, Kind::icon, "lock", dark, OnOutline::accent, Vec2{40, 40}, 1, {}, true},
    {Content::ok, Kind::label, &QUESTION_ok, dark},
    {Content::privacy, Kind::label, &SETUP_privacy, Colours::UI_watch_ad},
    {Content::report, Kind::icon, "flag", Colours::default_button, OnOutline::own, icon_70},
    {Content::exchange, Kind::icon, "swap_horiz", dark, OnOutline::own, icon_70, 0.8F, {}, true},
    {Content::delete_level, Kind::label, &EXPLORE_delete, Colours::delete_level},
    {Content::play, Kind::label, &MENU_main_subtitle_[0], dark},
    {Content::unlock, Kind::label, &POPUPS_unlock, dark},
    {Content::explore_random, Kind::label, &MENU_explore_title_[7], dark},
    {Content::create, Kind::label, &MENU_main_subtitle_[6], dark},
    {Content::forward, Kind::icon, "play_arrow", dark, OnOutline::accent, icon_70, 0.8F, {195, 0}, true},
    {Content::creator, Kind::label, &EXPLORE_creator, dark, OnOutline::accent},
    {Content::levels, Kind::label, &EXPLORE_levels, dark, OnOutline::accent},
    {Content::explore_follow, Kind::label, &MENU_explore_subtitle_[13], dark, OnOutline::accent},
    {Content::explore_my_levels, Kind::label, &MENU_explore_subtitle_[9], dark, OnOutline::accent},
    {Content::explore_new_pro, Kind::label, &MENU_explore_subtitle_[10], dark, OnOutline::accent},
    {Content::explore_top_creators, Kind::label, &MENU_explore_subtitle_[11], dark, OnOutline::accent},
    {Content::resume_white, Kind::icon, "play_arrow", Colours::white, OnOutline::own, icon_70, 0.8F, {}, true},
    {Content::by_date, Kind::label, &EXPLORE_date, dark, OnOutline::accent},
    {Content::by_quality, Kind::label, &EXPLORE_quality, dark, OnOutline::accent},
    {Content::explore_page_9, Kind::label, &MENU_explore_title_[9], dark, OnOutline::accent},
    {Content::explore_page_5, Kind::label, &MENU_explore_title_[5], dark, OnOutline::accent},
    {Content::completed_by, Kind::label, &EXPLORE_completed_by, dark, OnOutline::accent, Vec2{150, 60}},
    {Content::leaderboard, Kind::icon, "emoji_events", Colours::default_button, OnOutline::own, icon_70},
    {Content::follow, Kind::label, &EXPLORE_follow, dark, OnOutline::accent},
    {Content::unfollow, Kind::label, &EXPLORE_unfollow, dark, OnOutline::accent},
    {Content::plus, Kind::label, "+", dark, OnOutline::accent},
    {Content::minus, Kind::label, "-", dark, OnOutline::accent},
    {Content::tick, Kind::icon, "check", Colours::default_button, OnOutline::accent, icon_70, 0.8F},
    {Content::uncompleted,
     Kind::label,
     &EXPLORE_uncompleted,
     dark,
     OnOutline::accent,
     Vec2{140, 100},
     1,
     {},
     false,
     true},
    {Content::promote, Kind::icon, "arrow_upward", Colours::UI_explore, OnOutline::own, Vec2{40, 40}, 1, {}, true},
    {Content::dustbin, Kind::icon, "delete", dark, OnOutline::accent, icon_70},
    {Content::explore_promoted, Kind::label, &MENU_explore_subtitle_[14], dark, OnOutline::accent},
    {Content::palette, Kind::icon, "palette", Colours::default_button, OnOutline::own, icon_70, 0.7F},
    {Content::desktop_store, Kind::icon, "computer", Colours::white, OnOutline::own, icon_70, 0.6F},
    {Content::instant_replay, Kind::icon, "history", accent_always, OnOutline::accent, Vec2{60, 60}, 1, {}, true},
    {Content::copy, Kind::icon, "content_copy", Colours::white, OnOutline::own, Vec2{50, 50}, 1, {}, true},
    {Content::select_username, Kind::label, &SETUP_select_username, dark, OnOutline::accent},
    {Content::select_username_and_password, Kind::label, &SETUP_select_username_and_password, dark, OnOutline::accent},
    {Content::create_new_account, Kind::label, &SETUP_create_new_acount, dark, OnOutline::accent},
    {Content::login_to_existing, Kind::label, &SETUP_login_to_existing, dark, OnOutline::accent},
    {Content::change_password, Kind::label, &SETUP_change_password, dark, OnOutline::accent},
    {Content::select_username_and_password_2, Kind::label, &SETUP_select_username_and_password, dark,
     OnOutline::accent},
    {Content::blessings, Kind::icon, "touch_app", Colours::white, OnOutline::own, Vec2{50, 50}, 1.4F, {0, 3}, true},
    {Content::by_page_14, Kind::label, &MENU_explore_title_[14], dark, OnOutline::accent},
    {Content::fifty_five, Kind::label, "55", Colours::white},
    {Content::focus_page_10, Kind::label, &MENU_focus_title_[10], dark, OnOutline::accent},
    {Content::verified, Kind::icon, "verified", dark, OnOutline::own, Vec2{45, 45}, 1, {}, true},
    {Content::phone_stores, Kind::icon, "smartphone", Colours::white, OnOutline::own, icon_70, 0.6F},
    {Content::quit_game, Kind::label, &SETUP_quit_game, dark, OnOutline::accent},
    {Content::new_player, Kind::label, &SETUP_i_am_a_new_player, dark, OnOutline::accent},
    {Content::existing_player, Kind::label, &SETUP_i_am_an_existing_player, dark, OnOutline::accent},
    {Content::create_account_now, Kind::label, &SETUP_create_account_now, dark, OnOutline::accent},
    {Content::create_account_later, Kind::label, &SETUP_create_account_later, dark, OnOutline::accent},
    {Content::reported, Kind::label, "REPORTED", dark, OnOutline::accent},
    {Content::collections, Kind::label, "COLLECTIONS", dark, OnOutline::accent},
    {Content::speedrun, Kind::label, "SPEEDRUN", dark, OnOutline::accent},
    {Content::endurance, Kind::label, "ENDURANCE", dark, OnOutline::accent},
    {Content::skip_advert, Kind::label, &SHOP_skip_advert, dark},
};

TextStyle label_style(zuv::Colour colour, bool auto_sized) {
    return {.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
            .colour = colour,
            .weight = Weight::bold,
            .character_spacing = UI_layout::main_font_kerning,
            // Every label gives way rather than leave its button; auto-sized ones may shrink further.
            .shrink_to = auto_sized ? 12.0F : 18.0F};
}

// The button must have its final size before this runs, since the label's box is taken from it
// once. The 24 leaves 12 free on either side: a button 440 wide gets a label of 416. Callers that
// want another box call `sized` on the result, which replaces this one.
Text& add_label(Button& button, std::string text, zuv::Colour colour, bool auto_sized = false) {
    const Vec2 size = button.rect().size();
    return add_text(button.node(), std::move(text), label_style(colour, auto_sized)).sized(size.x - 24, size.y);
}

// The 70 x 70 fits a standard button 76 high with 3 to spare above and below. Rows and callers
// with a size of their own replace it afterwards.
Image& add_icon(Button& button, Picture picture, zuv::Colour colour) {
    return add_image(button.node(), std::move(picture), colour).decorative().sized(70, 70);
}

// Makes the child for one row. The colour is settled first, as icons and labels share that rule;
// then the two kinds part.
void add_element(Button& button, const Element& element, std::optional<zuv::Colour> wireframe_accent,
                 zuv::Colour accent) {
    // A row without a colour takes the accent here, whether the button is filled or outlined.
    zuv::Colour colour = element.colour.value_or(accent);
    // The outline's accent comes second so that it overrides the row's own colour. An outlined
    // `close` thus takes the accent while a filled one stays dark, and `retry`, marked `own`,
    // stays dark on both.
    if (wireframe_accent && element.on_outline == OnOutline::accent) {
        colour = *wireframe_accent;
    }
    if (element.kind == Kind::icon) {
        Image& image =
            add_icon(button, icon(std::get<const char*>(element.source)), colour).at(element.at.x, element.at.y);
        if (element.size) {
            image.sized(element.size->x, element.size->y);
        }
        // The scale works on top of the size: 70 at 0.8 shows as 56, and the 50 of `blessings` at
        // 1.4 as 70.
        image.scaled(element.scale);
        // There is one `butt_image` for all buttons, so a caller that needs this icon has to take
        // it before another button that keeps one is made.
        if (element.kept) {
            butt_image = &image;
        }
        return;
    }
    // `get_if` gives null when the source is a fixed text. Otherwise it points at the row's
    // pointer, hence the two dereferences. Either way the label receives a string of its own, so a
    // later change of the text does not reach a button already made.
    const auto* field = std::get_if<const std::string*>(&element.source);
    Text& label = add_label(button, field ? **field : std::get<const char*>(element.source), colour, element.auto_sized)
                      .at(element.at.x, element.at.y);
    if (element.size) {
        label.sized(element.size->x, element.size->y);
    }
    // `solution_label` makes the only label rows that are kept, so this holds the label of the
    // newest solution button.
    if (element.kept) {
        solution = &label;
    }
}

// Both the price and its currency are read once, here. They have to be set before the button is
// made, and a later change needs a new button.
void add_price(Button& button) {
    const auto currency = POP_UP_generic::CURRENT_CURRENCY;
    // Only 1 to 3 may be cast to `Currency`. Anything else, including the initial 0, leaves the
    // button without content.
    if (currency < 1 || currency > 3) {
        return;
    }
    Text& amount =
        add_amount(button.node(), static_cast<Currency>(currency), fmt::format("{}", POP_UP_generic::this_coin_cost),
                   currency == 1 ? AmountAlign::usual : AmountAlign::other)
            .at(10, 0);
    amount.coloured(Colours::background);
    // Relies on `add_amount` placing the currency's picture as the first child of the amount. It
    // is coloured separately so that picture and number match.
    amount.node().child(0)->get<Image>()->coloured(Colours::background);
}

// Called after the table has added the label, so the label is child 0 and the arrow child 1. The
// picture stays as drawn for -1 and is turned half round for any other direction. The direction is
// read once; `butt_image` keeps the arrow within reach afterwards.
void add_sort_arrow(Button& button) {
    Image& arrow = add_icon(button, icon("arrow_upward"), Colours::background).sized(40, 40).at(110, 0);
    arrow.turned(Explore_Manager::current_sort_direction == -1 ? 0 : 180);
    butt_image = &arrow;
}

} // namespace

// Expects a button that is already sized and has no children yet: labels measure the button, and
// some cases below look up child 0. Calling it twice would add a second set of children beside the
// first.
void add_content(Button& button, Content content, std::optional<zuv::Colour> wireframe_accent, zuv::Colour accent) {
    // The loop does not stop at the first match, because the solution codes have two rows: the
    // icon becomes child 0 and the label child 1.
    for (const Element& element : elements) {
        if (element.content == content) {
            add_element(button, element, wireframe_accent, accent);
        }
    }
    // The same choice as `OnOutline::accent` in the table, for content that is built here.
    const auto accented = [&](zuv::Colour own) { return wireframe_accent.value_or(own); };
    switch (content) {
    case Content::price:
        add_price(button);
        break;
    case Content::share:
        // `content_name` gives "share" whichever of the two icons is shown.
        add_icon(button, icon(SaveDataManager::STEAM_VERSION ? "photo_camera" : "share"), Colours::background);
        break;
    case Content::skip_ad:
        // Decided once, when the button is made. With no ad left, an empty label is handed to the
        // countdown component, which the button's own node carries.
        if (SaveDataManager::ADS_remaining_this_sesion >= 1) {
            add_label(button, SHOP_watch_ad, Colours::background);
        } else {
            button.node().add<skip_ad_countdown_timer>(add_label(button, "", Colours::background));
        }
        break;
    case Content::watch_ad:
        // Takes back the inset of `add_label`, so the text may use the button's full width: 440
        // instead of 416 on a wide one.
        add_label(button, SHOP_watch_ad, Colours::background).sized(button.rect().size().x, button.rect().size().y);
        break;
    case Content::no_data:
        add_label(button, "no data", Colours::UI_store).sized(button.rect().size().x, button.rect().size().y);
        break;
    case Content::by_date:
    case Content::by_page_14:
        add_sort_arrow(button);
        break;
    case Content::followers:
        // The count is written into the text now and does not follow `number_of_followers` later.
        add_label(button, fmt::format("{} {}", EXPLORE_followers, Explore_Manager::number_of_followers),
                  accented(Colours::background));
        break;
    case Content::plus:
    case Content::minus:
        // The table has just made the sign as the button's only child, so child 0 is that label.
        // An extra row placed before it would break this lookup.
        button.node().child(0)->get<Text>()->font_size(static_cast<float>(UI_layout::fontsize_large_canvas));
        break;
    case Content::blessings: {
        const TextStyle style{.size = 26, .colour = Colours::white, .weight = Weight::bold, .wrap = false};
        // Added after the table's icon, so it is child 1. The number is a snapshot of the count at
        // this moment.
        add_text(button.node(), fmt::format("{}", RemoteVariables::GOD_OF_OLYMPUS_TOUCHES), style)
            .sized(80, 40)
            .at(45, 35);
        break;
    }
    // The remaining codes are complete with their table rows.
    default:
        break;
    }
}

// The names are literals, so the view stays valid for the whole run. They are not unique: both ad
// codes give "watch ad", and codes without a case, the solution buttons among them, share
// "button". A new code compiles without a case here and gets that shared name too.
std::string_view content_name(Content content) {
    switch (content) {
    case Content::close:
        return "close";
    case Content::confirm:
        return "confirm";
    case Content::no:
        return "no";
    case Content::yes:
        return "yes";
    case Content::retry:
        return "retry";
    case Content::resume:
        return "resume";
    case Content::ok:
        return "ok";
    case Content::privacy:
        return "privacy";
    case Content::share:
        return "share";
    case Content::upload:
        return "upload";
    case Content::unlock:
        return "unlock";
    case Content::price:
        return "buy";
    case Content::watch_ad:
    case Content::skip_ad:
        return "watch ad";
    case Content::delete_level:
        return "delete";
    case Content::skip_advert:
        return "skip";
    default:
        return "button";
    }
}

} // namespace zuv::BUTTONS
