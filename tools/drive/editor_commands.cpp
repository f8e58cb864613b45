#include "drive/editor_commands.h"

#include "core/level/disc_grid.h"
#include "core/status/test_play.h"
#include "editor/disc/editor_disc.h"
#include "engine/platform/platform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace zuv::drive {

void describe_editor_cell(Request& request) {
    const int ring = request.count();
    const int segment = request.count();
    request.end();
    if (ring < 2 || ring > GlobalSettings::MAX_LAYERS_IN_DATA - 1 ||
        segment >= Utilities::GetNumberOfSegmentsInLayer(ring)) {
        throw std::runtime_error("the editor's cells are rings 2 to 25, segments from 0 round the ring");
    }
    const int index = Utilities::cell_index(ring, segment);
    const Editor_disc* disc = Editor_disc::find();
    const std::optional<Vec2> place = disc ? disc->screen_place_of(index) : std::nullopt;
    if (!place) {
        throw std::runtime_error("the editor is not on the screen");
    }
    const float height = static_cast<float>(platform().screen_size().y);
    request.answer["at"] = {std::lround(place->x), std::lround(height - place->y)};
    request.answer["kind"] = LevelEditorLevelGenerator::levelArray[static_cast<std::size_t>(index)];
}

} // namespace zuv::drive
