#include "online/files/level_files.h"

#include "engine/pending.h"

namespace zuv::GameServiceManager {

void DownloadLevel(const std::string&, DownloadDone, DownloadFailed on_fail) {
    PENDING("download the community level's file");
    if (on_fail) {
        on_fail("not built");
    }
}

void UploadLevel(const std::string&, const std::vector<std::int32_t>&, Action, Action on_fail) {
    PENDING("upload the level's file");
    if (on_fail) {
        on_fail();
    }
}

} // namespace zuv::GameServiceManager
