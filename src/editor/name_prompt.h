#pragma once

#include <string>
#include <string_view>

/// What the player types into the text-entry pop-up, and what a confirmation of it does: a level name for the editor,
/// or the user name and password of the player's account. The pop-up owns the fields and their checks; the prompt
/// holds the stored copies, which never hold the characters that names may not contain.
///
/// The texts are the player's own: a level's name is shown and stored as it stands and never becomes a file's name
/// or path. Once sent or cancelled they are forgotten, so that no password waits here for the next entry. None of
/// them is ever written to the log.
namespace zuv::LevelNamePrompt {

/// The characters stripped from every stored copy, in the order in which they are stripped.
inline constexpr std::string_view forbidden_characters = ":<>*|/\"";
/// The most characters a field takes, and the fewest an account's texts need.
inline constexpr int most_characters = 12;
inline constexpr int fewest_account_characters = 6;

/// The first field (a level name, or in the account entries a password), and the second (an account's user name).
inline std::string current_text;
inline std::string current_username;

std::string strip_forbidden(std::string_view typed);

/// Empties both texts; the pop-up calls it each time it opens, before it fills its field.
void Show();
void OnTextEntryUpdated(std::string_view text);
void OnTextEntryUpdated_username(std::string_view text);

/// Counted as characters and not bytes, as the fields' limits are.
int character_count_text_1();
int character_count_text_2();
const std::string& username();

/// What a credentials change sends: the new password, with the user name typed beside it or, when only the password
/// changes, the account's current one.
struct Credentials {
    bool change_password = false;
    std::string password;
    std::string user_name;
};
Credentials credentials_to_send(bool change_password);

/// With `useName`, the level being edited takes the typed text as its name.
void OnConfirmPressed(bool useName);
/// Logs in to an existing account with the typed user name and password.
void on_confirm_username();
/// Sets the account's credentials, see `credentials_to_send`.
void on_confirm_username_and_password(bool change_password);
/// The first step of a password change: a typed password equal to the stored one, to the letter, lets the player
/// choose the new one; any other is refused.
void check_old_password();
/// The entry was closed without confirming.
void OnCancelPressed();

} // namespace zuv::LevelNamePrompt
