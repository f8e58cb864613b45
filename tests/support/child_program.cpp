/*
 * Runs a child program whose input and output share one socket, while its errors go to a file in
 * the scratch folder. Lines are sent directly and read through a buffer that keeps what has
 * arrived beyond the current line. `finish` waits for the child once and stores the result, which
 * also tells the other methods that the process is gone.
 */
#include "support/child_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

namespace zuv {
namespace {

// The pointers lead into the strings themselves, so `words` must stay alive and unchanged while
// they are used. The closing null marks the end of the list for `posix_spawn`.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// For "LANG=C" the prefix is "LANG=": the old setting is removed and the new one added. For "LANG"
// the prefix is the same, but the change does not start with it, so the setting is only removed.
// The equals sign in the prefix keeps LANGUAGE from matching.
std::vector<std::string> environment_with(const std::vector<std::string>& changes) {
    std::vector<std::string> settings;
    for (char** setting = environ; *setting; ++setting) {
        settings.emplace_back(*setting);
    }
    for (const std::string& change : changes) {
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(settings, [&](const std::string& setting) { return setting.starts_with(prefix); });
        if (change.starts_with(prefix)) {
            settings.push_back(change);
        }
    }
    return settings;
}

} // namespace

ChildProgram::ChildProgram(const std::string& name, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
    // The link leads to the running test program. Replacing its file name gives the neighbour's
    // full path, which serves both as the file to start and as the child's first argument.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    environment = environment_with(environment);

    // A socket rather than pipes, because writing to one whose other end has died need not raise a signal.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("cannot make a socket pair");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Copies made by `dup2` do not inherit close-on-exec, so the child keeps these two while the
    // original ends close. If it kept the parent's end, it would never see its input end.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // A file needs no reader, so a child that writes many errors does not stall while the test
    // reads only the socket.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (scratch_ / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawn(&process_, arguments.front().c_str(), &actions, nullptr,
                                  pointers_to(arguments).data(), pointers_to(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end too, reading would not come to an end after the child's exit.
    close(ends[1]);
    socket_ = ends[0];
    if (error != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(socket_);
        throw std::runtime_error("cannot start " + name);
    }
}

ChildProgram::~ChildProgram() {
    // Killing comes first, since `finish` would otherwise wait for as long as the child chose to
    // run.
    send_signal(SIGKILL);
    finish();
    close(socket_);
}

void ChildProgram::write_line(const std::string& line) {
    const std::string bytes = line + '\n';
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// If "a\nb\nc" arrives in one chunk, two calls answer "a" and "b" without a further read between
// them, and the third reads on for the rest of "c".
std::optional<std::string> ChildProgram::read_line() {
    while (unread_.find('\n') == std::string::npos) {
        std::array<char, 4096> chunk;
        const ssize_t count = read(socket_, chunk.data(), chunk.size());
        if (count <= 0) {
            return std::nullopt;
        }
        unread_.append(chunk.data(), count);
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    // The extra one removes the newline, which is not part of the answer.
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProgram::errors() const {
    std::ifstream file(scratch_ / "errors");
    return {std::istreambuf_iterator<char>(file), {}};
}

void ChildProgram::send_signal(int signal) const {
    // After the wait the system may give the process number to another program, so no signal is
    // sent then.
    if (!result_) {
        kill(process_, signal);
    }
}

int ChildProgram::finish() {
    if (!result_) {
        // Only the sending side is closed, so output that the child has written can still be read
        // afterwards.
        shutdown(socket_, SHUT_WR);
        int status = 0;
        waitpid(process_, &status, 0);
        // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *result_;
}

} // namespace zuv
