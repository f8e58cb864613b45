#include "server/service.h"
#include "support/child_program.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <algorithm>
#include <fstream>

namespace zuv::server {
namespace {

TEST(Server_Start, a_wrong_option_or_file_gets_one_line_that_says_what_is_wrong) {
    const TemporaryFolder folder;
    const std::string junk = (folder / "junk.pem").string();
    std::ofstream(junk) << "-----BEGIN CERTIFICATE-----\nnot one\n-----END CERTIFICATE-----\n";
    const std::string missing = (folder / "missing.pem").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--listen", "127.0.0.1:abc"}, "--listen takes HOST:PORT with a port from 0 to 65535, not 127.0.0.1:abc"},
        {{"--listen", "127.0.0.1:70000"}, "a port from 0 to 65535, not 127.0.0.1:70000"},
        {{"--listen", "127.0.0.1:-1"}, "a port from 0 to 65535"},
        {{"--listen", "8750"}, "--listen takes HOST:PORT"},
        {{"--listen", "example.invalid:8750"}, "an IPv4 address as its HOST, not example.invalid"},
        {{"--tls-cert", junk}, "--tls-cert and --tls-key go together"},
        {{"--tls-cert", missing, "--tls-key", missing}, "cannot read"},
        {{"--tls-cert", junk, "--tls-key", junk}, "--tls-cert is not a PEM certificate"},
    };
    for (const Case& each : cases) {
        std::vector<std::string> arguments = each.arguments;
        arguments.insert(arguments.end(), {"--database", (folder / "community.sqlite").string()});
        ChildProgram program("zuv-server", arguments);
        EXPECT_NE(program.finish(), 0) << each.says;
        const std::string errors = program.errors();
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_TRUE(errors.starts_with("zuv-server: ")) << errors;
        EXPECT_NE(errors.find(each.says), std::string::npos) << errors;
    }
}

TEST(Server_Start, a_new_database_needs_the_community_levels) {
    const TemporaryFolder folder;
    const Manual_Clock clock{1'800'000'000'000};
    Service_Options options{(folder / "community.sqlite").string(), folder / "no-levels", 1, {}};
    try {
        const Service service(options, clock);
        ADD_FAILURE() << "started without its levels";
    } catch (const std::runtime_error& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("needs the community levels"), std::string::npos) << refusal.what();
    }
    // The same file starts once the levels are there.
    options.community_levels = "fixtures/community";
    Service service(options, clock);
    soci::session sql(service.database().pool());
    int levels = 0;
    sql << "SELECT COUNT(*) FROM levels", soci::into(levels);
    EXPECT_EQ(levels, 2);
}

} // namespace
} // namespace zuv::server
