/*
 * Plays the start-up sequence from one frame counter, with fades that start at multiples of an
 * 80-frame interval. START_INTRO_SEQUENCE makes the canvas once per run, and on_frame then drives
 * the timeline. The stage and the title's alpha are static, so that other widgets can follow them.
 * Camera, privacy notice and bits counter are reached only through the callbacks given at the
 * start.
 */
#include "ui/widgets/intro.h"

#include "core/level/global_settings.h"
#include "effects/colours/colours.h"
#include "engine/unconnected.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "state/store/account.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/logos.h"

namespace zuv {
namespace {

/// Over the game and the pop-ups of the scenes: the cover hides everything until it lifts.
constexpr int intro_sorting_order = 900;

bool game_started = false;
// True from the outset, so holds_input also needs game_started: input is held from the start of
// the intro until set_intro_sequence_inactive is called.
bool intro_sequence_active = true;

void set_alpha(const Ref<Group>& group, float alpha) {
    if (group) {
        group->set_alpha(alpha);
    }
}

/// Objects go only once their fade has passed below 0.
void destroy_below_zero(Ref<Group>& group, float alpha) {
    if (group && alpha < 0) {
        group->node().destroy();
    }
}

void call_or_await(const std::function<void()>& hand_over, std::string_view what) {
    // Calling an empty std::function throws, so a missing callback is reported instead.
    if (hand_over) {
        hand_over();
    } else {
        nothing_connected(what);
    }
}

} // namespace

void INTRO_SEQUENCE::start_intro_sequence() {
    Node& canvas = node();
    Image& cover = add_image(canvas, {}, Colours::background_darker).stretched().named("blank cover");
    blank_screen_ = &cover.node().add<Group>();

    Node& maker = add_maker_logo(canvas);
    maker.set_position(0, 20);
    maker.set_scale({1.1F, 1.1F, 1});
    quorvane_ = maker.get<Group>();
    gameservice_ = add_service_logo(canvas).get<Group>();
    gameservice_->node().set_position(0, -300);
    // Both logos share one alpha, which starts at 0, so they are invisible until the timeline
    // raises it.
    set_alpha(quorvane_, alpha_quorvane_);
    set_alpha(gameservice_, alpha_quorvane_);

    // The timeline runs only while this value is 1, so at 0 the logos stay invisible and the
    // counter stands still.
    if (SaveDataManager::first_time_played == 0) {
        if (hand_overs_.ask_for_privacy) {
            hand_overs_.ask_for_privacy(canvas);
        } else {
            nothing_connected("ask for the privacy acceptance");
        }
    }
    if (GlobalSettings::TESTING_ACTIVE || GlobalSettings::VERIFYING_LEVELS) {
        const TextStyle style{.size = 50, .colour = Colours::UI_create, .weight = Weight::bold};
        // When both flags are set, the verifying text wins. The label is removed together with the
        // headphones hint.
        testing_text_ =
            &add_text(canvas, GlobalSettings::VERIFYING_LEVELS ? "TESTING ultis" : "TESTING", style).at(0, -30).node();
    }
}

void INTRO_SEQUENCE::on_frame() {
    // The last run is the one that raises the counter from 399 to 400.
    if (SaveDataManager::first_time_played == 1 && timer1_ < 5 * interval) {
        run_timeline();
    }
    // This stands outside the timeline's condition because the title's fade goes on after the
    // counter has stopped at 400. It begins in that same frame and takes about twelve frames to
    // reach 1.2.
    if (intro_sequence_index == 2) {
        intro_alpha += 0.1F;
        if (intro_alpha >= 1.2F) {
            intro_sequence_index = 3;
            call_or_await(hand_overs_.show_bits_counter, "fade in the menu's bits counter");
        }
    }
}

void INTRO_SEQUENCE::run_timeline() {
    const int t = ++timer1_;
    // The fade in starts at frame 6 and takes about ten frames; the logos then stay until frame
    // 80.
    if (t > 5 && t < interval && quorvane_ && alpha_quorvane_ < 1) {
        alpha_quorvane_ += 0.1F;
        set_alpha(quorvane_, alpha_quorvane_);
        set_alpha(gameservice_, alpha_quorvane_);
    }
    if (t > interval && quorvane_) {
        alpha_quorvane_ -= 0.1F;
        set_alpha(quorvane_, alpha_quorvane_);
        set_alpha(gameservice_, alpha_quorvane_);
    }
    if (t == 2 * interval) {
        headphones_recommended_ = add_headphones_hint(node()).get<Group>();
        set_alpha(headphones_recommended_, alpha_headphones_);
    }
    // The hint is made at frame 160 and gets its first step of alpha in that same frame. It fades
    // out from frame 241.
    if (t >= 2 * interval && t < 3 * interval && alpha_headphones_ < 1) {
        alpha_headphones_ += 0.1F;
        set_alpha(headphones_recommended_, alpha_headphones_);
    }
    if (t > 3 * interval && headphones_recommended_) {
        alpha_headphones_ -= 0.1F;
        set_alpha(headphones_recommended_, alpha_headphones_);
    }
    // The cover starts to lift at frame 321, after the hint has gone, and needs about eleven
    // frames to pass below 0.
    if (t > 4 * interval && blank_screen_) {
        alpha_blank_ -= 0.1F;
        set_alpha(blank_screen_, alpha_blank_);
    }
    if (t == 4 * interval + 75) {
        intro_sequence_index = 1;
    }
    if (t == 5 * interval) {
        intro_sequence_index = 2;
        call_or_await(hand_overs_.begin_start_sequence, "swing the menu camera to the title wheel");
    }
    // The test is strictly below 0 because the alpha is still 0 before the fade in; a test that
    // included 0 would destroy the logos in the first frame.
    destroy_below_zero(quorvane_, alpha_quorvane_);
    destroy_below_zero(gameservice_, alpha_quorvane_);
    if (headphones_recommended_ && alpha_headphones_ < 0) {
        headphones_recommended_->node().destroy();
        if (testing_text_) {
            testing_text_->destroy();
        }
    }
    if (blank_screen_ && alpha_blank_ < 0) {
        blank_screen_->node().destroy();
    }
}

namespace INTRO_SEQUENCE_CONTROLLER {

void START_INTRO_SEQUENCE(Node& parent, INTRO_SEQUENCE::Hand_overs hand_overs) {
    if (game_started) {
        return;
    }
    game_started = true;
    Node& canvas = parent.add_child("Intro canvas");
    canvas
        .add<OverlayCanvas>(Vec2(UI_layout::canvas_width, UI_layout::canvas_height),
                            UI_layout::canvas_match_width_below)
        .sorting_order = intro_sorting_order;
    // start_intro_sequence builds into node(), so the component has to be on the canvas before it
    // is called.
    canvas.add<INTRO_SEQUENCE>(std::move(hand_overs)).start_intro_sequence();
}

bool holds_input() {
    return game_started && intro_sequence_active;
}

void set_intro_sequence_inactive() {
    intro_sequence_active = false;
}

void reset() {
    // Only the shared state is put back. An intro component that already exists keeps its own
    // frame counter and alphas.
    game_started = false;
    intro_sequence_active = true;
    INTRO_SEQUENCE::intro_sequence_index = 0;
    INTRO_SEQUENCE::intro_alpha = 0;
}

} // namespace INTRO_SEQUENCE_CONTROLLER

} // namespace zuv
