#pragma once

#include "engine/render/batch/draw_list.h"
#include "engine/render/view.h"

#include <array>
#include <vector>

namespace zuv {

/// Adds meshes to a draw list: the faces that turn to the viewer, and a rim of one pixel that fades out around them.
/// The rim smooths the outline for far less than multisampling costs, and since it lies outside the faces, meshes
/// that touch show no seam.
class MeshBatcher {
public:
    void set_view(const View& view);
    void add(const Mesh& mesh, const Material& material, const Mat4& local_to_world, DrawList& list);

private:
    enum class Facing { away, grazing, open };

    bool in_view(const Mesh& mesh, const Mat4& local_to_world) const;
    void find_facing(const Mesh& mesh, const Mat4& local_to_world);

    View view_;
    /// Left, right, bottom and top, positive inside.
    std::array<Vec4, 4> view_sides_{};
    /// For each face of the mesh at hand.
    std::vector<Facing> facing_;
};

} // namespace zuv
