#pragma once

#include "online/service/reply.h"

#include <string>

/// The maker's own result on a level just uploaded: the level counts as completed by its creator, with the taps and
/// time of the test play that qualified it. The service's upload-complete message says the level is stored; the
/// answer to the post says which upload it was. Whichever comes second records the result.
namespace zuv::GameServiceManager {

/// What an upload holds from its start: the qualifying play's taps and time in seconds.
struct MakerResult {
    int taps = 0;
    float time = 0;
};

/// The taps and time that an upload begins with.
MakerResult maker_result_now();

/// An upload has begun its post; `posted` follows with its answer.
void upload_posting();
/// The post of an upload stored the level as `upload_id`, or failed (an empty id).
void upload_posted(const std::string& upload_id, const MakerResult& result);

/// The service's pushed upload-complete message: its data carries "uploadId".
void GetUploadMessage(const ScriptData& message_data);

} // namespace zuv::GameServiceManager
