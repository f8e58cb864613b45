/*
 * Builds the results panel's two solution controls and plays back a solution that is owned.
 * Ownership is worked out first, from the level's maker, the save entry or the community lists,
 * and it settles both the icon and the action of each control. An owned one leads to
 * play_owned_solution, the other to the purchase offer. The nodes are kept in taps_solution_ and
 * time_solution_.
 */
#include "community/lists/search_settings.h"
#include "core/disc/level_generator.h"
#include "core/game/score.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "core/status/test_play.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "music/music_clock.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/results/results_screen.h"
#include "screens/share/screen_capture.h"
#include "screens/share/share_card.h"
#include "state/runs/editor_best_plays.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/small_widgets.h"

namespace zuv {

using namespace BUTTONS;

// When one solution meets both goals, either control plays the combined one and `kind` has no say.
void Win_Menu_Manager_2::play_owned_solution(SolutionKind kind) {
    if (Solution_Manager::same_solutions) {
        watch_solution(Solution_Manager::show_taps_and_time_solution);
    } else {
        watch_solution(kind == SolutionKind::taps ? Solution_Manager::show_taps_solution
                                                  : Solution_Manager::show_time_solution);
    }
}

/// A solution the player owns plays back at once; one not owned is offered for sale.
void Win_Menu_Manager_2::solution_buttons(Colour accent) {
    using namespace SaveDataManager;
    const bool built_in = mode_ == GAMEMODE::OFFLINE;
    // A built-in level ignores my_level, so a flag that is still set cannot unlock its solutions.
    const bool own_level = Explore_Manager::my_level && !built_in;
    // The player's own level needs no purchase record. Otherwise a built-in level asks its save
    // entry, and every other mode asks the community lists.
    const bool taps_owned = own_level || (built_in ? GetDataForCurrentLevel().tapsSolution : check_tap_solution_list());
    const bool time_owned =
        own_level || (built_in ? GetDataForCurrentLevel().timeSolution : check_time_solution_list());
    struct Offer {
        const char* name;
        bool owned;
        Across across;
        SolutionKind kind;
    };
    // `across` does more than place the control: it also picks the member that receives the node
    // and decides which offer ends the tutorial. Swapping the sides here would swap those too.
    const Offer offers[] = {
        {"taps solution", taps_owned, Across::left, SolutionKind::taps},
        {"time solution", time_owned, Across::right, SolutionKind::time},
    };
    for (const Offer& offer : offers) {
        Button& button =
            make_dynamic_button(*pop_back_, Width::edge_square, offer.owned ? Content::resume_white : Content::padlock,
                                Paint::world, offer.across, Height{}, Face::wireframe)
                .named(offer.name);
        button.node().get<Image>()->coloured(accent);
        if (offer.owned) {
            // The kind is captured by value because `offers` is gone once this function returns.
            button.does(*this, [this, kind = offer.kind] { play_owned_solution(kind); });
        } else {
            // The time solution's offer also ends the solutions tutorial, which points at the taps one.
            const bool ends_tutorial = offer.across == Across::right;
            Ref<Node> pressed = &button.node();
            // The node is tested before it is dereferenced, while the tutorial's end does not
            // depend on it.
            button.does(*this, [this, pressed, kind = offer.kind, ends_tutorial] {
                if (pressed) {
                    POP_UP_generic::offer_solution(kind, *pressed);
                }
                if (ends_tutorial) {
                    destroy_tutorial();
                }
            });
        }
        (offer.across == Across::left ? taps_solution_ : time_solution_) = &button.node();
    }
}

} // namespace zuv
