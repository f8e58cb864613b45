/*
 * Draws all the cursor pictures once at creation, then points the current three at the set that
 * fits the screen height, and chooses again when a frame finds another height. The current
 * pointers lead into the controller's own arrays, so the pictures must be drawn before a tier is
 * chosen.
 */
#include "screens/cursor/mouse_cursor_controller.h"

#include "engine/engine.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace zuv {
namespace {

/// The widths of the three tiers' pictures.
constexpr std::array<int, 3> tier_widths = {32, 48, 64};

/// A round cursor: a filled disc, or for drawing a ring, white with a dark rim so it shows on any level.
Bitmap round_cursor(int width, bool ring) {
    Bitmap picture({width, width});
    const float radius = static_cast<float>(width) / 2;
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The added half measures from the pixel's centre, which keeps the disc symmetrical
            // for an even width.
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5F - radius, static_cast<float>(y) + 0.5F - radius);
            const float edge = radius - distance;
            // Skipped pixels keep what the new bitmap held. A ring keeps the outer third of the
            // radius: at width 48 the radius is 24, so the band is 8 pixels wide.
            if (edge < 0 || (ring && edge > radius / 3)) {
                continue;
            }
            picture.at(x, y) = edge < 2 ? Colour32{0x26, 0x30, 0x3c, 0xff} : Colour32{0xff, 0xff, 0xff, 0xff};
        }
    }
    return picture;
}

} // namespace

void mouse_cursor_controller::on_create() {
    for (std::size_t tier = 0; tier < tier_widths.size(); ++tier) {
        cursorTexture_on[tier] = round_cursor(tier_widths[tier], false);
        // Three quarters of the tier's width: 24, 36 and 48 pixels.
        cursorTexture_off[tier] = round_cursor(tier_widths[tier] * 3 / 4, false);
        cursorTexture_draw[tier] = round_cursor(tier_widths[tier], true);
    }
    screen_height_ = platform().screen_size().y;
    set_screen_tier(static_cast<float>(screen_height_));
}

void mouse_cursor_controller::on_frame() {
    // Comparing first keeps the tier from being chosen and logged again on every frame.
    if (const int height = platform().screen_size().y; height != screen_height_) {
        screen_height_ = height;
        set_screen_tier(static_cast<float>(height));
    }
}

int mouse_cursor_controller::screen_tier(float screen_height) {
    if (screen_height > 1600) {
        return 3;
    }
    return screen_height < 960 ? 1 : 2;
}

void mouse_cursor_controller::set_screen_tier(float screen_height) {
    const int tier = screen_tier(screen_height);
    spdlog::info("screen tier = {}", tier);
    set_cursor_image_size(tier);
}

void mouse_cursor_controller::set_cursor_image_size(int this_tier) {
    hot_spot_normal_ = {15, 15};
    if (this_tier >= 1 && this_tier <= 3) {
        const auto slot = static_cast<std::size_t>(this_tier - 1);
        current_on_ = &cursorTexture_on[slot];
        current_off_ = &cursorTexture_off[slot];
        current_draw_ = &cursorTexture_draw[slot];
    }
    // An empty slot has no centre to give.
    if (current_draw_ && current_draw_->size.x > 0) {
        // The centre follows the tier, so a drawing picture 48 wide gives {24, 24}, while the
        // ordinary hot spot is the same for every tier.
        const int half = current_draw_->size.x / 2;
        hot_spot_centre_ = {half, half};
    }
}

} // namespace zuv
