/*
 * Runs the tap hint and shows the cards of the create and taps-solution tutorials. Free functions
 * change the namespace's shared counters and flags and hand each card to the show_card callback.
 * The scene's driver reads the same state every frame to bring up the hint and to end the create
 * tutorial. That state outlives a scene, while the canvases and the icon belong to the driver's
 * scene.
 */
#include "ui/tutorials/tutorials.h"

#include "core/level/global_settings.h"
#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace zuv::TUTORIALS {
namespace {

/// The hint shows after 2.5 seconds of waiting.
constexpr float tap_hint_wait = 150;
/// The cards stand over the pop-ups, since a stage's card speaks of the pop-up that stage opens, and under the
/// messages that cover everything.
constexpr int tutorial_sorting_order = 600;
/// The tap hint stands over the game and under the pop-ups, such as the pause pop-up of a first level.
constexpr int tap_hint_sorting_order = 400;

Node& add_overlay(Node& parent, const char* name, int sorting_order) {
    Node& canvas = parent.add_child(name);
    canvas
        .add<OverlayCanvas>(Vec2(UI_layout::canvas_width, UI_layout::canvas_height),
                            UI_layout::canvas_match_width_below)
        .sorting_order = sorting_order;
    return canvas;
}

/// Fades the tap icon in after its delay and, as type 2, moves it round a loop.
class tutorial_tap_icon_controller final : public Component {
public:
    // Type 2 waits 10 frames before it fades in, the others 60.
    explicit tutorial_tap_icon_controller(int type) : this_type_(type), alpha_delay_(type == 2 ? 10 : 60) {}

    void on_create() override {
        this_canvas_ = &node().get_or_add<Group>();
        this_canvas_->set_alpha(0);
        start_ = node().position();
    }

    void on_frame() override {
        timer1_ += 1;
        // Adds 0.05 a frame once the delay is over, so type 2 starts on frame 11 and is opaque
        // about 20 frames later.
        if (timer1_ > static_cast<float>(alpha_delay_)) {
            this_canvas_->set_alpha(this_canvas_->alpha() + 0.05F);
        }
        if (this_type_ == 2) {
            timer2_ += 0.07F;
            // Both sines share one timer, 5 radians apart, which draws a tilted ellipse round a
            // centre 10 right of and 10 below the start. At 0.07 a frame, one loop takes about 90
            // frames.
            node().set_position(start_.x + std::sin(timer2_) * 80 + 10, start_.y + std::sin(timer2_ + 5) * 80 - 10);
        }
    }

private:
    Ref<Group> this_canvas_;
    int this_type_;
    int alpha_delay_;
    float timer1_ = 0;
    float timer2_ = 0;
    Vec3 start_{0};
};

void show(const std::string& title, const std::string& details, int stage) {
    spdlog::info("did this bit = {}", stage);
    if (show_card) {
        show_card(title, details, stage);
    } else {
        nothing_connected("show the tutorial's card");
    }
    // Each card starts the driver's count again, so the closing delay runs from the card shown
    // last.
    if (Tutorials_driver* driver = Tutorials_driver::find()) {
        driver->restart_card_timer();
    }
}

// An index outside the array gives an empty text. A negative one is covered as well, since the
// cast turns it into a huge number.
template <typename Texts>
std::string text_at(const Texts& texts, int index) {
    const auto at = static_cast<std::size_t>(index);
    return at < texts.size() ? texts[at] : std::string();
}

} // namespace

void TUTORIAL_show_tap_screen() {
    if (!GlobalSettings::VIDEO_RECORDING) {
        timer_start = true;
        timer = 0;
    }
}

// Stops the wait as well as removing the icon, or the driver could still bring the hint up later.
void TUTORIAL_hide_tap_screen() {
    timer_start = false;
    timer = 0;
    if (Tutorials_driver* driver = Tutorials_driver::find()) {
        driver->hide_tap_icon();
    }
}

// The counter goes up once per call, whatever the stage. show_create_card_again takes the last
// stage to be the counter less one, so stages must come in order from 0.
void TUTORIAL_CREATE(int stage_index) {
    ++tutorial_create_index;
    // The title array is not in the table: the create cards carry no title.
    show({}, text_at(Text_Data::TUTORIALS_create_details_index_, stage_index), stage_index);
    // Completion is saved at stage 3, although the tutorial goes on to stage 15.
    if (stage_index == 3) {
        spdlog::info("tutorial completed enough");
        SaveDataManager::tutorial_create_complete();
    }
}

void show_create_card_again() {
    constexpr int after_last_stage = 16;
    if (!tutorial_active || tutorial_create_index < 1 || tutorial_create_index > after_last_stage) {
        return;
    }
    const int shown = tutorial_create_index - 1;
    // Calls show directly, as TUTORIAL_CREATE would raise the counter. With a counter of 16 this
    // is stage 15, whose closing delay starts again.
    show({}, text_at(Text_Data::TUTORIALS_create_details_index_, shown), shown);
}

// The texts are counted from 0 and the stages from 20, so stage 22 reads text 2.
void TUTORIAL_TAPS_SOLUTIONS(int stage_index) {
    ++tutorial_taps_solution_index;
    show({}, text_at(Text_Data::TUTORIALS_watch_taps_solution_, stage_index - 20), stage_index);
}

void Tutorials_driver::on_create() {
    parent_canvas_ = &add_overlay(node(), "Tutorial canvas", tutorial_sorting_order);
    hint_canvas_ = &add_overlay(node(), "Tap hint canvas", tap_hint_sorting_order);
}

void Tutorials_driver::hide_tap_icon() {
    if (image_tap_icon_clone_) {
        image_tap_icon_clone_->destroy();
    }
}

void Tutorials_driver::on_frame() {
    if (timer_start && timer < 500) {
        timer += 1;
    }
    // The hint is for players with at most one completed level, and comes up when the timer
    // reaches 151. Clearing timer_start keeps it from coming up again until the wait is started
    // anew.
    if (SaveDataManager::STATS_num_levels_completed <= 1 && timer > tap_hint_wait && timer_start &&
        !image_tap_icon_clone_ && hint_canvas_) {
        timer_start = false;
        // The desktop edition starts with a key, the phone with a tap.
        Image& icon_image =
            add_image(*hint_canvas_, icon(SaveDataManager::STEAM_VERSION ? "space_bar" : "touch_app"), Colours::white)
                .decorative()
                .sized(120, 120)
                .at(0, -400)
                .named("tap hint");
        // Type 0 keeps the desktop key still; type 2 moves the phone's finger round.
        icon_image.node().add<tutorial_tap_icon_controller>(SaveDataManager::STEAM_VERSION ? 0 : 2);
        image_tap_icon_clone_ = &icon_image.node();
    }
    if (tutorial_active) {
        ++pop_up_timer_;
        // A counter of 16 means that the last card, stage 15, has been shown. It closes on the
        // 101st frame after that, and the tutorial ends even if no callback is connected to close
        // the card.
        if (pop_up_timer_ > 100 && tutorial_create_index == 16) {
            if (destroy_card) {
                destroy_card();
            } else {
                nothing_connected("close the tutorial's card");
            }
            tutorial_active = false;
            num_segments_drawn = 0;
        }
    }
}

} // namespace zuv::TUTORIALS
