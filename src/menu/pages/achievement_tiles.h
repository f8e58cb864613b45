#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace zuv {

/// A tile of an achievements page. Whether its achievement is unlocked is read once, as the tile is made, so a page
/// shows a new achievement when it is built again.
class Button_achievements final : public Component {
public:
    explicit Button_achievements(Image& face) : face_(&face) {}

    void setup(int paddle_index, int button_index);
    void TaskOnClick() const;

private:
    Ref<Image> face_;
    int this_paddle_index_ = 0;
    int this_button_index_ = 0;
    bool achievement_completed_ = false;
};

/// The twelve achievements of one tier, easy to godlike.
void make_achievement_tiles(Node& page, int tier);

} // namespace zuv
