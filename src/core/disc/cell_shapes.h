#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

#include <memory>

namespace zuv {

/// The rings are drawn this much further out than the physics has them.
inline constexpr float drawn_ring_offset = 0.25F;

/// The wedge of a ring's first cell, about the centre of the disc. Its front lies at z = 0.
const std::shared_ptr<const Mesh>& wedge_mesh(int ring);
/// Its front alone, for a disc that is only ever seen from the front.
const std::shared_ptr<const Mesh>& flat_wedge_mesh(int ring);
/// A coin about its own centre.
const std::shared_ptr<const Mesh>& coin_mesh();

/// Put a node that shows one of these meshes, and whose parent is the disc, over a cell.
void pose_wedge(Node& wedge, int index);
void pose_coin(Node& coin, int index);

} // namespace zuv
