/*
 * Checks that percent encoding turns separators, spaces, line breaks and the UTF-8 bytes of other
 * letters into escapes, while unreserved signs stay as they are.
 */
#include "engine/platform/address.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(Addresses, ASubjectOrBodyCannotReachIntoAnotherPart) {
    EXPECT_EQ(mail_address("help@example.org", "Zuv 1.2 & more", "a=b?c#d\n100%"),
              "mailto:help@example.org?subject=Zuv%201.2%20%26%20more&body=a%3Db%3Fc%23d%0A100%25");
    EXPECT_EQ(percent_encoded("Grüße ~_-."), "Gr%C3%BC%C3%9Fe%20~_-.");
}

} // namespace
} // namespace zuv
