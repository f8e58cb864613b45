/*
 * Tests accounts, logins and messages by sending requests to a running service and checking the
 * status and the error word in each answer. A device login gives an anonymous account and a token,
 * registering with that token names the account, and a password login opens it again. An account
 * with an empty password is opened by the registering device's secret instead. A login from a
 * second device ends the first one's session, which learns of it by polling its messages. Time is
 * moved by the fixture's clock, and the tests are instantiated by the macro at the end.
 */
#include "protocol/events.h"
#include "protocol/requests.h"
#include "service_fixture.h"

namespace zuv::server {
namespace {

namespace request = protocol::request;
namespace event = protocol::event;

class Accounts : public Service_Test {
protected:
    // The device's id and secret go with every password login, because they decide the outcome
    // when the password is empty. A test that names another device but no secret sends secret_one,
    // so that device must have logged in with the same one.
    Http_Answer password_login(const std::string& user, const std::string& password,
                               const std::string& device = "device-one", const std::string& secret = secret_one) {
        return post_json(std::string(request::authentication),
                         {{"userName", user}, {"password", password}, {"deviceId", device}, {"deviceSecret", secret}});
    }
    // One name serves as both display name and login name. The default empty password ties the
    // account to the device that the token belongs to.
    Http_Answer register_player(const std::string& token, const std::string& name, const std::string& password = "") {
        return post_json(std::string(request::registration),
                         {{"displayName", name}, {"userName", name}, {"password", password}}, token);
    }
    /// The messages after `after`; asking with a number says that those up to it have arrived.
    Json messages(const std::string& token, std::int64_t after = 0) {
        return get(std::string(request::messages) + "?after=" + std::to_string(after), token).json()["messages"];
    }
};

TEST_P(Accounts, a_device_keeps_its_account_and_a_wrong_secret_is_refused) {
    const auto first = post_json(std::string(request::device_authentication),
                                 {{"deviceId", "device-one"}, {"deviceSecret", secret_one}})
                           .json();
    EXPECT_TRUE(first["newPlayer"].get<bool>());
    const auto again = post_json(std::string(request::device_authentication),
                                 {{"deviceId", "device-one"}, {"deviceSecret", secret_one}})
                           .json();
    EXPECT_FALSE(again["newPlayer"].get<bool>());
    EXPECT_EQ(again["userId"], first["userId"]);
    // A reconnect replaces the device's earlier login without telling it.
    EXPECT_EQ(messages(again["authToken"].get<std::string>()).size(), 0U);

    const auto forged = post_json(std::string(request::device_authentication),
                                  {{"deviceId", "device-one"}, {"deviceSecret", "ffffffffffffffffffffffffffffffff"}});
    EXPECT_EQ(forged.status, 401);
    EXPECT_NE(forged.body.find("UNRECOGNISED"), std::string::npos);
}

TEST_P(Accounts, an_empty_password_opens_only_on_the_registering_device) {
    const std::string token = device_login();
    const auto registered = register_player(token, "Mira");
    ASSERT_EQ(registered.status, 200) << registered.body;
    EXPECT_EQ(registered.json()["displayName"], "Mira");

    // The account was registered as "Mira", so this also shows that a login ignores the case of
    // the name.
    EXPECT_EQ(password_login("mira", "").status, 200);
    // The second device logs in first, so its id and secret are valid in themselves, and the
    // refusal that follows can only mean that the account belongs to another device.
    device_login("device-two", "abcdefabcdefabcdefabcdefabcdefab");
    const auto elsewhere = password_login("Mira", "", "device-two", "abcdefabcdefabcdefabcdefabcdefab");
    EXPECT_EQ(elsewhere.status, 401);
    EXPECT_NE(elsewhere.body.find("UNRECOGNISED"), std::string::npos);
    // Nor does the device's id alone, without its secret.
    EXPECT_EQ(password_login("Mira", "", "device-one", "abcdefabcdefabcdefabcdefabcdefab").status, 401);
}

TEST_P(Accounts, names_are_unique_whatever_their_case) {
    const std::string token = device_login();
    ASSERT_EQ(register_player(token, "Mira").status, 200);
    const auto again = register_player(device_login("device-two", secret_one), "MIRA");
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.json()["errors"]["USERNAME"], "taken");

    const std::string other = register_player(device_login("device-three", secret_one), "Olek").json()["authToken"];
    const auto change = post_json(std::string(request::change_user_name), {{"userName", "mira"}}, other);
    EXPECT_EQ(change.status, 409);
    EXPECT_NE(change.body.find("TAKEN"), std::string::npos);
    // A free name is accepted with the same token, so the conflict above came from the name and
    // not from the request.
    EXPECT_EQ(post_json(std::string(request::change_user_name), {{"userName", "olek-login"}}, other).status, 200);
    // The renamed account still has no password, so it opens by its new name on the device that
    // registered it.
    EXPECT_EQ(password_login("olek-login", "", "device-three").status, 200);
}

TEST_P(Accounts, a_password_replaces_the_device_secret_and_repeated_failures_lock) {
    // The account made here has the password "secret-Mira", the word "secret-" followed by the
    // name, which the logins below rely on.
    const std::string token = named_player("Mira", "device-one");
    // Once a password is set, an empty one is refused even from the registering device with its
    // right secret.
    EXPECT_EQ(password_login("Mira", "").status, 401);
    EXPECT_EQ(password_login("Mira", "secret-Mira").status, 200);

    // Each of the five wrong tries is still answered with 401. The next login has the right
    // password and gets 429, so a lock holds against correct logins too.
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(password_login("Mira", "wrong-password").status, 401);
    }
    const auto locked = password_login("Mira", "secret-Mira");
    EXPECT_EQ(locked.status, 429);
    EXPECT_NE(locked.body.find("LOCKED"), std::string::npos);
    // 16 * 60 * 1000 is 960,000 ms, or sixteen minutes, by which time the lock must have run out.
    // Only the fixture's clock moves, so the test does not wait.
    clock.advance_ms(16 * 60 * 1000);
    EXPECT_EQ(password_login("Mira", "secret-Mira").status, 200);
}

TEST_P(Accounts, a_login_on_a_second_device_ends_the_first) {
    const std::string first = named_player("Mira", "device-one");
    device_login("device-two", secret_one);
    const auto second = password_login("Mira", "secret-Mira", "device-two");
    ASSERT_EQ(second.status, 200);

    const auto refused = event(first, std::string(event::level_count));
    EXPECT_EQ(refused.status, 401);
    EXPECT_NE(refused.body.find("SESSION_TERMINATED"), std::string::npos);
    // The ended token is refused for events but still accepted for polling; otherwise the first
    // device could not learn why its session stopped.
    const auto told = messages(first);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0]["kind"], "SessionTerminatedMessage");
    EXPECT_EQ(event(second.json()["authToken"], std::string(event::level_count)).status, 200);
}

TEST_P(Accounts, a_poll_after_a_malformed_number_is_refused_and_forgets_nothing) {
    const std::string token = named_player("Mira", "device-one");
    upload_level(token, "Spiral");
    const Json heard = messages(token);
    ASSERT_EQ(heard.size(), 1U);
    const std::string number = heard[0]["number"].dump();
    // A lenient parser would read the first two as the number itself and so count the message as
    // received. "%20" is an encoded leading space, and the run of nines is more than a signed
    // 64-bit integer can hold.
    const std::string malformed[] = {number + "abc", number + ".0", "%20" + number, "", "x", "99999999999999999999"};
    for (const std::string& after : malformed) {
        std::string path(request::messages);
        path.append("?after=").append(after);
        const auto refused = get(path, token);
        EXPECT_EQ(refused.status, 400) << after;
        EXPECT_NE(refused.body.find("INVALID"), std::string::npos) << after;
    }
    // Polling after 0 confirms nothing, so the upload's message must still be there. Had one of
    // the malformed polls been taken as its number, the message would be gone.
    EXPECT_EQ(messages(token).size(), 1U);
}

TEST_P(Accounts, a_new_login_hears_nothing_left_for_the_devices_earlier_ones) {
    const std::string first = named_player("Mira", "device-one");
    upload_level(first, "Spiral");
    ASSERT_EQ(messages(first).size(), 1U);
    device_login("device-two", secret_one);
    const auto second = password_login("Mira", "secret-Mira", "device-two");
    ASSERT_EQ(second.status, 200);
    const Json heard = messages(first);
    // The upload's message was read but never confirmed, so it comes again, followed by the one
    // about the ended session. Confirming the second number below covers both.
    ASSERT_EQ(heard.size(), 2U);
    // Its next poll says so, as the game's does.
    EXPECT_EQ(messages(first, heard[1]["number"]).size(), 0U);

    // The first device comes back, as a game does after a restart, counting messages from 0 again.
    const auto again = password_login("Mira", "secret-Mira");
    ASSERT_EQ(again.status, 200);
    const std::string token = again.json()["authToken"];
    // The new login polls from 0, yet gets neither of the two messages that the device's earlier
    // login has already confirmed.
    EXPECT_EQ(messages(token).size(), 0U);
    EXPECT_EQ(event(token, std::string(event::level_count)).status, 200);
    // The second device, ended in its turn, still learns why.
    EXPECT_EQ(messages(second.json()["authToken"]).size(), 1U);
}

TEST_P(Accounts, a_stored_level_is_still_told_after_a_reconnect_before_the_next_poll) {
    const std::string first = named_player("Mira", "device-one");
    const std::string upload_id = upload_level(first, "Spiral");
    // A takeover and its end leave the first device a message that a later login of its own must not hear.
    device_login("device-two", secret_one);
    ASSERT_EQ(password_login("Mira", "secret-Mira", "device-two").status, 200);

    const auto again = password_login("Mira", "secret-Mira");
    ASSERT_EQ(again.status, 200);
    const std::string token = again.json()["authToken"];
    // The first login never polled here after its upload, so the news of the stored level passes
    // to the device's new login. The message about the ended session concerned the old login alone
    // and is left out, which makes the count 1 and not 2.
    const Json heard = messages(token);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0]["kind"], "UploadCompleteMessage");
    EXPECT_EQ(heard[0]["data"]["uploadId"], upload_id);
    EXPECT_EQ(event(token, std::string(event::level_count)).status, 200);
    // Heard once: the next poll says so, and a later login of the device hears nothing.
    messages(token, heard[0]["number"]);
    EXPECT_EQ(messages(password_login("Mira", "secret-Mira").json()["authToken"]).size(), 0U);
}

TEST_P(Accounts, wrong_passwords_from_anyone_do_not_lock_out_the_registering_device) {
    const std::string token = device_login();
    ASSERT_EQ(register_player(token, "Mira").status, 200);
    device_login("device-two", "abcdefabcdefabcdefabcdefabcdefab");
    // Six wrong tries are one more than the five that bring on a lock, and all of them come from
    // the second device.
    for (int attempt = 0; attempt < 6; ++attempt) {
        password_login("Mira", "guess-" + std::to_string(attempt), "device-two", "abcdefabcdefabcdefabcdefabcdefab");
    }
    const auto guessed = password_login("Mira", "guess", "device-two", "abcdefabcdefabcdefabcdefabcdefab");
    EXPECT_EQ(guessed.status, 429);
    EXPECT_NE(guessed.body.find("LOCKED"), std::string::npos);
    // The lock met by the second device does not reach the registering one, whose secret still
    // opens the account; otherwise wrong guesses made elsewhere would keep the player out.
    EXPECT_EQ(password_login("Mira", "").status, 200);
}

TEST_P(Accounts, a_blocked_account_cannot_register_another) {
    const std::string token = named_player("Mira", "device-one");
    std::string reason;
    // The block is written straight to the running service's database, not sent as a request;
    // reason is printed if that fails.
    ASSERT_TRUE(block_player(running->service().database(), "Mira", reason)) << reason;
    const auto refused = register_player(token, "Olek");
    EXPECT_EQ(refused.status, 403);
    EXPECT_NE(refused.body.find("BLOCKED"), std::string::npos);
    // Nor may the device's anonymous account, which still logs in and reads.
    EXPECT_EQ(register_player(device_login(), "Olek").status, 403);
    // The same name is accepted from another device, so the two refusals came from the block and
    // did not reserve the name.
    EXPECT_EQ(register_player(device_login("device-two", secret_one), "Olek").status, 200);
}

TEST_P(Accounts, passwords_are_stored_only_as_salted_hashes) {
    named_player("Mira", "device-one");
    named_player("Olek", "device-two");
    soci::session sql(running->service().database().pool());
    // SOCI fetches at most as many rows as the vector holds and then shrinks it to the rows found.
    // Room for four lets an unexpected third row show up in the size check.
    std::vector<std::string> hashes(4);
    sql << "SELECT password_hash FROM players WHERE password_hash <> '' ORDER BY id", soci::into(hashes);
    ASSERT_EQ(hashes.size(), 2U);
    for (const auto& hash : hashes) {
        EXPECT_TRUE(hash.starts_with("scrypt$")) << hash;
        // Both passwords begin with "secret-", so finding it would mean that a password had been
        // stored readable.
        EXPECT_EQ(hash.find("secret-"), std::string::npos);
    }
    // The two passwords differ, so unequal whole strings would say nothing about the salt; only
    // the first 40 characters are compared.
    EXPECT_NE(hashes[0].substr(0, 40), hashes[1].substr(0, 40));
}

// Parameterised tests run only once they are instantiated, so without this line none of the cases
// above would run.
ZUV_ON_BOTH_DATABASES(Accounts);

} // namespace
} // namespace zuv::server
