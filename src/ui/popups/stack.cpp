/*
 * Keeps the history of open pop-ups, newest at depth 0, with the panel and close parameters of
 * each. open_pop_up() pushes a type, attach_panel() and set_up_close_popup() fill its entry, and
 * close_pop_up() hands both to the rule registered for that type, which can start the panel's
 * close and pop the entry. Types and entries are stored apart, so a push or pop must move both
 * together. Enter actions and numbered panels have tables of their own.
 */
#include "ui/popups/stack.h"

#include "core/status/open_menu.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "ui/popups/panel_animator.h"

#include <spdlog/spdlog.h>

#include <map>
#include <utility>

namespace zuv::POP_UP_generic {
namespace {

std::array<Entry, history_depth> entries;

std::map<POPUP_TYPE, CloseRule>& close_rules() {
    static std::map<POPUP_TYPE, CloseRule> table;
    return table;
}

std::map<std::pair<POPUP_TYPE, int>, std::function<void()>>& enter_actions() {
    static std::map<std::pair<POPUP_TYPE, int>, std::function<void()>> table;
    return table;
}

// Lets the two variables be used as one array: depth 0 is current_popup and depth 3 is
// previous_popups[2]. The depth is not checked, so callers must keep it from 0 to history_depth -
// 1.
POPUP_TYPE& type_at(int depth) {
    return depth == 0 ? current_popup : previous_popups[static_cast<std::size_t>(depth - 1)];
}

void push(POPUP_TYPE type) {
    // Copies from the deepest place upwards, so that each value is read before it is overwritten;
    // the oldest pop-up drops out.
    for (int depth = history_depth - 1; depth > 0; --depth) {
        type_at(depth) = type_at(depth - 1);
        entries[static_cast<std::size_t>(depth)] = entries[static_cast<std::size_t>(depth - 1)];
    }
    current_popup = type;
    entries[0] = {};
    ++first_pop_up_onscreen;
}

std::map<PanelSlot, Ref<Node>>& numbered_panels() {
    static std::map<PanelSlot, Ref<Node>> table;
    return table;
}

// A panel with a close waiting counts as closing even while it still grows, and a null panel is
// not opening.
bool still_opening(const Scroll_pop_ups* panel) {
    return panel && !panel->fully_open() && !panel->closing();
}

} // namespace

POPUP_TYPE popup_at(int depth) {
    return type_at(depth);
}

Entry& entry_at(int depth) {
    return entries[static_cast<std::size_t>(depth)];
}

void open_pop_up(POPUP_TYPE this_popup) {
    // When the close pops the entry, the type is pushed afresh below. When the close is refused,
    // the entry stays and the new panel is attached to it, instead of the type being pushed a
    // second time.
    if (this_popup == current_popup) {
        close_pop_up();
        spdlog::info(" this_popup open DUPLICATE = {}", static_cast<int>(this_popup));
        // A panel of this type that is still opening could not close; the new panel takes its place.
        if (this_popup == current_popup && still_opening(entries[0].panel.get())) {
            entries[0].panel->destroy_this_and_parent();
            entries[0] = {};
        }
    }
    if (current_popup != this_popup) {
        push(this_popup);
    }
    // Comes last because the close above may have turned the latch off.
    Create_Main_Menu::play_button_active = true;
}

// Writes to the newest entry, so it must follow open_pop_up(), whose push clears that entry.
void attach_panel(Scroll_pop_ups& panel) {
    entries[0].panel = &panel;
}

void close_pop_up() {
    const auto rule = close_rules().find(current_popup);
    if (rule == close_rules().end() || !rule->second.close) {
        return;
    }
    Scroll_pop_ups* panel = entries[0].panel.get();
    // A rule that needs an open panel also refuses when there is no panel at all.
    if (rule->second.needs_open_panel && !(panel && panel->fully_open())) {
        return;
    }
    // The rule pops the entry, so it works on copies of what it reads.
    const CloseParameters parameters = entries[0].close;
    // A close that is refused, by a tutorial above all, changes nothing: a search still may not run again.
    if (rule->second.close(Closing{panel, parameters})) {
        can_search_with_enter_button = true;
    }
}

// The reverse of push(), so it copies from the newest place down. With B over A, A returns to
// depth 0 together with its own panel and parameters.
void close_select_current() {
    for (int depth = 0; depth < history_depth - 1; ++depth) {
        type_at(depth) = type_at(depth + 1);
        entries[static_cast<std::size_t>(depth)] = entries[static_cast<std::size_t>(depth + 1)];
    }
}

// Forgets the pop-ups without closing them: no rule runs, and the rules, Enter actions and layer
// count stay, unlike in reset_stack().
void set_all_popups_to_empty() {
    for (int depth = 0; depth < 5; ++depth) {
        type_at(depth) = POPUP_TYPE::EMPTY;
        entries[static_cast<std::size_t>(depth)] = {};
    }
}

void register_panel(PanelSlot slot, Node& panel) {
    numbered_panels()[slot] = &panel;
}

// Removes the nodes only and pops nothing from the history. A slot that was never registered, or
// whose panel has gone, is ignored.
void destroy_pop_up(int pop_up_index) {
    const auto found = numbered_panels().find(static_cast<PanelSlot>(pop_up_index));
    if (found == numbered_panels().end() || !found->second) {
        return;
    }
    // The palette is no pop-up: it goes by itself.
    Node& panel = *found->second;
    if (Scroll_pop_ups* animator = panel.get<Scroll_pop_ups>()) {
        animator->destroy_this_and_parent();
    } else {
        panel.destroy();
    }
}

// Belongs after open_pop_up(): called earlier, it would set the parameters of the pop-up beneath.
void set_up_close_popup(int this_type_general, int this_num_2, int this_num_3, bool this_bool_1) {
    entries[0].close = {this_type_general, this_num_2, this_num_3, this_bool_1};
}

CloseParameters& close_parameters() {
    return entries[0].close;
}

// Builds the common rule, which never refuses: it starts the panel's close, then pops the entry
// even if there was no panel. needs_open_panel keeps the default of CloseRule.
CloseRule closes_with(CloseAction action, Latch latch) {
    return {.close = [action, latch](const Closing& closing) {
        start_close(closing, action);
        close_select_current();
        if (latch == Latch::off) {
            latch_off();
        }
        return true;
    }};
}

void set_close_rule(POPUP_TYPE type, CloseRule rule) {
    close_rules()[type] = std::move(rule);
}

void start_close(const Closing& closing, CloseAction action) {
    if (closing.panel) {
        closing.panel->start_close_transition(action);
    }
}

// While the latch is off, buttons made with once_open() do nothing. The end of a panel's close and
// open_pop_up() both turn it on again.
void latch_off() {
    Create_Main_Menu::play_button_active = false;
}

// Forms other than EDITOR_add_level_name are looked up under mode 0, so an action stored for them
// under another mode is not found.
void set_enter_action(POPUP_TYPE type, int mode, std::function<void()> action) {
    enter_actions()[{type, mode}] = std::move(action);
}

void return_button_pressed() {
    // The form and its mode are read once, so a confirmation that changes them confirms nothing more.
    const POPUP_TYPE form = current_popup;
    const int mode = add_level_name_type;
    if (form == POPUP_TYPE::EDITOR_add_level_name) {
        spdlog::info("ENTER PRESSED : {}", mode);
    } else if (form == POPUP_TYPE::EDITOR_add_user_name) {
        spdlog::info("ENTER PRESSED USER : {}", mode);
    }
    // Only the level-name form has modes; every other form that Enter confirms has one action.
    const int key = form == POPUP_TYPE::EDITOR_add_level_name ? mode : 0;
    if (const auto action = enter_actions().find({form, key}); action != enter_actions().end()) {
        // A copy: the confirmation may replace the table's entry.
        const auto confirm = action->second;
        confirm();
    }
}

// The rules and actions go too, so they must be registered again before close_pop_up() or Enter
// has any effect.
void reset_stack() {
    current_popup = POPUP_TYPE::EMPTY;
    previous_popups.fill(POPUP_TYPE::EMPTY);
    entries = {};
    first_pop_up_onscreen = 0;
    can_search_with_enter_button = true;
    share_screenshot_open = false;
    add_level_name_type = 0;
    close_rules().clear();
    enter_actions().clear();
    numbered_panels().clear();
}

} // namespace zuv::POP_UP_generic
