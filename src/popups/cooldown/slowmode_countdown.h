#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

namespace zuv {

/// Keeps the cooldown message's text counting down while it is open: the time left until the next upload (kind 1)
/// or the next promotion (kind 2), as days, hours, minutes and seconds. A cooldown that has ended, or any other
/// kind, reads zero in all four; the message stays open either way.
class slowmode_countdown final : public Component {
public:
    enum class Kind { upload = 1, promotion = 2 };

    void set_countdown_text(int index, Text& countdown_text);
    void on_frame() override;

    /// The seconds left of that kind's cooldown, never below 0.
    static int seconds_left(int index);

private:
    Ref<Text> this_coundown_;
    int current_index_ = 0;
};

} // namespace zuv
