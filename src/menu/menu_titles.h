#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/text.h"

#include <string>

namespace zuv {

/// The two lines over the title wheel for the selected wedge: the menu's name in its colour, and under it the
/// community's level count, the competition's countdown or the daily challenge's. They follow the selection at once,
/// before the wheel has turned, and keep showing the entered wedge while its sub-menu is open.
class change_title_text final : public SceneSingleton<change_title_text> {
public:
    /// The community's levels, as the service last counted them; 0 until it has.
    static inline int number_online_lvls = 0;

    explicit change_title_text(Node& parent) : this_parent_(&parent) {}

    void on_create() override;
    void on_frame() override;

    const Text& title_text() const { return *title_text_; }
    const Text& time_text() const { return *time_text_; }

private:
    void change_text(int this_menu);
    void countdowns();

    Ref<Node> this_parent_;
    Ref<Text> title_text_;
    Ref<Text> time_text_;
    int current_menu_ = -1;
    int show_time_timer1_ = 0;
};

/// Hours, minutes and seconds, "01:02:03". Time that has run out reads as 0.
std::string daily_countdown_text(int seconds_left);
/// Seconds until the next daily challenge, at the next local midnight.
int time_until_next_daily_challenge();

} // namespace zuv
