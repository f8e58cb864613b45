#pragma once

#include "core/level/cell.h"
#include "engine/math/vectors.h"
#include "engine/render/camera.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace zuv {

/// Turns the pointer into edits of the level model: the cells under one finger, or under the desktop's left button,
/// take the chosen kind; the right button erases. A stroke paints every cell that its line crosses between the last
/// place of the pointer and the present one, so that a fast stroke leaves no gaps, and each cell that changes is one
/// step of undo. A stroke that begins over the interface never paints. Disabled in the pan state.
class PaintListener final : public SceneSingleton<PaintListener> {
public:
    PaintListener(Camera& cam, Node& levelCentre) : cam_(&cam), levelCentre_(&levelCentre) {}

    /// After every other frame callback, so that the interface has seen the pointer first.
    void on_late_frame() override;
    void on_disable() override;

    void SetMaterialIndex(CELL_ID kind) { cellToPaint = kind; }

    /// The cell drawn under a place of the screen, or `no_cell`.
    int cell_under(Vec2 screen_point) const;
    /// The index itself on a canvas that holds it, otherwise 0, which has no cell.
    static int within_canvas(int index);

    static constexpr int canvas_small_index_threshold = 351;
    static constexpr int canvas_med_index_threshold = 639;

private:
    void follow_touch();
    void follow_mouse();
    /// Paints from the stroke's last place to this one, cell by cell.
    void stroke_to(Vec2 screen_point, CELL_ID kind);
    void paint_cell(int index, CELL_ID kind);
    /// While a stroke moves the panels stand aside, and its end shows them again.
    void hide_panels();
    void begin_stroke(Vec2 screen_point);
    void end_stroke();
    Vec2 on_disc(Vec2 screen_point) const;

    Ref<Camera> cam_;
    Ref<Node> levelCentre_;
    bool can_paint_ = true;
    CELL_ID cellToPaint = CELL_ID::NORMAL;
    /// Where the stroke stands on the disc, and its last cell.
    std::optional<Vec2> last_place_;
    int last_cell_ = -2;
    bool stroke_erases_ = false;
    bool panels_hidden_ = false;
};

} // namespace zuv
