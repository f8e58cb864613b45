#pragma once

#include "core/status/scene_names.h"
#include "engine/scene/routine.h"
#include "ui/screens/screen_stack.h"

#include <functional>
#include <string>

namespace zuv {

/// Zooms a screen in and out as it arrives and leaves. Going forward the leaving screen grows to 6 in 2 s and the
/// arriving one grows from 0.1 in 1 s; going back the leaving one shrinks to 0.1 and the returning one shrinks from 6.
/// It follows the game's time scale, so it stands still at 0.
class UniformScaleSetter final : public Component {
public:
    /// The shape of every zoom on [0, 1].
    std::function<float(float)> curvedMovement = [](float t) { return t * t * (3 - 2 * t); };
    float maxScaleToAdd = 5;
    float timeForRoutineTransitionOut = 2;
    float transitionInStartingScale = 0.1F;
    float timeForRoutineTransitionIn = 1;

    void SetDirection(bool is_forward) { forward_ = is_forward; }
    bool forward() const { return forward_; }
    float scale() const { return scaleValue_; }
    void StartTransitionOut();
    void StartTransitionIn();

    void on_create() override;

private:
    Routine transition_out_to_new_screen(float direction);
    Routine transition_in_to_new_screen(float direction);
    Routine scale_between(float from, float to, float seconds, bool reversed);
    void apply(float scale);

    float baseScale_ = 1;
    float scaleValue_ = 1;
    bool forward_ = true;
};

/// A menu screen over the turning background, which it loads when absent: it zooms in when pushed or shown again
/// and zooms out when it leaves. When it shows it puts the background into the mode of its pages.
class PreGameUIScreen : public BaseUIScreen {
public:
    static constexpr const char* BACKGROUND_SCENE_NAME = scene_names::ui_background;

    /// The screen belongs to the community pages, and wants the background in online mode.
    bool onlineScene = false;

    void on_create() override;
    void on_start() override;
    void OnScreenOpened() override;
    void OnScreenReenabled() override;
    bool StartRemoveScreenFromStack(bool to_remove_from_stack) override;
    bool StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed = {}) override;

private:
    void zoom_out();
    void set_background_mode() const;

    Ref<UniformScaleSetter> scaleTransitionObject_;
};

/// Sets which way the top screen will leave: a back control leaves backward.
void back_button_pressed(bool direction_for_transition);

} // namespace zuv
