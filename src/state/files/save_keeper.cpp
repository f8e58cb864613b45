/*
 * Carries marks on save files through to writes on disk and remembers what failed. A mark waits in
 * status_ until write_due takes a snapshot and hands it to writer_; the outcome comes back through
 * take_outcomes, which sets or clears the failing flag that a later retry looks at. A file that
 * could be neither read nor renamed is flagged as damaged, and write refuses it until put_aside
 * succeeds. Once deleted_ is set, nothing more is queued.
 */
#include "state/files/save_keeper.h"

#include "core/level/preference_keys.h"
#include "engine/scene/events.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/time/game_time.h"
#include "state/files/cipher.h"
#include "state/state_events.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace zuv {

namespace {

/// Nothing writes it any more, but a device may still hold one.
constexpr char retired_file[] = "4.dat";

} // namespace

// Clears away what interrupted writes have left behind, before this keeper starts any write of its
// own.
SaveKeeper::SaveKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {
    for (const SaveFile file : all_save_files) {
        remove_unfinished_copies(path_of(file));
    }
}

void SaveKeeper::mark(SaveFile file) {
    status_of(file).marked = true;
}

bool SaveKeeper::load(SaveFile file) {
    const std::filesystem::path path = path_of(file);
    // Only a file known to be missing counts as a plain absence. If the question itself fails, the
    // code goes on to read, so that a file which may well exist is not passed over in silence.
    if (std::error_code error; !std::filesystem::exists(path, error) && !error) {
        spdlog::info("File Does Not Exist");
        return false;
    }

    const FileFormat& format = format_of(file);
    std::optional<std::string> text = read_file(path);
    if (text && format.enciphered) {
        text = EncryptionHelper::Decrypt(*text);
    }
    if (text && format.load(*text)) {
        return true;
    }
    spdlog::error("The save file {} cannot be read; what it held starts afresh", path.string());
    put_aside(file);
    return false;
}

bool SaveKeeper::flush() {
    // A write that is still under way may turn out to need another try.
    writer_.wait_until_idle();
    take_outcomes();
    write_due(true);
    writer_.wait_until_idle();
    take_outcomes();
    // After a deletion the answer is false even if no write failed, because nothing is being kept.
    return !deleted_ && std::ranges::none_of(status_, &Status::failing);
}

// Leaves the mark alone: if the file is also marked, the next write_due puts the store's contents
// over this text.
bool SaveKeeper::overwrite(SaveFile file, std::string text) {
    write(file, [text = std::move(text)] { return text; });
    writer_.wait_until_idle();
    take_outcomes();
    return !deleted_ && !status_of(file).failing;
}

void SaveKeeper::delete_everything() {
    // Set before the wait, so that nothing new is queued. A write still running would otherwise
    // bring a file back after its removal.
    deleted_ = true;
    writer_.wait_until_idle();
    preferences().clear();
    preferences().save();

    const auto remove = [](const std::filesystem::path& path) {
        // remove also returns false for a file that was not there; only a real error is logged.
        if (std::error_code error; !std::filesystem::remove(path, error) && error) {
            spdlog::error("{} cannot be deleted: {}", path.string(), error.message());
        }
    };
    for (const SaveFile file : all_save_files) {
        remove(path_of(file));
    }
    remove(folder_ / retired_file);
}

void SaveKeeper::on_late_frame() {
    take_outcomes();
    // Marked files are handed over in each frame, failed ones only when the frame number is a
    // multiple of frames_per_second. A full disk is thus not tried again in every frame.
    write_due(game_time().frame() % frames_per_second == 0);
}

void SaveKeeper::on_destroy() {
    flush();
    // Preferences may have been set since delete_everything ran, so they are cleared again before
    // the last save.
    if (deleted_) {
        preferences().clear();
    }
    preferences().remove(GlobalSettings::LEVEL_EDITOR_TEMP_SAVE);
    preferences().save();
}

std::filesystem::path SaveKeeper::path_of(SaveFile file) const {
    // The number of the enum value is the file name, and in status_of the array index. Renumbering
    // SaveFile would look for existing saves under other names.
    return folder_ / fmt::format("{}.dat", static_cast<int>(file));
}

SaveKeeper::Status& SaveKeeper::status_of(SaveFile file) {
    return status_.at(static_cast<std::size_t>(file));
}

bool SaveKeeper::put_aside(SaveFile file) {
    const std::optional<std::filesystem::path> new_name = set_aside(path_of(file));
    if (new_name) {
        spdlog::warn("It has been kept as {}", new_name->string());
    }
    std::error_code error;
    // The file is damaged only if it still stands in the way, or if that cannot be found out. If
    // the renaming failed because the file has gone, there is nothing to protect and writing may
    // go on.
    status_of(file).damaged = !new_name && (std::filesystem::exists(path_of(file), error) || error);
    return !status_of(file).damaged;
}

void SaveKeeper::write_due(bool retry) {
    if (deleted_) {
        return;
    }
    for (const SaveFile file : all_save_files) {
        const FileFormat& format = format_of(file);
        // The mark is cleared before the outcome is known; from here on only `failing` remembers
        // that the file still needs a write.
        const bool changed = std::exchange(status_of(file).marked, false);
        if (changed || (retry && status_of(file).failing)) {
            write(file, format.snapshot());
        }
        // Raised for real changes only, since a retry has no news for the cloud.
        if (changed && format.payload) {
            EventsManager::Raise(CloudPayloadChangedEvent{*format.payload});
        }
    }
}

void SaveKeeper::write(SaveFile file, BackgroundWriter::Contents clear_text) {
    if (deleted_) {
        return;
    }
    if (status_of(file).damaged && !put_aside(file)) {
        // Counts as a failed write, so each retry comes back here and tries the renaming again.
        note_outcome(file, make_error_code(std::errc::file_exists));
    } else if (format_of(file).enciphered) {
        // Enciphering happens when the writer asks for the contents, not during this call.
        writer_.write(path_of(file), [text = std::move(clear_text)] { return EncryptionHelper::Encrypt(text()); });
    } else {
        writer_.write(path_of(file), std::move(clear_text));
    }
}

void SaveKeeper::note_outcome(SaveFile file, std::error_code error) {
    // Logs only the step from working to failing, so repeated retries do not fill the log. A
    // success clears the flag, and a later failure is reported again.
    const bool was_failing = std::exchange(status_of(file).failing, static_cast<bool>(error));
    if (error && !was_failing) {
        spdlog::error("{} cannot be saved, and will be tried again: {}", path_of(file).string(), error.message());
    }
}

void SaveKeeper::take_outcomes() {
    for (const BackgroundWriter::Outcome& outcome : writer_.take_outcomes()) {
        // The search cannot miss, because each path given to the writer came from path_of. A write
        // under any other path would make the dereference below invalid.
        const auto file =
            std::ranges::find(all_save_files, outcome.file, [this](SaveFile each) { return path_of(each); });
        note_outcome(*file, outcome.error);
    }
}

} // namespace zuv
