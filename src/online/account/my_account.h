#pragma once

#include "engine/scene/singleton.h"
#include "state/store/account.h"

/// The account page's steps: make an account, choose its user name and password, log in to an existing one, and
/// change the password; and the count of wrong log-ins that blocks the log-in for five minutes.
namespace zuv::MY_ACCOUNT {

/// Wrong log-ins of this run; the third blocks the log-in.
inline int INCORRECT_LOGIN_ATTEMPTS = 0;
inline constexpr int attempts_before_block = 3;

/// Each step opens an entry or acts on what was typed into one; other steps do nothing.
void CREATE_NEW_ACCOUNT(int step);
void SELECT_USERNAME_AND_PASSWORD(int step);
void LOGIN_EXISTING_ACCOUNT(int step);
void CHANGE_PASSWORD(int step);

/// The service did not recognise the name and password that were sent.
void increase_incorrect_login_count();
void CLEAR_ALL_ACCOUNT_INFO_IF_LOGIN_ERROR();

/// Brings the block's countdown up to date, lifting a block that has run out, and tells whether the log-in is still
/// blocked.
bool login_blocked();

/// Counts the block down every frame while there is one. Made at the first use of the account's steps, and alive
/// until the game quits.
class MyAccount final : public Singleton<MyAccount> {
public:
    void on_create() override;
    void on_frame() override;
};

} // namespace zuv::MY_ACCOUNT
