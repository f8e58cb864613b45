/*
 * Drives the zoom of menu screens and ties it to the leave and arrive steps of the screen stack. A
 * leave accepted by the base class starts the outward routine, whose end calls
 * ReadyToRemoveScreen; a push or a return starts the inward one, whose end raises
 * OnNewScreenActiveEvent. Both take the direction flag at their start, so back_button_pressed has
 * to come before the leave it is meant for.
 */
#include "ui/screens/screen_zoom.h"

#include "engine/scene/events.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "ui/background/ui_level_generation.h"

#include <cmath>

namespace zuv {

void UniformScaleSetter::on_create() {
    baseScale_ = scaleValue_;
}

void UniformScaleSetter::apply(float scale) {
    scaleValue_ = scale;
    node().set_scale(scale);
}

void UniformScaleSetter::StartTransitionOut() {
    start_routine(*this, transition_out_to_new_screen(forward_ ? 1.0F : -1.0F));
}

void UniformScaleSetter::StartTransitionIn() {
    start_routine(*this, transition_in_to_new_screen(forward_ ? 1.0F : -1.0F));
}

// Applies one eased step per frame and lands exactly on `to`. Forward, 1 to 6 in 2 s stands at 1 +
// 0.5 * 5 = 3.5 after 1 s. Reversed plays the curve from its end: 0.1 to 1 in 1 s has the share
// curve(0.75) = 0.84 after 0.25 s, so the scale is 1 - 0.84 * 0.9 = 0.24. With 0 seconds the loop
// is skipped, so nothing is divided by zero.
Routine UniformScaleSetter::scale_between(float from, float to, float seconds, bool reversed) {
    for (float t = 0; t < seconds; t += world().time().delta()) {
        const float share = reversed ? std::abs(curvedMovement(1 - t / seconds)) : curvedMovement(t / seconds);
        apply(reversed ? to + share * (from - to) : from + share * (to - from));
        co_await next_frame;
    }
    // The loop's last frame falls short of the end, so the exact value is set here.
    apply(to);
}

Routine UniformScaleSetter::transition_out_to_new_screen(float direction) {
    const float target = direction > 0 ? baseScale_ + maxScaleToAdd : transitionInStartingScale;
    co_await scale_between(baseScale_, target, timeForRoutineTransitionOut, false);
    if (auto* screen = node().get<BaseUIScreen>()) {
        screen->ReadyToRemoveScreen();
    }
    // A screen left forward comes back backward, and the other way round.
    forward_ = !forward_;
}

Routine UniformScaleSetter::transition_in_to_new_screen(float direction) {
    const float initial = direction > 0 ? transitionInStartingScale : baseScale_ + maxScaleToAdd;
    co_await scale_between(initial, 1, timeForRoutineTransitionIn, true);
    // The next leave goes forward unless a back control says otherwise.
    forward_ = true;
    // Raised after the zoom, when the scale is back at 1, because shared elements then attach to
    // this node.
    EventsManager::Raise(OnNewScreenActiveEvent{node().scene().name(), &node()});
}

namespace {

void load_background() {
    world().load_scene(PreGameUIScreen::BACKGROUND_SCENE_NAME, World::Load::additive);
}

} // namespace

void PreGameUIScreen::on_create() {
    if (!UILevelGeneration::find()) {
        load_background();
    }
    scaleTransitionObject_ = &node().get_or_add<UniformScaleSetter>();
}

void PreGameUIScreen::on_start() {
    BaseUIScreen::on_start();
    set_background_mode();
}

void PreGameUIScreen::set_background_mode() const {
    if (auto* background = UILevelGeneration::find()) {
        if (onlineScene) {
            background->SwitchToOnlineMode();
        } else {
            background->SwitchToOfflineMode();
        }
    } else {
        // Still loading: it wakes in the mode.
        UILevelGeneration::IS_IN_ONLINE_MODE = onlineScene;
    }
}

void PreGameUIScreen::OnScreenOpened() {
    BaseUIScreen::OnScreenOpened();
    if (scaleTransitionObject_) {
        scaleTransitionObject_->StartTransitionIn();
    }
}

void PreGameUIScreen::OnScreenReenabled() {
    BaseUIScreen::OnScreenReenabled();
    if (!UILevelGeneration::find()) {
        UILevelGeneration::IS_IN_ONLINE_MODE = onlineScene;
        load_background();
    } else {
        set_background_mode();
    }
    if (scaleTransitionObject_) {
        scaleTransitionObject_->StartTransitionIn();
    }
}

void PreGameUIScreen::zoom_out() {
    if (scaleTransitionObject_) {
        scaleTransitionObject_->StartTransitionOut();
    } else {
        // Without a zoom no routine would end the leave, so it ends here.
        ReadyToRemoveScreen();
    }
}

bool PreGameUIScreen::StartRemoveScreenFromStack(bool to_remove_from_stack) {
    // A refused request must not start a second zoom over the running one.
    if (!BaseUIScreen::StartRemoveScreenFromStack(to_remove_from_stack)) {
        return false;
    }
    zoom_out();
    return true;
}

bool PreGameUIScreen::StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed) {
    if (!BaseUIScreen::StartTransitionToNewScene(screen_name, std::move(on_removed))) {
        return false;
    }
    zoom_out();
    return true;
}

void back_button_pressed(bool direction_for_transition) {
    if (BaseUIScreen* top = ScreenStackManager::GetActiveScreen()) {
        if (auto* zoom = top->node().get<UniformScaleSetter>()) {
            zoom->SetDirection(direction_for_transition);
        }
    }
}

} // namespace zuv
