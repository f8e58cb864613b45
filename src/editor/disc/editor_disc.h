#pragma once

#include "core/level/cell.h"
#include "core/level/level_array.h"
#include "engine/math/vectors.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/singleton.h"

#include <array>
#include <memory>
#include <optional>

namespace zuv {

class Camera;

/// The disc of the level editor: one wedge for each cell of rings 2 to 25, showing the kind that the edited level
/// holds there in the colour of its palette slot, turned by the level's turn. It follows the level model whatever
/// changed it (painting, undo, a load, a clear, a won test play), by comparing the cells every frame; only the
/// wedges whose look changed are touched. Beyond the chosen canvas only painted cells are drawn.
class Editor_disc final : public SceneSingleton<Editor_disc> {
public:
    Editor_disc(Node& view, Node& menu_background);

    void on_create() override;
    /// After painting, which follows the pointer late in the frame, so that a cell shows in the frame it was painted.
    void on_late_frame() override;
    int order() const override { return 1; }

    /// Whether the editor is the page on screen: the menu camera stands over the create wheel and stays there.
    static bool editor_shown();

    /// The wedge of a cell, for the tests; null outside rings 2 to 25.
    const MeshRenderer* wedge(int index) const;
    /// Where the middle of a cell of rings 2 to 25 shows on the screen now, in pixels from the lower left; nothing
    /// while the editor is not shown or for another index.
    std::optional<Vec2> screen_place_of(int index) const;
    /// What a cell shows, by kind; entry 0 is an empty cell of the canvas.
    static const std::shared_ptr<Material>& look_of(CELL_ID kind);

private:
    void follow_the_level();

    Ref<Node> view_;
    Ref<Node> menu_background_;
    Ref<Node> disc_;
    std::array<Ref<MeshRenderer>, level_index::editable_end> wedges_{};
};

/// Places the editor's view in the menu scene: a perspective camera of its own layer over the disc, and the painting
/// and camera controls. It shows while the create wheel's page is open; meanwhile the menu's full-screen background
/// image stands aside and the camera clears to the same colour, so that every other wheel looks as it did.
void build_editor_disc(Node& scene, Node& menu_background);

} // namespace zuv
