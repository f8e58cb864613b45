#pragma once

#include "engine/scene/singleton.h"
#include "state/files/background_writer.h"
#include "state/files/file_formats.h"

#include <array>
#include <filesystem>
#include <limits>
#include <string>

namespace zuv {

/// Keeps the save files in step with the store: writes the marked ones at the end of each frame and when the world
/// ends, tries failed writes again, and never writes over a file that it could not read. `start_up` places it.
class SaveKeeper final : public Findable<SaveKeeper> {
public:
    explicit SaveKeeper(std::filesystem::path folder);

    void mark(SaveFile file);
    /// Reads a file into the store. False if it is missing, or damaged and now set aside.
    bool load(SaveFile file);

    /// Writes whatever is not on disk yet, and waits. False if anything still is not.
    bool flush();
    /// Writes that clear text in place of the store's, and waits. False if the old file stands.
    bool overwrite(SaveFile file, std::string text);
    /// Deletes the files and the preferences. Nothing that happens afterwards is kept.
    void delete_everything();

    void on_late_frame() override;
    void on_destroy() override;
    /// After all that may still change the store in this frame.
    int order() const override { return std::numeric_limits<int>::max(); }

private:
    struct Status {
        bool marked = false;
        bool failing = false; ///< The last write failed.
        bool damaged = false; ///< The file could be neither read nor renamed.
    };

    std::filesystem::path path_of(SaveFile file) const;
    Status& status_of(SaveFile file);
    bool put_aside(SaveFile file);
    void write_due(bool retry);
    void write(SaveFile file, BackgroundWriter::Contents clear_text);
    void note_outcome(SaveFile file, std::error_code error);
    void take_outcomes();

    std::filesystem::path folder_;
    std::array<Status, all_save_files.size()> status_;
    bool deleted_ = false;
    BackgroundWriter writer_;
};

} // namespace zuv
