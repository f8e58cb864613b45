#pragma once

#include "engine/scene/component.h"

namespace zuv {

/// A coin on the disc. It announces itself, and goes when the attempt collects its cell or the level is reset.
class Coin final : public Component {
public:
    explicit Coin(int index) : index_(index) {}

    void on_create() override;

private:
    int index_;
};

} // namespace zuv
