#pragma once

#include "engine/scene/component.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zuv {

/// Reads the clips of the levels' music and sounds from the start, one a frame while the menus rest, so that the
/// frame that opens the first level finds them read: all of them together take longer than a frame.
class LevelSoundsReadAhead final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
};

} // namespace zuv
