#pragma once

#include "online/service/reply.h"

#include <string>

/// The maker's own result on a level just uploaded: the level counts as completed by its creator, with the taps and
/// time of the test play that qualified it. The answer to the post says which upload it was, and records it; the
/// service's upload-complete message records it only where that answer never came.
namespace zuv::GameServiceManager {

/// What an upload holds from its start: the qualifying play's taps and time in seconds.
struct MakerResult {
    int taps = 0;
    float time = 0;
};

/// The taps and time that an upload begins with.
MakerResult maker_result_now();

/// An upload begins its post, holding `result` until the level it stores is recorded.
void upload_posting(const MakerResult& result);
/// The post of an upload was answered with the id under which the service stored the level.
void upload_posted(const std::string& upload_id, const MakerResult& result);

/// The service's pushed upload-complete message: its data carries "uploadId".
void GetUploadMessage(const ScriptData& message_data);

} // namespace zuv::GameServiceManager
