#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

namespace zuv {

/// On the skip-level ad button while no such ad is left: the wait until the next one, "23:59:59". When the wait is
/// over the allowance is full again and the button offers the ad.
class skip_ad_countdown_timer final : public Component {
public:
    explicit skip_ad_countdown_timer(Text& text) : this_text_(&text) {}
    void on_frame() override;

private:
    Ref<Text> this_text_;
};

} // namespace zuv
