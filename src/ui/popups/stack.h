#pragma once

#include "core/status/current_popup.h"
#include "engine/scene/object.h"
#include "ui/popups/close_actions.h"

#include <array>
#include <functional>
#include <string_view>

namespace zuv {
class Node;
class Scroll_pop_ups;
} // namespace zuv

/// The pop-up stack: the history of the pop-ups on screen, their registration and the one close operation, which
/// closes the pop-up on top by the rule of its type. Features fill the table of rules for their types, and the
/// table of close actions (close_actions.h).
///
/// Every pop-up opens the same way (panels.h does steps 2 to 5):
///  1. `open_pop_up(type)`;
///  2. the back fade under the pop-up canvas; 3. the panel under it, with its animator;
///  4. layer 1, if asked; 5. the animator's `set_up_OPEN`;
///  6. texts and buttons, and the close parameters that the type's rule reads.
namespace zuv::POP_UP_generic {

/// The history below `current_popup`, newest first: `previous_popup`, `previous_1_popup` to `previous_6_popup`.
/// It keeps the eight newest types; a ninth drops the oldest, and pops repeat the deepest upwards.
inline std::array<POPUP_TYPE, 7> previous_popups{};
inline constexpr int history_depth = 8;

/// What a type's close rule reads, left by its builder.
struct CloseParameters {
    /// The message type of a notification, the question type of a question.
    int this_type_general = 0;
    int this_num_2 = 0;
    /// An achievement's tier, 0 to 4.
    int this_num_3 = 0;
    /// An achievement's reward is due.
    bool this_bool_1 = false;
};

/// One entry of the history: its panel and its own close parameters, so that a pop-up opened over another cannot
/// change what the one below pays or does when it closes.
struct Entry {
    Ref<Scroll_pop_ups> panel;
    CloseParameters close;
};

/// The type `depth` entries below the top: 0 is `current_popup`, 7 is `previous_6_popup`.
POPUP_TYPE popup_at(int depth);
/// The same entry's panel and parameters.
Entry& entry_at(int depth);

/// Registers a pop-up; every builder calls it first. A type that is already on top is closed by its rule first;
/// if its panel was still opening, that panel goes at once and the new one takes over its entry.
void open_pop_up(POPUP_TYPE this_popup);
/// Gives the newest entry the panel that was just made for it.
void attach_panel(Scroll_pop_ups& panel);
/// Closes the pop-up on top by its type's rule. Nothing happens when the type has no rule, when its panel is not
/// fully open (unless its rule says otherwise) or when the rule refuses.
void close_pop_up();
/// Removes the newest entry.
void close_select_current();
/// Empties the five newest entries.
void set_all_popups_to_empty();
/// Stores the close parameters of the pop-up on top.
void set_up_close_popup(int this_type_general, int this_num_2, int this_num_3, bool this_bool_1);
CloseParameters& close_parameters();

/// The panels that can be removed at once by number, as the unlock celebrations rebuild them: 3 background colours,
/// 4 music, 5 the editor's palette, 6 the save list, 7 canvas sizes, 8 a level's details, 9 search results,
/// 11 profile colours, 12 and 13 effects, 14 instant replays. Their builders register them.
enum class PanelSlot {
    background_colours = 3,
    music = 4,
    palette = 5,
    load_save = 6,
    canvas_size = 7,
    my_level_details = 8,
    search = 9,
    my_level_colours = 11,
    camera_effects = 12,
    shape_effects = 13,
    instant_replay = 14,
};
void register_panel(PanelSlot slot, Node& panel);
/// Removes that panel and its back fade at once, without touching the history or the latch. Nothing happens for a
/// number without a panel.
void destroy_pop_up(int pop_up_index);

/// Rises by one for each type pushed; a builder asked to open as layer 1 sets it to 1, and such a panel sets it
/// back to 0 when its close starts.
inline int first_pop_up_onscreen = 0;
/// Set at every close; the search pop-up reads it.
inline bool can_search_with_enter_button = true;
/// Where the community search list stood, 0 at its bottom and 1 at its top, when one of its levels was pressed; the
/// list is built again there.
inline float last_scroll_pos_SEARCH_EXPLORE = 0;
/// What the purchase pop-up offers (12 skips a level); the close rule of `CONFIRM_PURCHASE` reads it.
inline int current_purchase_type = 0;
/// An upload's result pop-up is open, until its close; a second success meanwhile shows none.
inline bool share_screenshot_open = false;
/// The likes explanation is open.
inline bool likes_info_active = false;
/// Where the unlock celebrations of the close actions stand.
inline float congrats_x = 0;
inline float congrats_y = 0;

// The close rules.

/// What a rule is given: the panel of the entry on top (null if it has gone) and that entry's parameters.
struct Closing {
    Scroll_pop_ups* panel;
    const CloseParameters& close;
};

struct CloseRule {
    /// Most rules act only on a fully open panel.
    bool needs_open_panel = true;
    /// Runs the close; false when it refuses, and then it has changed nothing.
    std::function<bool(const Closing&)> close;
};

enum class Latch { off, unchanged };

/// The common rule: start the close with this action, pop the entry, and turn the input latch off or leave it.
CloseRule closes_with(CloseAction action, Latch latch = Latch::off);
void set_close_rule(POPUP_TYPE type, CloseRule rule);

/// Starts the panel's close, if it has a panel.
void start_close(const Closing& closing, CloseAction action);
void latch_off();

// The Enter key of the desktop edition, on the text-entry pop-ups.

/// The mode of the text-entry pop-up (`EDITOR_add_level_name`), which says what Enter confirms.
inline int add_level_name_type = 0;
/// Confirms one form for Enter: by the mode for `EDITOR_add_level_name`, with mode 0 for any other type.
void set_enter_action(POPUP_TYPE type, int mode, std::function<void()> action);
/// Confirms the form on top, once: a confirmation that changes the mode does not confirm a second form.
void return_button_pressed();

/// Clears the history and every table, for a fresh start.
void reset_stack();

} // namespace zuv::POP_UP_generic
