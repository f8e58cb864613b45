#pragma once

#include <string_view>

/// The stages between the upload button of a tested level and its upload: connect and log in, make sure the level
/// has a name, make sure the name is free, and let the player confirm. One counter ties them together; each finished
/// stage moves it on and starts the work of the next.
namespace zuv::POP_UP_generic {

enum class UploadStep { none = 0, connect = 1, check_name = 2, check_name_free = 3, confirm = 4, confirming = 5 };

/// The stage of the upload of the level being edited.
inline UploadStep level_upload_step = UploadStep::none;

/// Moves the upload to `step` and starts its work. Stages 2 to 4 move only from the stage just before them, so that
/// an answer that comes late or twice changes nothing; 0 and 1 always take.
void set_upload_step(UploadStep step);
/// Starts the work of the stage the counter names.
void start_confirm_level_upload();

/// The name is free: the confirmation follows, when the counter stands at 3.
void check_if_lv_name_has_been_used_already();

/// The card that asks whether to upload the level, with its name, creator and the test play's best taps and time.
void create_confirm_level_upload();
/// The yes of that card: the share card's picture is written and the upload starts as an online operation.
void on_confirm_lv_upload();
void OnUploadComplete();
void OnUploadFailed();
/// The outcome: the share picture after a success, a failure's mark otherwise. `the_title` is not shown.
void create_level_upload_success_fail(std::string_view the_title, std::string_view sub_title, bool success);
/// Shares the picture of the uploaded level with its words.
void share_stuff_uploaded();

} // namespace zuv::POP_UP_generic
