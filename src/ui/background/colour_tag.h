#pragma once

#include "engine/scene/component.h"

#include <string>

namespace zuv {

class Graphic;

/// Paints the graphic on its node with the colour of a tag, once its node starts.
class ColorTag final : public Component {
public:
    explicit ColorTag(std::string tag) : colorTag(std::move(tag)) {}

    std::string colorTag;

    void on_start() override;
    /// A tag missing from the table leaves the colour as it is.
    void SetColorForObject();

private:
    Ref<Graphic> graphic_;
};

} // namespace zuv
