#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>

namespace zuv {

/// Shows a mesh at its node; without a mesh or a material, nothing.
class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shape = {}, std::shared_ptr<Material> look = {})
        : mesh(std::move(shape)), material(std::move(look)) {}

    void draw(Painter& painter) override;

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
};

} // namespace zuv
