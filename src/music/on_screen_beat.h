#pragma once

#include "engine/scene/node.h"
#include "music/sequencing/attempt_follower.h"

namespace zuv {

/// Blinks a node on every `interval`-th step of the loop during an attempt. It goes by the turn of the disc, half a
/// column behind, and not by the music clock.
class OnScreenBeat : public Component {
public:
    OnScreenBeat(Node& obj, int interval) : obj_(obj), interval_(interval) {}

    void on_create() override;
    void on_step() override;

private:
    void blink();

    Ref<Node> obj_;
    int interval_;
    AttemptFollower attempt_;
    int steps_played_ = 0;
    int currentSegment_ = -1;
};

} // namespace zuv
