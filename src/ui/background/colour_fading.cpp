/*
 * Turns a scroll position into a colour between two neighbouring tags and hands it to the
 * background. `on_create` must fill the colours and their spacing before a position arrives.
 */
#include "ui/background/colour_fading.h"

#include "effects/colours/colour_tags.h"
#include "engine/widgets/scroll_view.h"
#include "ui/background/ui_level_generation.h"

#include <cmath>

namespace zuv {

Colour fading_colour(const std::vector<Colour>& colors, float stagger_rate, float x) {
    // NaN fails both range tests below and would reach the conversion to an index, so it is caught
    // first.
    if (std::isnan(x) || colors.empty()) {
        return Colour{1, 1, 1, 1};
    }
    if (x <= 0 || colors.size() == 1) {
        return colors.front();
    }
    if (x >= 1) {
        return colors.back();
    }
    // Rounding just below 1 may reach the last colour, which has no neighbour after it.
    const auto last_pair = static_cast<float>(colors.size() - 2);
    // With five colours the rate is 0.25, so x = 0.6 gives pair 2 and t = 0.1 / 0.25 = 0.4: 40% of
    // the way from colour 2 to colour 3.
    const auto a = static_cast<std::size_t>(std::min(std::floor(x / stagger_rate), last_pair));
    const float t = std::fmod(x, stagger_rate) / stagger_rate;
    return mix(colors[a], colors[a + 1], t);
}

void ColorFading::on_create() {
    colors_.assign(colorTags.size(), Colour{0, 0, 0, 0});
    for (std::size_t index = 0; index < colorTags.size(); ++index) {
        bool found = false;
        const Colour colour = colour_from_tag(colorTags[index], found);
        // A missing tag keeps its clear entry, so the later colours stay at their own positions.
        if (found) {
            colors_[index] = colour;
        }
    }
    staggerRate_ = 1.0F / static_cast<float>(colors_.size() - 1);
    OnValueUpdated({0, 0}, false);
}

void ColorFading::follow(ScrollView& scroll_view) {
    scroll_view.moved.connect(*this, [this](float position) { OnValueUpdated({position, 0}); });
}

void ColorFading::OnValueUpdated(Vec2 position, bool updateInstantly) const {
    if (UILevelGeneration* background = UILevelGeneration::Instance()) {
        background->SetColor(fading_colour(colors_, staggerRate_, position.x), updateInstantly);
    }
}

} // namespace zuv
