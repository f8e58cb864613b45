#pragma once

#include "engine/math/colour.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zuv {

class ScrollView;

/// Blends the background's tint through a list of tagged colours as a scroll view moves from one end to the other.
/// It needs at least two tags; a tag missing from the table blends toward clear over its share of the way.
class ColorFading final : public Component {
public:
    explicit ColorFading(std::vector<std::string> tags) : colorTags(std::move(tags)) {}

    std::vector<std::string> colorTags;

    void on_create() override;
    /// Follows the scroll view's position from now on.
    void follow(ScrollView& scroll_view);

    /// Only x, the horizontal position from 0 to 1, counts.
    void OnValueUpdated(Vec2 position, bool updateInstantly = false) const;

    const std::vector<Colour>& colors() const { return colors_; }
    /// The share of the way between two neighbouring colours.
    float staggerRate() const { return staggerRate_; }

private:
    std::vector<Colour> colors_;
    float staggerRate_ = 1;
};

/// The colour at x of a way through `colors`, each `stagger_rate` from the next: the first at 0 and below, the last at
/// 1 and beyond, and white for a position that is not a number.
Colour fading_colour(const std::vector<Colour>& colors, float stagger_rate, float x);

} // namespace zuv
