#pragma once

#include "online/dispatcher/network_operations.h"
#include "online/service/reply.h"

/// The two long runs of the cloud save, each a chain of the door's operations: the stages go results, solutions,
/// progress, general data, in both directions, and each step starts only after the previous one's answer.
namespace zuv::CLOUD_SAVE {

/// Which check or account a request belongs to: every new check and every forgotten account makes a new one, and an
/// answer to an older one changes nothing.
int current_run();
void start_new_run();

/// With `then_activate`, the cloud save is marked activated once everything is there.
void upload_everything(bool then_activate);
void download_everything();

/// What the step of `type` does with its answer: keeps the upload's count, or applies the download. False when the
/// answer cannot be used, which fails the step; the local data is then as it was.
bool take_answer(NETWORK_OPERATIONS type, const ScriptData& answer);

/// The checks are complete: the uploads that waited for them go now.
void send_waiting_uploads();
/// What waited is in the cloud, or has been replaced by the cloud's.
void forget_waiting_uploads();
/// The whole progress or general data has just been sent.
void sent_offline_data();
void sent_general_data();
/// What was sent did not reach the cloud, so it waits again.
void offline_data_not_sent();
void general_data_not_sent();
/// A step of a chain failed: the data it carried is not in the cloud.
void step_failed();

} // namespace zuv::CLOUD_SAVE
