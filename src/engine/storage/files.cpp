/*
 * Reads and replaces files through POSIX calls, with OpenFile owning the descriptor in both
 * directions. New bytes go to a second file beside the target, which takes the target's name only
 * once they are on disk. replace_file and remove_unfinished_copies must agree on how that second
 * file is named, since its name is all that marks it as a leftover. Shipped files are found from
 * the place of the running program, not from the working folder.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace zuv {
namespace {

namespace fs = std::filesystem;

// Copying is deleted because two owners would close one descriptor twice, and the second close
// could hit a file opened since.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : descriptor_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (is_open()) {
            close(descriptor_);
        }
    }

    bool is_open() const { return descriptor_ >= 0; }
    bool sync() const { return fsync(descriptor_) == 0; }

    bool write_all(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A write may take only part of the bytes, so the loop goes on with the rest. An
            // interrupted call returns -1, which counts as 0 bytes and is tried again.
            const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) {
                return false;
            }
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    std::optional<std::string> read_all() const {
        std::string bytes;
        std::array<char, 65536> chunk;
        // Only 0, the end of the file, stops the loop; -1 enters it, where an interruption is told
        // from a real error.
        while (const ssize_t count = read(descriptor_, chunk.data(), chunk.size())) {
            if (count < 0 && errno != EINTR) {
                return std::nullopt;
            }
            bytes.append(chunk.data(), std::max<ssize_t>(count, 0));
        }
        return bytes;
    }

private:
    int descriptor_;
};

fs::path find_data_folder() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programs.parent_path() / "share/zuv";
    // For a program in /usr/bin, `installed` is /usr/share/zuv. If neither folder exists, the one
    // beside the program is returned, and read_data_file then names it in its error.
    return !fs::is_directory(programs / "data", ignored) && fs::is_directory(installed, ignored) ? installed
                                                                                                 : programs / "data";
}

} // namespace

std::optional<std::string> read_file(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    return file.is_open() ? file.read_all() : std::nullopt;
}

std::error_code replace_file(const fs::path& path, std::string_view bytes, FileAccess access) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    if (fs::create_directories(folder, error); error) {
        return error;
    }

    // One name for each thread, which is also what a killed writer leaves behind.
    const fs::path aside = fmt::format("{}.{}.new", path.string(), gettid());
    // O_EXCL below fails on a name that exists, so a leftover with this thread's number has to go
    // first.
    unlink(aside.c_str());
    const OpenFile file(aside, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::owner_only ? 0600 : 0666);
    // The sync must come before the rename, or a power cut could leave the file's name on bytes
    // that never reached the disk.
    if (!file.is_open() || !file.write_all(bytes) || !file.sync() || rename(aside.c_str(), path.c_str()) != 0) {
        // errno is taken before unlink, which may overwrite it.
        error = {errno, std::generic_category()};
        unlink(aside.c_str());
        return error;
    }
    // Makes the rename itself outlast a power cut. Not every file system can, and the file is whole either way.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
    return {};
}

void remove_unfinished_copies(const fs::path& path) {
    std::error_code error;
    const std::string prefix = path.filename().string() + '.';
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // For "a.json", the name "a.json.412.new" matches: its digits start at 7 and end before
        // 10, which is 14 - 4. "a.json.bak.new" stops at 7 and is kept.
        if (name.starts_with(prefix) && name.ends_with(".new") &&
            name.find_first_not_of("0123456789", prefix.size()) == name.size() - 4) {
            fs::remove(entry.path(), error);
        }
    }
}

std::optional<fs::path> set_aside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // Earlier damaged copies are kept, so a third one is named ".damaged-3".
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

fs::path data_path(const fs::path& name) {
    static const fs::path folder = find_data_folder();
    return folder / name;
}

std::string read_data_file(const fs::path& name) {
    std::optional<std::string> bytes = read_file(data_path(name));
    if (!bytes) {
        throw std::runtime_error(fmt::format("cannot read the data file {}", data_path(name).string()));
    }
    return std::move(*bytes);
}

} // namespace zuv
