#pragma once

#include "engine/scene/component.h"

namespace zuv {

/// On a pop-up's panel: if that shows an achievement, the details drone fades in and out with it.
class audio_details_popup : public Component {
public:
    void setup(bool achievement) { achievment_detail_ = achievement; }

    void on_frame() override;
    /// A panel may be destroyed before it has faded.
    void on_destroy() override;

private:
    void set_presence(float presence) const;

    bool achievment_detail_ = false;
};

} // namespace zuv
