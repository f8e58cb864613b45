/*
 * Reads the command line, then either makes one operator change in the database and exits, or runs
 * the service until SIGINT or SIGTERM arrives. The operator path migrates the database itself,
 * since it builds no Service to do that. The exit code is 0 on success, 2 for listen or TLS
 * options that fail their checks, and 1 for a command line that does not parse, a refused change
 * or an exception.
 */
#include "server/database/migrations.h"
#include "server/http/tls_files.h"
#include "server/operator_commands.h"
#include "server/service.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

using namespace zuv::server;

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Where the game looks too: in data/ beside the program, or in ../share/zuv once installed.
std::filesystem::path community_levels() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // The link names the running executable, so the result does not depend on the working
    // directory. For /usr/bin/zuv-server, `programs` is /usr/bin and `installed` is
    // /usr/share/zuv.
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programs.parent_path() / "share/zuv";
    // data/ beside the program wins when both exist, and is also the answer when neither does, so
    // the path returned may not exist.
    const bool beside = fs::is_directory(programs / "data", ignored) || !fs::is_directory(installed, ignored);
    return (beside ? programs / "data" : installed) / "levels/community";
}

/// "HOST:PORT" with a port from 0 (any free one) to 65535; nothing when it is not that.
std::optional<std::pair<std::string, int>> listen_address(const std::string& text) {
    const auto colon = text.rfind(':');
    // A colon at position 0 means an empty host, so ":8750" is refused.
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    const std::string_view digits = std::string_view(text).substr(colon + 1);
    int port = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first character that it cannot use: "80x" reads as 80 and fails on
    // `end`. "65536" and "-1" read completely and fail on the range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 0 || port > 65535) {
        return std::nullopt;
    }
    return std::pair{text.substr(0, colon), port};
}

/// A host on which the service listens everywhere, so that its own address tells a player nothing.
bool listens_everywhere(const std::string& host) {
    return host == "0.0.0.0";
}

// A volatile sig_atomic_t is a type that a signal handler may write; main polls it.
volatile std::sig_atomic_t stopping = 0;

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Zuv's community service", "zuv-server");
    std::string listen = "127.0.0.1:8750";
    std::string database = "zuv-community.sqlite";
    std::string tls_cert;
    std::string tls_key;
    app.add_option("--listen", listen, "The address to listen on")->type_name("HOST:PORT")->capture_default_str();
    app.add_option("--database", database, "A SQLite file or a postgresql://... address")
        ->type_name("FILE|URL")
        ->capture_default_str();
    app.add_option("--tls-cert", tls_cert, "The PEM certificate, to serve HTTPS")->type_name("F");
    app.add_option("--tls-key", tls_key, "The PEM key of that certificate")->type_name("F");

    std::string name;
    auto* admin = app.add_subcommand("admin", "Make a player an administrator");
    admin->add_option("NAME", name, "The player's public name")->type_name("")->required();
    auto* block = app.add_subcommand("block", "Block a player: still logs in and reads, writes nothing");
    block->add_option("NAME", name, "The player's public name")->type_name("")->required();
    std::string key;
    std::string value;
    auto* set = app.add_subcommand("set", "Change a setting");
    set->add_option("KEY", key, "The setting's name")->type_name("")->required();
    set->add_option("VALUE", value, "Its new value")->type_name("")->required();
    // No subcommand at all means: run the service.
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. Success derives from ParseError, so this
        // handler has to stand before the other one.
        return app.exit(help);
    } catch (const CLI::ParseError& wrong) {
        // One line, so that a script's log shows what was wrong.
        std::cerr << "zuv-server: " << wrong.what() << "\n";
        return 1;
    }

    try {
        if (admin->parsed() || block->parsed() || set->parsed()) {
            Database opened(database, 1);
            // Migrating first lets a command work on a database that no service has opened yet.
            migrate(opened, Seed{community_levels(), System_Clock().now_ms()});
            std::string reason;
            const bool done = admin->parsed()   ? make_administrator(opened, name, reason)
                              : block->parsed() ? block_player(opened, name, reason)
                                                : change_setting(opened, key, value, reason);
            if (!done) {
                std::cerr << "zuv-server: " << reason << "\n";
                return 1;
            }
            return 0;
        }

        const auto where = listen_address(listen);
        if (!where) {
            std::cerr << "zuv-server: --listen takes HOST:PORT with a port from 0 to 65535, not " << listen << "\n";
            return 2;
        }
        Http_Options http;
        http.host = where->first;
        http.port = where->second;
        in_addr ignored{};
        // Only the verdict of inet_pton counts and the parsed address is dropped. A name such as
        // "localhost" is refused here.
        if (inet_pton(AF_INET, http.host.c_str(), &ignored) != 1) {
            std::cerr << "zuv-server: --listen takes an IPv4 address as its HOST, not " << http.host << "\n";
            return 2;
        }
        // True when exactly one of the two was given; with neither, the service speaks plain HTTP.
        if (tls_cert.empty() != tls_key.empty()) {
            std::cerr << "zuv-server: --tls-cert and --tls-key go together\n";
            return 2;
        }
        if (!tls_cert.empty()) {
            http.tls_certificate = read_file(tls_cert);
            http.tls_key = read_file(tls_key);
            // The pair is checked before the service is built, so a bad certificate stops the
            // program before the database is opened.
            if (const std::string problem = tls_problem(http.tls_certificate, http.tls_key); !problem.empty()) {
                std::cerr << "zuv-server: " << problem << "\n";
                return 2;
            }
        }
        // The service keeps a reference to the clock, which therefore has to outlive it.
        static System_Clock clock;
        // Takes the default number of connections from the struct itself. The empty last field
        // makes Running_Service fill in the address that it listens on.
        Service_Options options{database, community_levels(), Service_Options{}.connections, {}};
        Running_Service running(options, http, clock);
        spdlog::info("listening on {}", running.address());
        soci::session sql(running.service().database().pool());
        if (listens_everywhere(http.host) && setting_text(sql, setting::public_address).empty()) {
            spdlog::warn("upload and download addresses name {}, which players cannot reach: set {} to the address "
                         "that they use",
                         running.address(), setting::public_address);
        }
        std::signal(SIGINT, [](int) { stopping = 1; });
        std::signal(SIGTERM, [](int) { stopping = 1; });
        // The flag is looked at ten times a second, so a stop can wait about 100 ms. On return
        // `sql` is destroyed before `running`, which gives the session back while its pool still
        // exists.
        while (!stopping) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zuv-server: " << error.what() << "\n";
        return 1;
    }
}
