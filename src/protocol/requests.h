#pragma once

#include <string_view>

/// The service's requests other than log events, and the fields of their bodies and answers. Every request but the
/// file transfers and `health` is a POST of a JSON object; every answer is a JSON object.
namespace zuv::protocol::request {

using Path = std::string_view;

inline constexpr Path device_authentication = "/v1/auth/device";
inline constexpr Path authentication = "/v1/auth/password";
inline constexpr Path registration = "/v1/auth/register";
inline constexpr Path change_user_name = "/v1/account/user-name";
inline constexpr Path log_event = "/v1/event";
inline constexpr Path upload_url = "/v1/files/upload-url";
inline constexpr Path uploaded_file_url = "/v1/files/download-url";
/// A multipart form posted to the address that `upload_url` answered: "title" and "file".
inline constexpr Path file_upload = "/v1/files/upload/";
/// GET, followed by the level's upload id; answers the level text.
inline constexpr Path file_download = "/v1/files/level/";
/// GET with `after`: the pushed messages of this login whose number is greater.
inline constexpr Path messages = "/v1/messages";
inline constexpr Path health = "/health";

/// Who is asking: "Authorization: Bearer TOKEN", the token of an authentication answer.
inline constexpr std::string_view token_header = "Authorization";
inline constexpr std::string_view token_scheme = "Bearer ";

// Body fields
inline constexpr std::string_view device_id = "deviceId";
inline constexpr std::string_view device_secret = "deviceSecret";
inline constexpr std::string_view user_name = "userName";
inline constexpr std::string_view password = "password";
inline constexpr std::string_view display_name = "displayName";
inline constexpr std::string_view event_key = "eventKey";
inline constexpr std::string_view attributes = "attributes";
inline constexpr std::string_view upload_data = "uploadData";
inline constexpr std::string_view upload_id = "uploadId";
inline constexpr std::string_view after = "after";

// Answer fields
inline constexpr std::string_view errors = "errors";
inline constexpr std::string_view user_id = "userId";
inline constexpr std::string_view auth_token = "authToken";
inline constexpr std::string_view new_player = "newPlayer";
inline constexpr std::string_view script_data = "scriptData";
inline constexpr std::string_view upload_address = "uploadUrl";
inline constexpr std::string_view download_address = "url";
inline constexpr std::string_view message_list = "messages";
inline constexpr std::string_view message_number = "number";
inline constexpr std::string_view message_kind = "kind";
inline constexpr std::string_view message_data = "data";

/// The kinds of pushed message.
inline constexpr std::string_view upload_complete_message = "UploadCompleteMessage";
inline constexpr std::string_view session_terminated_message = "SessionTerminatedMessage";

/// Words that the game looks for in an errors record.
inline constexpr std::string_view unrecognised = "UNRECOGNISED";
inline constexpr std::string_view locked = "LOCKED";
inline constexpr std::string_view taken = "TAKEN";

} // namespace zuv::protocol::request
