#include "drive/upload_commands.h"

#include "popups/upload/level_upload.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace zuv::drive {

void upload_step(Request& request) {
    using POP_UP_generic::UploadStep;
    const std::string given = request.rest();
    if (!given.empty()) {
        int step = -1;
        const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), step);
        if (error != std::errc() || end != given.data() + given.size() || step < 0 ||
            step > static_cast<int>(UploadStep::confirming)) {
            throw std::runtime_error("an upload's stages are 0 to 5");
        }
        // As the stage's own setter moves it: the middle stages only from the one before.
        POP_UP_generic::set_upload_step(static_cast<UploadStep>(step));
    }
    request.answer["step"] = static_cast<int>(POP_UP_generic::level_upload_step);
}

} // namespace zuv::drive
