#pragma once

#include "state/files/background_writer.h"
#include "state/store/cloud_save.h"

#include <array>
#include <optional>
#include <string>

namespace zuv {

/// In the order in which they are read and written. The number is the file's name.
enum class SaveFile { general, played_levels, solutions, progress };

inline constexpr std::array all_save_files{SaveFile::general, SaveFile::played_levels, SaveFile::solutions,
                                           SaveFile::progress};

/// How one save file is tied to the store.
struct FileFormat {
    bool enciphered;
    /// What the cloud save is offered whenever the file is written.
    std::optional<CloudPayload> payload;
    /// Takes what the file is to hold out of the store. The result gives the clear text, on any thread.
    BackgroundWriter::Contents (*snapshot)();
    /// Puts a clear text into the store. False, with the store as it was, if it is not this file's record.
    bool (*load)(const std::string& text);
    /// Sets the file's first-run values, and then whatever the older save system left of it.
    void (*migrate)();
};

const FileFormat& format_of(SaveFile file);

} // namespace zuv
