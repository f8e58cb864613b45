#pragma once

#include "server/context.h"

#include <cstddef>

namespace zuv::server {

/// The upload and download of level files.
Response upload_address(Context& context);
Response file_upload(Context& context, std::string_view code);
Response download_address(Context& context);
Response file_download(Context& context, std::string_view upload_id);

/// The largest level file; a full level text is far shorter.
inline constexpr std::size_t largest_level_file = 64 * 1024;

} // namespace zuv::server
