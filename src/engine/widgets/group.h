#pragma once

#include "engine/widgets/rect.h"

#include <algorithm>

namespace zuv {

/// Fades and switches everything on and below its node together. Nested groups multiply.
class Group final : public Widget {
public:
    float alpha() const { return alpha_; }
    /// Held between 0 and 1.
    void set_alpha(float alpha) { alpha_ = std::clamp(alpha, 0.0F, 1.0F); }

    /// When off, nothing is drawn and the pointer passes through, but components keep running.
    bool shown = true;
    /// When off, the pointer passes through.
    bool takes_pointer = true;
    /// When off, controls still stop the pointer but do not answer it.
    bool interactable = true;

    void on_create() override { rect().group = this; }

private:
    float alpha_ = 1;
};

} // namespace zuv
