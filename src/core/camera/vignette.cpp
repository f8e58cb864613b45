/*
 * Draws the overlay texel by texel on the first call and keeps it in a static for later calls.
 */
#include "core/camera/vignette.h"

namespace zuv {

Picture vignette() {
    static const Picture picture = [] {
        constexpr int texels = 128;
        constexpr Colour corner{0.02F, 0.01F, 0.08F, 0.28F};
        // In halves of the picture's width.
        constexpr float clear_radius = 0.35F;
        // Beyond the corners, which lie at about 1.41, so the darkening stays just short of the
        // full corner alpha there.
        constexpr float dark_radius = 1.6F;

        Bitmap bitmap(IVec2{texels});
        for (int y = 0; y < texels; ++y) {
            for (int x = 0; x < texels; ++x) {
                const float radius = glm::length((Vec2(x, y) + 0.5F) * (2.0F / texels) - 1.0F);
                bitmap.at(x, y) =
                    to_bytes(corner.with_alpha(corner.a * glm::smoothstep(clear_radius, dark_radius, radius)));
            }
        }
        return Picture::from_bitmap(std::move(bitmap));
    }();
    return picture;
}

} // namespace zuv
