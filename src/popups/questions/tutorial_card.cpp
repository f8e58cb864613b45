#include "popups/questions/tutorial_card.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "popups/questions/questions.h"
#include "state/store/settings.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

namespace zuv::POP_UP_generic {
namespace {

/// Where a stage's card stands, and the arrow that points from it at what the stage names.
struct Arrow {
    Vec2 at;
    float angle;
};

struct Stage {
    int first;
    int last;
    Vec2 at;
    bool closes;
    std::optional<Arrow> arrow;
};

const Stage stages[] = {
    {0, 1, {0, 430}, true, {}},
    {2, 2, {0, 300}, true, {}},
    {3, 3, {0, 400}, true, {}},
    // Over the pause panel, which is open at this stage, clear of its title.
    {4, 4, {0, 480}, true, {}},
    {5, 5, {0, 0}, true, {}},
    {6, 7, {0, 430}, true, {}},
    {8, 8, {0, 300}, true, {}},
    {9, 9, {0, 400}, true, {}},
    {10, 10, {0, 0}, true, {}},
    {11, 11, {0, 430}, true, {}},
    {12, 12, {0, 430}, true, {}},
    {13, 13, {0, 430}, true, {}},
    {14, 14, {0, 0}, true, {}},
    {15, 19, {0, 0}, false, {}},
    // Under the pause button of the phone edition, at the top right, with the arrow up to it. The arrows stand
    // beside the card's edge, so that they show against the level.
    {20, 20, {60, 350}, false, Arrow{{140, 98}, 135}},
    {21, 21, {-100, 150}, false, Arrow{{-20, -105}, 0}},
    {22, 22, {0, 450}, false, {}},
    {23, 23, {-110, 130}, false, Arrow{{-70, -105}, 0}},
};

/// The stage that asks for the pause button, which only the phone edition shows; the desktop edition pauses by key.
constexpr int press_pause_stage = 20;

constexpr Vec2 card_size{460, 160};
constexpr Vec2 solution_card_size{400, 150};

/// In the desktop edition two stages speak of the mouse and the keys: their texts are the table's entries 18 and 19.
struct DesktopText {
    int stage;
    std::size_t entry;
};

constexpr DesktopText desktop_texts[] = {{1, 18}, {3, 19}};

/// Where an edition moves a card from the place of its stage, so that it covers nothing the stage asks for: the
/// editor keeps its level's name field and play button at the top middle, where the first cards would stand (the
/// desktop has room to their left, the phone below the disc), and the save panel's title and top row of slots, under
/// the card that asks for a slot (the desktop has room beside the panel; the phone's only room would be over the
/// panel's close button, so there the card keeps the row that is scrolled under the title).
struct EditionPlace {
    int first_stage;
    bool desktop;
    Vec2 at;
};

constexpr EditionPlace edition_places[] = {
    {0, true, {-430, 430}},
    {0, false, {0, -330}},
    {12, true, {-600, 430}},
};

Vec2 card_place(const Stage& stage) {
    for (const EditionPlace& place : edition_places) {
        if (place.first_stage == stage.first && place.desktop == SaveDataManager::STEAM_VERSION) {
            return place.at;
        }
    }
    return stage.at;
}

Ref<Node> new_back_fade_tutorials;
Ref<Scroll_pop_ups> new_background_tutorial;

const Stage* stage_of(int step) {
    const auto* found =
        std::ranges::find_if(stages, [step](const Stage& s) { return step >= s.first && step <= s.last; });
    return found == std::end(stages) ? nullptr : found;
}

std::string card_text(std::string_view details, int step) {
    if (SaveDataManager::STEAM_VERSION) {
        for (const DesktopText& text : desktop_texts) {
            if (text.stage == step && text.entry < Text_Data::TUTORIALS_create_details_index_.size()) {
                return Text_Data::TUTORIALS_create_details_index_[text.entry];
            }
        }
    }
    return std::string(details);
}

void add_close_button(Node& card, Scroll_pop_ups& animator) {
    Button& close = BUTTONS::generic_button(-210, 0, card);
    // Named apart from the close button of the pop-up that the card stands over.
    close.named("leave tutorial").scaled(0.6F);
    if (auto* face = close.node().get<Image>()) {
        face->coloured(Colours::background);
    }
    add_image(close.node(), icon("close"), Colours::white).decorative().sized(50, 50);
    Ref<Scroll_pop_ups> shown = &animator;
    close.does([shown] {
        if (shown && shown->fully_open() && !shown->closing()) {
            questions("", Text_Data::QUESTION_leave_tutorial, QuestionType::leave_tutorial);
        }
    });
}

/// The question that leaves the tutorial opens on the cards' canvas, over the card. A stage can still move on while
/// it is open (the desktop edition's keys reach the editor), and the new card then goes beneath the question, so
/// that the question stays whole and its buttons stay within reach.
void keep_under_leave_question(Node& back) {
    for (int depth = 0; depth < history_depth; ++depth) {
        const Entry& entry = entry_at(depth);
        if (popup_at(depth) != POPUP_TYPE::QUESTION ||
            entry.close.this_type_general != static_cast<int>(QuestionType::leave_tutorial) || !entry.panel) {
            continue;
        }
        const Node* fade = entry.panel->node().parent();
        if (fade && fade->parent() == back.parent()) {
            back.set_sibling_index(fade->sibling_index());
        }
    }
}

} // namespace

Node& tutorial_card_canvas() {
    if (auto* driver = TUTORIALS::Tutorials_driver::find()) {
        if (Node* canvas = driver->canvas()) {
            return *canvas;
        }
    }
    return pop_up_canvas();
}

void tutorial_pop_up(std::string_view /*the_title*/, std::string_view details, int this_type) {
    spdlog::info("make tutorial pop up ");
    const Stage* stage = stage_of(this_type);
    if (!stage) {
        spdlog::error("there is no tutorial card for stage {}", this_type);
        return;
    }
    tutorial_type = this_type;
    // One card at a time: a card left over from an earlier stage would never close.
    remove_tutorial_card();

    Node& back = add_rect(tutorial_card_canvas()).stretched().named("tutorial back").node();
    back.add<Group>();
    keep_under_leave_question(back);
    const bool solution_card = this_type >= 20;
    const Vec2 size = solution_card ? solution_card_size : card_size;
    Image& card = add_image(back, shapes::rounded_box(30), Colours::white).sized(size.x, size.y).named("tutorial card");
    const Vec2 at = card_place(*stage);
    card.at(at.x, at.y);
    auto& animator = card.node().add<Scroll_pop_ups>();
    animator.set_up_OPEN(first_pop_up_onscreen, false);
    new_back_fade_tutorials = &back;
    new_background_tutorial = &animator;

    if (stage->closes) {
        add_close_button(card.node(), animator);
    }
    const bool nothing_to_point_at = this_type == press_pause_stage && SaveDataManager::STEAM_VERSION;
    if (stage->arrow && !nothing_to_point_at) {
        add_image(card.node(), icon("arrow_downward"), Colours::white)
            .decorative()
            .sized(56, 56)
            .at(stage->arrow->at.x, stage->arrow->at.y)
            .turned(stage->arrow->angle);
    }
    TextStyle style = styles::details;
    style.colour = Colours::background;
    style.weight = Weight::medium;
    add_text(card.node(), card_text(details, this_type), style).sized(340, size.y - 10).at(stage->closes ? 15 : 0, 0);
}

void destroy_tutorial() {
    if (new_background_tutorial) {
        new_background_tutorial->start_close_transition(CloseAction::plain);
    }
    first_pop_up_onscreen = 0;
}

void remove_tutorial_card() {
    if (new_back_fade_tutorials) {
        new_back_fade_tutorials->destroy();
    }
}

bool tutorial_card_shown() {
    return new_background_tutorial && !new_background_tutorial->closing();
}

} // namespace zuv::POP_UP_generic
