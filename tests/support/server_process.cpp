/*
 * Starts the server as a child, takes its address from its output, and on stopping gathers what it
 * wrote.
 */
#include "support/server_process.h"

#include <csignal>
#include <regex>

namespace zuv {

Server_Process::Server_Process(const std::string& database, const std::string& listen)
    : program("zuv-server", {"--listen", listen, "--database", database}) {
    static const std::regex listening("listening on (http://127\\.0\\.0\\.1:[0-9]+)");
    // Stops at the matching line, so later output stays unread for `stop`.
    while (const auto line = program.read_line()) {
        if (std::smatch found; std::regex_search(*line, found, listening)) {
            address = found[1];
            return;
        }
    }
}

std::string Server_Process::stop() {
    program.send_signal(SIGKILL);
    // Waiting before reading ensures that nothing more can be written, so the loop reaches the
    // end.
    program.finish();
    std::string written;
    while (const auto line = program.read_line()) {
        written += *line + '\n';
    }
    return written + program.errors();
}

} // namespace zuv
