#pragma once

#include <string>
#include <string_view>

/// What the player has typed into the text-entry pop-ups, level names and account details alike. The stored copies
/// never hold the characters that names may not contain; the fields themselves show what was typed.
namespace zuv::LevelNamePrompt {

/// The characters stripped from every stored copy, in the order in which they are stripped.
inline constexpr std::string_view forbidden_characters = ":<>*|/\"";
/// The most characters a field takes, and the fewest an account's texts need.
inline constexpr int most_characters = 12;
inline constexpr int fewest_account_characters = 6;

/// The first field, and the second (an account's user name), both stripped.
inline std::string current_text;
inline std::string current_username;

std::string strip_forbidden(std::string_view typed);
/// Whether the text has at least the characters that an account needs, counted as characters and not bytes.
bool long_enough_for_an_account(std::string_view text);

void OnTextEntryUpdated(std::string_view text);
void OnTextEntryUpdated_username(std::string_view text);
/// The level being edited takes the typed text as its name.
void OnConfirmPressed(bool rename);

} // namespace zuv::LevelNamePrompt

namespace zuv::LogInScreen {

/// The display name that the first registration will ask for, as typed.
inline std::string display_name;

} // namespace zuv::LogInScreen
