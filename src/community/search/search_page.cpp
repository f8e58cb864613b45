/*
 * Draws the search page and turns presses on its controls into the shared settings that the next
 * search is sent with. The settings live outside the buttons, so choosing a type or a sort writes
 * a setting and rebuilds the controls from it, while the count button rewrites just its own label.
 * The field is made before the controls, because building them fills or locks it to suit the
 * chosen type. Return and the confirm button both end in `search_for_levels`, which copies the
 * settings and starts the download. A locked tier opens a purchase pop-up instead.
 */
#include "community/search/search_page.h"

#include "community/downloads/explore_manager.h"
#include "community/lists/pending_like.h"
#include "community/lists/search_settings.h"
#include "community/people/people_pages.h"
#include "community/search/search_types.h"
#include "core/level/global_settings.h"
#include "core/status/community_search.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/engine.h"
#include "engine/input/key.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "menu/menu_drag.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "state/remote/remote_variables.h"
#include "state/store/unlocks.h"
#include "ui/buttons/button_content.h"
#include "ui/buttons/buttons.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::Create_Buttons {
namespace {

using namespace BUTTONS;
using Page = MENUS::CURRENT_SUB;
using Explore_Manager::current_EXPLORE_button_pressed;
using Explore_Manager::current_EXPLORE_search_type;
using Explore_Manager::current_EXPLORE_search_word;

/// The page's controls are laid out by the button codes and drawn larger, at about the size of the level tiles of
/// the other explore pages, with the whole block in the middle of the page.
constexpr float page_scale = 1.6F;
constexpr float page_drop = -150;
constexpr float button_scale = 0.5F;
constexpr float arrow_x = 62;
constexpr float arrow_size = 30;
constexpr float label_width = 120;
constexpr float confirm_scale = 0.6F;
constexpr Vec2 field_place{0, 250};
constexpr Vec2 field_size{400, 75};
constexpr float field_scale = 0.5F;
constexpr float field_text_size = 28;
constexpr int most_characters = 12;
constexpr int most_results = 360;
constexpr int results_step = 90;

/// The field of the page that is built, and where its controls stand.
Ref<TextField> text_add;
// The page node that holds the container. It outlives each rebuild, so the new controls go to the
// same place as the old ones.
Ref<Node> controls_parent;
Ref<Node> controls;

// Each press handler of the page asks this first, so a press made while the menu is being dragged
// round changes no setting and starts no search.
bool swiping() {
    return Menu_drag_to_rotate::swiping;
}

/// Every press on the page's controls changes a setting and shows the page again.
void rebuild() {
    // The old container has to go first: `SEARCH_BUTTONS` overwrites `controls`, and the old
    // buttons would then stay under the new ones with nothing left pointing at them.
    if (controls) {
        controls->destroy();
    }
    if (controls_parent) {
        SEARCH_BUTTONS(0, 0, *controls_parent);
    }
}

Button& page_button(Node& parent, Content content, Paint paint, Across across, Height height, Face face) {
    Button& button = make_dynamic_button(parent, Width::grid, content, paint, across, height, face);
    // Inside the page's own scale this makes 0.5 * 1.6 = 0.8 of the size that the button codes
    // give.
    button.node().set_scale(button_scale);
    return button;
}

/// The field shows the typed word for a typed search; otherwise it is empty and locked, and the label over it names
/// the chosen type.
void set_field_for(Node& container, int type) {
    // `SEARCH_BUTTONS` can be called for a parent without a field; the controls are then built and
    // there is nothing to fill or lock.
    if (!text_add) {
        return;
    }
    TextField& field = *text_add;
    if (searches_typed_name(type)) {
        field.set_interactable(true);
        field.prompting(type == 1 ? Text_Data::EDITOR_add_level_name : Text_Data::EXPLORE_add_creator_name);
        // An equal text is not set again, so a rebuild that leaves the word alone does not run the
        // field's change handler for nothing.
        if (field.text() != current_EXPLORE_search_word) {
            field.set_text(current_EXPLORE_search_word);
        }
        return;
    }
    field.blur();
    field.set_interactable(false);
    field.prompting("");
    // The field's change empties the stored word too: a tier has no term to keep.
    field.set_text("");
    // Cleared directly as well, so that the word ends up empty even if the field reports no
    // change.
    current_EXPLORE_search_word.clear();
    if (const std::optional<FieldLabel> label = field_label(type)) {
        // As large as the field's own text, which is drawn at the field's scale.
        const TextStyle style{.size = field_text_size * field_scale,
                              .colour = label->colour,
                              .weight = Weight::bold,
                              .wrap = false,
                              .shrink_to = field_text_size * field_scale / 2};
        // The label hangs under the container and not under the field, so the next rebuild removes
        // it together with the buttons. Outside the scaled box it needs the scale worked in: 400
        // by 75 becomes 200 by 37.5.
        add_text(container, label->text, style)
            .sized(field_size.x * field_scale, field_size.y * field_scale)
            .at(field_place.x, field_place.y)
            .named("search type");
    }
}

void choose_type(int type) {
    if (swiping()) {
        return;
    }
    // Both are set before the rebuild, which reads the pressed button's type to choose the filled
    // face and the field's state. They can differ later, because a creator entry changes only the
    // search type.
    current_EXPLORE_search_type = type;
    current_EXPLORE_button_pressed = type;
    rebuild();
}

void offer_tier(const SearchTypeButton& tier) {
    if (swiping()) {
        return;
    }
    // The pop-up gets the place of the page node, not that of the tier button that was pressed.
    const Vec2 on_screen = controls_parent ? POP_UP_generic::screen_position(*controls_parent) : Vec2{};
    POP_UP_generic::create_confirm_purchase_popup(static_cast<int>(POP_UP_generic::PurchaseType::category),
                                                  tier.online_world, 0, get_search_world_cost(tier.online_world), 0,
                                                  on_screen.x, on_screen.y, tier.tier_page);
}

void add_type_button(Node& container, const SearchTypeButton& entry) {
    const bool chosen = current_EXPLORE_button_pressed == entry.type;
    const Face face = chosen ? Face::filled : Face::wireframe;
    // A tier keeps its own paint whether chosen or not, so only the filled face marks the choice;
    // the other types change their paint as well.
    if (entry.tier_paint) {
        // A tier whose page is `EMPTY` has nothing to unlock and is never locked. For the rest,
        // any answer but 1 counts as locked.
        const bool locked =
            entry.tier_page != Page::EMPTY && SaveDataManager::check_if_online_world_unlocked(entry.tier_page) != 1;
        Button& button = page_button(container, locked ? Content::padlock : entry.content, *entry.tier_paint,
                                     entry.across, entry.height, face);
        if (locked) {
            // The handler holds its own copy of the entry, so it does not depend on the reference
            // that the caller passed.
            button.named(fmt::format("locked search {}", entry.type)).does([entry] { offer_tier(entry); });
        } else {
            button.named(fmt::format("search {}", entry.type)).does([type = entry.type] { choose_type(type); });
        }
        return;
    }
    page_button(container, entry.content, chosen ? Paint::white : Paint::plain, entry.across, entry.height, face)
        .named(fmt::format("search {}", entry.type))
        .does([type = entry.type] { choose_type(type); });
}

void choose_sort(int sort, bool arrowed) {
    if (swiping()) {
        return;
    }
    // This has to come before the new sort is stored, since it compares with the old one. With
    // sort 1 chosen at direction -1, pressing 1 gives 1 and pressing it again gives -1; moving on
    // to sort 6 starts at -1. A sort without an arrow leaves the direction as it was.
    if (arrowed) {
        flip_sort_direction(Explore_Manager::current_search_sort_type == sort);
    }
    Explore_Manager::current_search_sort_type = sort;
    rebuild();
}

struct SortButton {
    int sort;
    Content content;
    Across across;
    Height height;
    // Marks a button that turns the sort direction round when pressed while chosen, and that has
    // room made for an arrow beside its label.
    bool arrowed;
};

constexpr std::array sort_buttons{
    SortButton{1, Content::by_date, Across::slot_4, Height::y_minus_85, true},
    SortButton{3, Content::by_quality, Across::slot_6, Height::y_minus_85, false},
    SortButton{4, Content::uncompleted, Across::slot_5, Height::y_minus_85, false},
    SortButton{5, Content::explore_page_5, Across::slot_4, Height::y_minus_130, false},
    SortButton{6, Content::by_page_14, Across::slot_6, Height::y_minus_130, true},
};

// A press here rewrites the label in place and needs no rebuild, because no other control of the
// page shows the count.
void add_count_button(Node& container) {
    Button& button = page_button(container, Content::fifty_five, Paint::plain_explore, Across::slot_5,
                                 Height::y_minus_130, Face::wireframe)
                         .named("result count");
    Ref<Text> label = button.node().get_below<Text>();
    const auto show = [label] {
        if (label) {
            label->set_text(fmt::format("{}", Explore_Manager::current_search_num_levels));
        }
    };
    // Replaces the text that came with the button's content by the real count before the first
    // press.
    show();
    button.does([show] {
        if (swiping()) {
            return;
        }
        update_num_levels();
        show();
    });
}

/// Return starts the search while the page is the one shown and nothing covers it, until a search has been tried;
/// closing any pop-up allows it again.
class search_enter_key final : public Component {
public:
    void on_frame() override {
        if (MENUS::current_menu_sub != Page::EXPLORE_SEARCH ||
            POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::EMPTY ||
            !POP_UP_generic::can_search_with_enter_button) {
            return;
        }
        // Acting on the release gives one search for one press, however long the key is held.
        if (input().released(Key::enter) || input().released(Key::keypad_enter)) {
            search_for_levels();
        }
    }
};

} // namespace

void build_search_page(Node& page_centre) {
    Node& page = add_rect(page_centre, {0, 0}).at(0, page_drop).scaled(page_scale).named("search page").node();
    make_dynamic_button(page, Width::grid, Content::forward, Paint::explore, Across::centre, Height::y_250,
                        Face::wireframe)
        .named("confirm search")
        .does(search_for_levels)
        .node()
        .set_scale(confirm_scale);

    Image& box = add_image(page, shapes::rounded_box(16), Colours::background)
                     .sized(field_size.x, field_size.y)
                     .at(field_place.x, field_place.y)
                     .scaled(field_scale);
    const TextStyle style{.size = field_text_size,
                          .colour = Colours::UI_explore,
                          .weight = Weight::bold,
                          .shrink_to = field_text_size / 2};
    // The field sits in the scaled box, so its text of size 28 is drawn at 14 before the page's
    // own scale is applied.
    TextField& field = box.node().add<TextField>(style).limited(most_characters).named("search field");
    field.prompting(Text_Data::EDITOR_add_level_name);
    if (!current_EXPLORE_search_word.empty()) {
        field.set_text(current_EXPLORE_search_word);
    }
    // Connected after the stored word was put back, so restoring it does not count as typing.
    field.changed.connect(field, [](const std::string& text) { ValueChangeCheck_lv_name(text); });
    text_add = &field;
    // The key watcher belongs to the page and not to the controls' container, so a rebuild neither
    // removes nor doubles it.
    page.add<search_enter_key>();

    // Comes last because building the controls sets the field through `text_add`, which must
    // already point at this page's field.
    SEARCH_BUTTONS(0, 0, page);
}

Node& SEARCH_BUTTONS(int /*type*/, int /*sort_type*/, Node& this_parent) {
    Node& container = add_rect(this_parent, {0, 0}).named("search controls").node();
    // Both are stored for `rebuild`, which destroys this container and builds the next one under
    // the same parent.
    controls_parent = &this_parent;
    controls = &container;

    // The page shows what its search will look for: the last type chosen here, whatever a creator entry set since.
    set_field_for(container, current_EXPLORE_button_pressed);
    for (const SearchTypeButton& entry : search_type_buttons()) {
        if (!entry.testing_only || GlobalSettings::TESTING_ACTIVE) {
            add_type_button(container, entry);
        }
    }
    // This button is given no action; it only takes up its place in the layout.
    page_button(container, static_cast<Content>(0), Paint::plain_dark, Across::right, Height::y_minus_15,
                Face::wireframe)
        .named("empty slot");

    for (const SortButton& entry : sort_buttons) {
        const bool active = Explore_Manager::current_search_sort_type == entry.sort;
        const Paint paint = active ? Paint::explore : Paint::plain_explore;
        Button& button = page_button(container, entry.content, paint, entry.across, entry.height,
                                     active ? Face::filled : Face::wireframe)
                             .named(fmt::format("sort {}", entry.sort))
                             .does([sort = entry.sort, arrowed = entry.arrowed] { choose_sort(sort, arrowed); });
        if (entry.arrowed && butt_image) {
            // Inside the button's right end, beside its label and in the label's colour, so that it shows on
            // both faces.
            butt_image->sized(arrow_size, arrow_size)
                .at(arrow_x, 0)
                .coloured(active ? Colours::background : colouring(paint).accent);
            // The label is narrowed and moved left to make room for the arrow. Measured from their
            // centres, the label covers -75 to 45 and the arrow 47 to 77, so they do not touch.
            if (Text* label = button.node().get_below<Text>()) {
                label->sized(label_width, arrow_size).at(-arrow_size / 2, 0);
            }
        }
    }
    add_count_button(container);
    return container;
}

void search_for_levels() {
    // A creator entry may have changed the type since: the page searches for what its buttons show.
    if (MENUS::current_menu_sub == Page::EXPLORE_SEARCH) {
        current_EXPLORE_search_type = current_EXPLORE_button_pressed;
    }
    if (swiping()) {
        return;
    }
    // These copies record the search as sent. The results pop-up takes its title from them, so
    // choosing another type on the page later does not rename results already fetched.
    Explore_Manager::current_search_type = current_EXPLORE_search_type;
    Explore_Manager::current_search_TERM = current_EXPLORE_search_word;
    Explore_Manager::reset_temp_likes();
    if (current_EXPLORE_search_word.empty() && !accepts_empty_term(Explore_Manager::current_search_type)) {
        // Only the Return key looks at this flag. After an empty word was refused, the confirm
        // button still works at once, while Return waits until a pop-up has been closed.
        POP_UP_generic::can_search_with_enter_button = false;
        return;
    }
    Explore_Manager::download_SEARCH_ALL_info(current_EXPLORE_search_word, 1);
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EXPLORE_search_pressed);
    POP_UP_generic::can_search_with_enter_button = false;
}

int get_search_world_cost(int online_world) {
    // Several worlds share a price, so the index is not the world's number: world 7 reads
    // `costs[2]`. Entries 0 and 3 are not read here, and an unlisted world costs 0 instead of
    // reaching past the list.
    const auto& costs = RemoteVariables::UNLOCK_WORLD_ONLINE_COSTS;
    switch (online_world) {
    case 4:
    case 5:
        return costs[1];
    case 6:
    case 7:
    case 8:
        return costs[2];
    case 9:
        return costs[4];
    default:
        return 0;
    }
}

void update_num_levels() {
    int& count = Explore_Manager::current_search_num_levels;
    count += results_step;
    // From 360 the step gives 450, which is above 370, so the count returns to 90; 360 itself
    // stays allowed. A count that is off the steps also finds its way back: 100 goes to 190, 280,
    // 370 and then 90.
    if (count > most_results + 10) {
        count = results_step;
    }
}

void flip_sort_direction(bool flip) {
    int& direction = Explore_Manager::current_sort_direction;
    // Without a flip the old direction does not matter, so a newly chosen sort starts at -1 every
    // time.
    direction = flip ? -direction : -1;
}

} // namespace zuv::Create_Buttons
