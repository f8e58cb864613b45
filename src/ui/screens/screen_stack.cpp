/*
 * Keeps the screens in the order they opened, with the active one last. A screen adds itself when
 * it starts, and leaves in two steps: a start call marks it as leaving, then `ReadyToRemoveScreen`
 * either removes it with its scene or only hides it under its successor. Entries are references
 * that turn null when a screen goes, so the functions of the stack drop those before they look at
 * it.
 */
#include "ui/screens/screen_stack.h"

#include "engine/scene/events.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace zuv {
namespace {

std::vector<Ref<BaseUIScreen>>& screens() {
    static std::vector<Ref<BaseUIScreen>> stack;
    return stack;
}

/// Screens whose scenes went without leaving first are no longer on the stack.
void forget_the_gone() {
    std::erase_if(screens(), [](const Ref<BaseUIScreen>& screen) { return !screen; });
}

} // namespace

void BaseUIScreen::on_start() {
    ScreenStackManager::AddScreen(*this);
}

void BaseUIScreen::OnScreenRemovedFromStack() {
    world().unload_scene(node().scene());
}

void BaseUIScreen::OnScreenReenabled() {
    node().set_active(true);
}

// The flag makes a second request fail until `ReadyToRemoveScreen` has cleared it. `remove_`
// records that this departure ends in removal, not hiding.
bool BaseUIScreen::StartRemoveScreenFromStack(bool) {
    if (removingScreen_) {
        return false;
    }
    remove_ = true;
    removingScreen_ = true;
    return true;
}

bool BaseUIScreen::StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed) {
    if (removingScreen_) {
        return false;
    }
    EventsManager::Raise(StartTransitionToScreenEvent{screen_name});
    remove_ = false;
    removingScreen_ = true;
    if (on_removed) {
        // The action is for this departure only. It goes in last, and `runtime_action_` tells
        // `ReadyToRemoveScreen` to take the last one out again.
        OnScreenClose.push_back(std::move(on_removed));
        runtime_action_ = true;
    }
    return true;
}

void BaseUIScreen::ReadyToRemoveScreen() {
    removingScreen_ = false;
    if (remove_) {
        // This removes whichever screen is on top, so a screen must be on top when it reports
        // ready.
        ScreenStackManager::RemoveScreen();
    } else {
        // Hidden a frame later, so that this frame still draws it under the arriving screen.
        Ref<Node> self = &node();
        // The wait belongs to the persistent scene so that it outlives this one, and the node is
        // tested because it may be gone by then.
        after(world().persistent(), next_frame, [self] {
            if (self) {
                self->set_active(false);
            }
        });
    }
    // Copied before the one-time action is taken out, so that it still runs now. With two lasting
    // actions and one passed in, three run and two stay for the next time.
    const auto actions = OnScreenClose;
    if (runtime_action_) {
        OnScreenClose.pop_back();
        runtime_action_ = false;
    }
    for (const auto& action : actions) {
        action();
    }
}

void OpenScene::OpenNewScene() {
    world().load_scene(sceneToLoad, additive_ ? World::Load::additive : World::Load::single);
    for (const auto& action : onSceneChange) {
        action();
    }
}

bool GameUIScreen::StartRemoveScreenFromStack(bool to_remove_from_stack) {
    if (!BaseUIScreen::StartRemoveScreenFromStack(to_remove_from_stack)) {
        return false;
    }
    // There is no leaving animation to wait for, so both steps happen in the same call.
    ReadyToRemoveScreen();
    return true;
}

namespace ScreenStackManager {

void AddScreen(BaseUIScreen& screen) {
    forget_the_gone();
    // The old top is told to close while it is still last in the list; after the push, `back()`
    // would be the new screen.
    if (!screens().empty()) {
        screens().back()->CloseScreen();
    }
    screens().emplace_back(&screen);
    screen.OnScreenOpened();
}

void RemoveScreen() {
    forget_the_gone();
    if (screens().empty()) {
        return;
    }
    BaseUIScreen* top = screens().back().get();
    top->OnScreenRemovedFromStack();
    screens().pop_back();
    if (!screens().empty()) {
        screens().back()->OnScreenReenabled();
    }
}

void ResetStack() {
    forget_the_gone();
    for (const auto& screen : screens()) {
        screen->OnScreenRemovedFromStack();
        screen->remove();
    }
    screens().clear();
}

void OnBackButtonPressed() {
    // After every handler of the same press has run.
    after(world().persistent(), frame_end, [] {
        forget_the_gone();
        // Tested first because sizes are unsigned and `size() - 2` would wrap round. With one
        // screen the key does nothing; with three, the screen below the top is at index 1.
        if (screens().size() < 2) {
            return;
        }
        BaseUIScreen* below = screens()[screens().size() - 2].get();
        EventsManager::Raise(StartTransitionToScreenEvent{below->node().scene().name()});
        screens().back()->StartRemoveScreenFromStack(true);
    });
}

void OnNewSceneRequested(const std::string& scene_name, std::function<void()> on_removed) {
    // Without an active screen the request is dropped, and `on_removed` never runs.
    if (BaseUIScreen* top = GetActiveScreen()) {
        top->StartTransitionToNewScene(scene_name, std::move(on_removed));
    }
}

BaseUIScreen* GetActiveScreen() {
    forget_the_gone();
    return screens().empty() ? nullptr : screens().back().get();
}

BaseUIScreen* GetScreenBehindActive() {
    forget_the_gone();
    return screens().size() < 2 ? nullptr : screens()[screens().size() - 2].get();
}

int size() {
    forget_the_gone();
    return static_cast<int>(screens().size());
}

} // namespace ScreenStackManager

} // namespace zuv
