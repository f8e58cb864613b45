#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/group.h"

#include <functional>

namespace zuv {

/// The start-up intro: over a blank cover, the maker's and the service's logos fade in and out, then the headphones
/// hint, then the cover lifts and, at frame 400, the menu camera swings to the title wheel while the title fades in.
/// On a first run it stands still under the privacy notice until the player accepts it. It counts display frames.
class INTRO_SEQUENCE final : public Component {
public:
    /// 0 logos and hint; 1 from frame 395; 2 while the title fades in; 3 once it has.
    static inline int intro_sequence_index = 0;
    /// The title's fade while the stage is 2; what appears with the title copies it.
    static inline float intro_alpha = 0;

    /// What the intro hands over to, given by whoever knows them: the privacy notice, under the intro's canvas, and
    /// the camera's move to the title wheel. Without them it only says so.
    struct Hand_overs {
        std::function<void(Node& canvas)> ask_for_privacy;
        std::function<void()> begin_start_sequence;
        std::function<void()> show_bits_counter;
    };
    explicit INTRO_SEQUENCE(Hand_overs hand_overs) : hand_overs_(std::move(hand_overs)) {}

    /// Makes the cover and the logos, and asks for the privacy acceptance on a first run.
    void start_intro_sequence();
    void on_frame() override;

    int timer() const { return timer1_; }

private:
    static constexpr int interval = 80;

    void run_timeline();

    Hand_overs hand_overs_;
    Ref<Group> quorvane_;
    Ref<Group> gameservice_;
    Ref<Group> headphones_recommended_;
    Ref<Group> blank_screen_;
    Ref<Node> testing_text_;
    int timer1_ = 0;
    float alpha_quorvane_ = 0;
    float alpha_headphones_ = 0;
    float alpha_blank_ = 1;
};

/// Starts the intro once in a run, and says whether it still holds the menus' input.
namespace INTRO_SEQUENCE_CONTROLLER {

/// Builds the intro's canvas in `parent` and starts it, the first time only.
void START_INTRO_SEQUENCE(Node& parent, INTRO_SEQUENCE::Hand_overs hand_overs);
/// An intro has begun in this run and still holds the input.
bool holds_input();
void set_intro_sequence_inactive();
/// For a fresh start.
void reset();

} // namespace INTRO_SEQUENCE_CONTROLLER

} // namespace zuv
