#include "editor/upload/upload_manager.h"

#include "editor/level_options.h"
#include "online/dispatcher/network_prompt.h"
#include "popups/text_entry/text_entry.h"
#include "popups/upload/level_upload.h"
#include "state/store/account.h"

namespace zuv::UploadManager {

using POP_UP_generic::UploadStep;

void AttemptUpload() {
    if (GameServiceManager::playerLoggedIn) {
        NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::ACCESS_ONLINE_CONTENT);
        // The stage moves on whatever that access does; an answer that failed is told by the door.
        POP_UP_generic::set_upload_step(UploadStep::check_name);
    } else {
        // The upload waits at this stage: a registration that succeeds moves it on, or the next press does.
        NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::LOGIN);
    }
}

void check_if_level_name_added() {
    if (LevelEditorLevelGenerator::GetCurrentLevel().levelName.empty()) {
        POP_UP_generic::create_add_lv_name_popup(static_cast<int>(POP_UP_generic::TextEntry::name_for_upload), 0);
        return;
    }
    POP_UP_generic::set_upload_step(UploadStep::check_name_free);
}

} // namespace zuv::UploadManager
