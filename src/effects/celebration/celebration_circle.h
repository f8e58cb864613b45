#pragma once

#include "engine/scene/component.h"

namespace zuv {

class MeshRenderer;

/// A disc of the theme's brightened background that opens behind the level on the last coin and lasts to the reset.
class CelebrationCircle final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    void show(bool shown);

    MeshRenderer* renderer_ = nullptr;
    float radius_ = 0;
    int frames_ = 0;
};

} // namespace zuv
