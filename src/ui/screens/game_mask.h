#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/group.h"

#include <functional>

namespace zuv {

/// The mask over the game view: a level begins behind it, opaque, as it fades away; fading it back in hands over
/// to what follows, by the kind of fade.
class game_mask_fadeout final : public SceneSingleton<game_mask_fadeout> {
public:
    enum class FadeIn {
        between_levels = 1, ///< the automatic pop-ups between levels, which go on to the next level
        exit_to_menu = 2,
        leave_level = 3, ///< the level scene is unloaded
    };

    /// What each kind of fade-in ends with, given by those who do it.
    static inline std::function<void(FadeIn)> fade_in_completed;

    explicit game_mask_fadeout(Node& canvas) : canvas_(&canvas) {}

    void fade_out();
    void fade_in(FadeIn type);
    float alpha() const { return thisCanvasGroup_ ? thisCanvasGroup_->alpha() : 0; }
    /// The game view is being covered, for whatever follows it.
    bool fading_in() const { return fading_in_; }

    void on_create() override;
    void on_frame() override;

private:
    static constexpr float fade_speed_in = 0.12F;
    static constexpr float fade_speed_out = -0.03F;

    Ref<Node> canvas_;
    Ref<Node> fade_image_;
    Ref<Group> thisCanvasGroup_;
    int timer1_ = 0;
    FadeIn fade_in_type_ = FadeIn::between_levels;
    bool fading_in_ = false;
    bool fading_out_ = true;
};

} // namespace zuv
