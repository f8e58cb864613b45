#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zuv {

class Camera;

/// The card that a shared result shows: the level's picture under the game's name, the level and who made it, the
/// play's taps and time, and where the game is to be had. It stands in the game scene where only its own camera
/// sees it, and that camera draws only when the card's picture is taken.
class change_screenshot_text final : public SceneSingleton<change_screenshot_text> {
public:
    void on_create() override;
    void on_frame() override;

    /// The card of a level from the editor, under the name given for its upload.
    void update_level_name();
    /// The play's taps and time, from the records of the results screen.
    void update_screenshot_score();
    /// The texts and icons take the colour of the level's plain cells; the background is the level's.
    void update_text_colours();
    /// The level as that camera shows it at its first reset: the disc whole and the figure not yet shown. It is drawn
    /// and read back now and becomes the card's picture in the next frame, so that no one frame does both.
    void set_level_picture(Camera& level_camera);
    /// The card goes back to a plain face, and the level's picture to nothing.
    void forget_level_picture();

    /// The card as a picture of its own size.
    Bitmap capture() const;
    IVec2 size() const;

    std::string completed_level_name;
    std::string completed_creator_name;

private:
    void fill_texts_for_the_mode();

    Ref<Camera> camera_;
    Ref<Text> title_;
    Ref<Image> image_level_;
    Ref<Text> this_text_light_;
    Ref<Text> this_text_medium_low_;
    Ref<Text> this_text_medium_high_;
    Ref<Text> text_created_by_;
    Ref<Text> text_score_taps_;
    Ref<Text> text_score_time_;
    Ref<Text> website_;
    Ref<Text> hashtag_;
    std::array<Ref<Image>, 3> app_icons_;
    /// The level's picture as read back, waiting for a frame after the one that read it.
    std::optional<Bitmap> level_picture_;
    std::int64_t level_picture_frame_ = 0;
};

} // namespace zuv
