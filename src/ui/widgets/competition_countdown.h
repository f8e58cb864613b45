#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

#include <string>

namespace zuv {

/// The time left as days, hours, minutes and seconds, "01:02:03:04". Time that has run out reads as 0.
std::string countdown_text(int seconds_left);
/// The time left as hours, minutes and seconds, "26:03:04": whole days count in the hours.
std::string clock_text(int seconds_left);

/// The live countdown of the competition notice: the time until the running competition ends, or once it has, the
/// time until the next one begins. Red in its last hour.
class olympus_countdown_completed final : public Component {
public:
    void set_countdown_text(int index, Text& large_text, Text& small_text);
    void on_frame() override;

private:
    Ref<Text> this_large_text_;
    Ref<Text> this_small_text_;
    int current_index_ = 0;
};

} // namespace zuv
