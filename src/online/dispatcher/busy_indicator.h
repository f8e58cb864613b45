#pragma once

#include "engine/scene/singleton.h"

#include <string>
#include <string_view>

namespace zuv {

class Group;
class Text;

/// The busy indicator of the online operations: a dimmed screen with moving dots and a progress text, which fades in
/// over about eleven frames from the second frame after it is shown, and out in the same way after it is hidden; the
/// panel goes away once it has faded out. It stands over the pop-ups, and catches the taps meant for what is under it.
class network_busy_popup final : public SceneSingleton<network_busy_popup> {
public:
    /// The indicator should be visible; the back key waits meanwhile.
    static inline bool show_popup = false;
    /// The competition's levels are loading; the back key waits meanwhile too.
    static inline bool loading_olympus_levels = false;
    static constexpr float fade_rate = 0.1F;

    /// The indicator of the scene shown now, made when first asked for. Its panel starts inactive.
    static network_busy_popup& obtain();

    void show_network_busy();
    void hide_network_busy();
    /// Also before the indicator is made: it shows the latest text once it is.
    static void set_network_text(std::string_view this_text);

    bool panel_active() const;
    void set_panel_active(bool active);
    float alpha() const { return this_alpha_; }

    void on_create() override;
    void on_frame() override;
    void on_destroy() override;

private:
    static inline std::string network_text_;

    Ref<Node> this_popup_;
    Ref<Group> this_canvasgroup_;
    Ref<Text> network_info_;
    Ref<Node> loading_blips_;
    float this_alpha_ = 0;
    int timer1_ = 0;
};

} // namespace zuv
