#pragma once

#include "engine/math/vectors.h"
#include "engine/render/view.h"

namespace zuv {

class Camera;
class Painter;

/// Begins the painter anew and batches all that the camera sees on a picture of that size. No driver is needed.
void paint_camera(Painter& painter, const Camera& camera, IVec2 size);
/// The same in a view of the camera's, such as the middle of its picture.
void paint_camera(Painter& painter, const Camera& camera, const View& view);
/// The same for the overlays.
void paint_overlays(Painter& painter, IVec2 size);

} // namespace zuv
