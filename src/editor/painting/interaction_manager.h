#pragma once

#include "editor/painting/paint_listener.h"
#include "engine/scene/singleton.h"

namespace zuv {

enum class INTERACTION_STATE { PAINT = 0, PAN = 1 };

/// Switches the editor between painting and panning. The pan state only stops painting, and lets one pointer drag
/// the camera; two fingers move it in either state.
class LevelEditorInteractionManager final : public SceneSingleton<LevelEditorInteractionManager> {
public:
    explicit LevelEditorInteractionManager(PaintListener& paintListener) : paintListener_(&paintListener) {}

    void on_create() override;

    /// Paints this kind from now on, leaving the pan state.
    void ChangeToPaintState(int matID);
    /// The pan button: from painting to panning and back.
    void ChangeToPanState();

    INTERACTION_STATE state() const { return currentState_; }

private:
    Ref<PaintListener> paintListener_;
    INTERACTION_STATE currentState_ = INTERACTION_STATE::PAINT;
};

} // namespace zuv
