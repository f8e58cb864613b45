#pragma once

#include "core/events/events.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace zuv {

/// A full screen: the root of a scene of its own. It pushes itself on the screen stack when it starts, and leaves
/// either hidden under the next screen or removed with its scene unloaded. A screen that is already leaving ignores
/// further leave requests.
class BaseUIScreen : public Component {
public:
    void on_start() override;

    /// A newly pushed screen covers this one.
    virtual void CloseScreen() {}
    /// This screen was just pushed.
    virtual void OnScreenOpened() {}
    /// Unloads the scene that holds the screen.
    virtual void OnScreenRemovedFromStack();
    /// The screen above was removed: shows this one again.
    virtual void OnScreenReenabled();
    /// Leaves, to be removed. Returns whether the request was accepted.
    virtual bool StartRemoveScreenFromStack(bool to_remove_from_stack);
    /// Leaves for another scene's screen, to be hidden under it; `on_removed` runs once when it has left.
    virtual bool StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed = {});
    /// The leave has ended: removes or hides the screen, then runs what waits for it.
    virtual void ReadyToRemoveScreen();

    bool removing() const { return removingScreen_; }
    /// Run once each time the screen has finished leaving.
    std::vector<std::function<void()>> OnScreenClose;

private:
    bool remove_ = false;
    bool removingScreen_ = false;
    bool runtime_action_ = false;
};

/// A screen without a leave transition: a removal completes at once.
class GameUIScreen : public BaseUIScreen {
public:
    bool StartRemoveScreenFromStack(bool to_remove_from_stack) override;
};

/// Opens a scene, single or beside the others, and then runs what follows the change. Controls and screens carry it.
class OpenScene final : public Component {
public:
    OpenScene(std::string scene_to_load, bool additive) : sceneToLoad(std::move(scene_to_load)), additive_(additive) {}

    std::string sceneToLoad;
    std::vector<std::function<void()>> onSceneChange;

    void OpenNewScene();

private:
    bool additive_;
};

/// The open screens, the one shown on top. It lives for the whole run.
namespace ScreenStackManager {

void AddScreen(BaseUIScreen& screen);
void RemoveScreen();
void ResetStack();
/// At the end of this frame, when there is a screen beneath the top, leaves the top for it.
void OnBackButtonPressed();
void OnNewSceneRequested(const std::string& scene_name, std::function<void()> on_removed);
/// Null when there is none.
BaseUIScreen* GetActiveScreen();
BaseUIScreen* GetScreenBehindActive();
int size();

} // namespace ScreenStackManager

} // namespace zuv
