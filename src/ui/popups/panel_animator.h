#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/group.h"
#include "ui/popups/close_actions.h"

namespace zuv {

/// The panel animator on every pop-up's panel, whose parent is the back fade. It grows and fades the panel in, shrinks
/// and fades it out once a close is started, removes panel and back fade, turns the input latch on and runs the
/// close action. Everything counts display frames, in single precision.
class Scroll_pop_ups final : public Component {
public:
    /// Begins the opening: with the fade-in, or, when refreshing, fully open from the first frame.
    void set_up_OPEN(int pop_up_layer, bool refreshing);
    /// Starts the close; a second call replaces the code. A close started while the panel still opens waits until
    /// it is fully open, so that a panel never stays half open.
    void start_close_transition(POP_UP_generic::CloseAction code);
    /// Closes the pause pop-up's panel and keeps it, hidden, to be opened again.
    void hide_pop_up_pause();
    /// Where close action 13 navigates to.
    void world_to_naviagte_to(int menu, int page);
    /// Removes the back fade with the panel at once.
    void destroy_this_and_parent();

    bool fully_open() const;
    /// A close has been started and has not ended yet.
    bool closing() const { return close_pop_up_ || close_transition_completed_; }
    float transition() const { return transition_; }
    POP_UP_generic::CloseAction transition_type() const { return transition_type_; }
    int menu_dest() const { return menu_dest_; }
    int page_dest() const { return page_dest_; }
    int layer() const { return this_pop_up_layer_; }

    void on_create() override;
    void on_frame() override;

private:
    void show_panel();
    void set_back_fade(float alpha);
    void end_close();

    static constexpr float start_scale = 0.9F;
    static constexpr float transition_rate = 0.7F;
    static constexpr int delay = 3;
    static constexpr float delay_as_float = 3.0F;

    Ref<Group> this_canvas_;
    Ref<Group> parent_canvas_;
    float transition_ = 0;
    float parent_alpha_ = 0;
    int time_delay_in_ = 0;
    int time_delay_out_ = 0;
    bool open_pop_up_ = true;
    bool pop_up_centre_screen_ = false;
    bool close_pop_up_ = false;
    bool close_transition_completed_ = false;
    bool this_is_refreshing_ = false;
    bool do_not_destroy_me_ = false;
    bool ended_ = false;
    POP_UP_generic::CloseAction transition_type_ = POP_UP_generic::CloseAction::none;
    int this_pop_up_layer_ = 0;
    int menu_dest_ = 0;
    int page_dest_ = 0;
};

} // namespace zuv
