#pragma once

#include "engine/scene/singleton.h"

namespace zuv {

/// The web of rings and spokes that marks the canvas's cells over the editor's disc, and the arrow above its outermost
/// ring that shows where a level starts. It is drawn in the layer of the node it is given, by the editor's camera.
class Editor_web_manager final : public SceneSingleton<Editor_web_manager> {
public:
    /// The canvas sizes: rings 2 to 10, 2 to 19 and 2 to 25.
    enum CanvasSize { small = 0, medium = 1, large = 2 };

    /// Drawn for the canvas size chosen now.
    void on_create() override;

    /// Draws the web again for a canvas size. Another size keeps the arrow's height and draws the large web.
    void change_canvas_size(int size_index);

    int canvas_size_index() const { return canvas_size_index_; }
    float start_arrow_y() const { return start_arrow_y_; }
    /// The outermost ring of the web as drawn.
    int outermost_ring() const { return outermost_ring_; }

private:
    void build();

    Ref<Node> this_canvas_image_;
    Ref<Node> this_start_arrow_;
    float start_arrow_y_ = 10;
    int canvas_size_index_ = small;
    int outermost_ring_ = 0;
};

/// Places the web beside the editor's disc, under `parent`, whose layer the editor's camera draws.
Editor_web_manager& build_canvas_web(Node& parent);

} // namespace zuv
