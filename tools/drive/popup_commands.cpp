#include "drive/popup_commands.h"

#include "core/status/test_play.h"
#include "popups/achievements/achievement_pop_up.h"
#include "popups/text_entry/text_entry.h"
#include "popups/upload/level_upload.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {

void open_popup(Request& request) {
    const std::string kind = request.word();
    if (kind == "achievement") {
        const int tier = request.count();
        const int index = request.count();
        const std::string shown = request.word();
        request.end();
        if (tier > 4 || index > 11) {
            throw std::runtime_error("an achievement is a tier 0 to 4 and an index 0 to 11");
        }
        using POP_UP_generic::AchievementShown;
        const bool announce = shown == "announced";
        const bool achieved = announce || shown == "achieved";
        POP_UP_generic::create_achievement_popup(
            announce, static_cast<int>(achieved ? AchievementShown::achieved : AchievementShown::not_yet), tier, index);
    } else if (kind == "text-entry") {
        const int type = request.count();
        request.end();
        if (type > 9) {
            throw std::runtime_error("the text entries are types 0 to 9");
        }
        POP_UP_generic::create_add_lv_name_popup(type, 0);
    } else if (kind == "display-name") {
        const std::string again = request.rest();
        POP_UP_generic::create_add_user_popup(again == "taken");
    } else if (kind == "upload") {
        const std::string stage = request.word();
        const std::string name = request.rest();
        if (stage == "confirm") {
            if (!name.empty()) {
                LevelEditorLevelGenerator::currentLevelName = name;
            }
            POP_UP_generic::create_confirm_level_upload();
        } else if (stage == "uploaded") {
            POP_UP_generic::OnUploadComplete();
        } else if (stage == "failed") {
            POP_UP_generic::OnUploadFailed();
        } else {
            throw std::runtime_error("an upload's pop-ups are confirm, uploaded and failed");
        }
    } else {
        throw std::runtime_error("the kinds are achievement, text-entry, display-name and upload");
    }
    request.player.frames();
}

} // namespace zuv::drive
