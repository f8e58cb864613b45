#include "server/database/postgresql_address.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zuv::server {
namespace {

TEST(Postgresql_Address, reads_every_part_decoded_and_keeps_the_parameters) {
    struct Case {
        const char* address;
        const char* keywords;
    };
    const Case cases[] = {
        {"postgresql://zuv@127.0.0.1:5432/community", "user='zuv' host='127.0.0.1' port='5432' dbname='community'"},
        {"postgresql://mira:p%40ss%3Aw%2Fo'rd@db.example/zuv",
         R"(user='mira' password='p@ss:w/o\'rd' host='db.example' dbname='zuv')"},
        {"postgresql://m%40ra@db/zuv?sslmode=verify-full&connect_timeout=5",
         "user='m@ra' host='db' dbname='zuv' sslmode='verify-full' connect_timeout='5'"},
        {"postgres://db?sslmode=require", "host='db' sslmode='require'"},
        {"postgresql://db/zuv%20test?application_name=zuv%20server",
         "host='db' dbname='zuv test' application_name='zuv server'"},
        {"postgresql://a:b%zz@db/x", "user='a' password='b%zz' host='db' dbname='x'"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(postgresql_keywords(each.address), each.keywords) << each.address;
    }
    // A parameter's name stands unquoted, so one that could add keywords of its own is refused.
    for (const char* forged :
         {"postgresql://db/x?sslmode%3D'disable'%20host=evil", "postgresql://db/x?=1", "postgresql://db/x?Host=evil"}) {
        EXPECT_THROW(postgresql_keywords(forged), std::runtime_error) << forged;
    }
}

} // namespace
} // namespace zuv::server
