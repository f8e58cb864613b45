#pragma once

#include "engine/scene/component.h"

namespace zuv {

/// The desktop's editor keys: 1 to 9 and 0 press the palette's slots 0 to 9, Z undoes. None of them acts while a
/// text is typed or a pop-up is open; the slots keep their locks and the tutorial's limits.
class editor_keys final : public Component {
public:
    void on_frame() override;
};

} // namespace zuv
