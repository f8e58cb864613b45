#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

namespace zuv {

/// Keeps the account page's password masked, and shows it in the clear for a moment when asked.
class reveal_password final : public Component {
public:
    static constexpr int reveal_frames = 50;

    explicit reveal_password(Text& field) : field_(&field) {}

    void reveal();
    void on_frame() override;

private:
    Ref<Text> field_;
    int frames_left_ = 0;
};

/// The my-account page: the names, the password, whether cloud save is on and the account's one next step.
void make_my_account_info(Node& page);

} // namespace zuv
