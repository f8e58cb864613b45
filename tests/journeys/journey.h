#pragma once

#include "support/child_program.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace zuv {

/// One run of the real game through `zuv-drive`, seen only as a player sees it. The run must end cleanly.
class Journey {
public:
    /// Two journeys on the same folder, one after the other, are a restart.
    explicit Journey(const std::filesystem::path& data_folder, std::vector<std::string> options = {});
    ~Journey();

    /// The answer to a command, whatever it is.
    nlohmann::json ask(const std::string& command);
    /// Commands that have to succeed. One that does not ends the test.
    void run(std::initializer_list<std::string> commands);

    /// Whether a text on screen contains these words.
    bool sees(std::string_view words);
    bool can_press(std::string_view control);
    /// Runs frames until the control can be pressed, for at most `patience` frames.
    bool waits_for(std::string_view control, int patience = 2000);
    /// Runs frames until a text on screen contains these words, for at most `patience` frames.
    bool waits_to_see(std::string_view words, int patience = 1500);
    std::string log() const { return drive_.errors(); }

private:
    /// Runs frames until `done`, for at most `patience` frames.
    bool waits_until(const std::function<bool()>& done, int patience);

    ChildProgram drive_;
};

/// A first start: the player accepts the privacy notice, presses the explore wedge (from the wedge to its right when
/// `turn_right`) and names themself `name`, and the explore wheel's first notice has had its time to come.
/// Runs a journey's steps once in each edition, the desktop's first, with that edition's options; a failure names the
/// edition.
void in_both_editions(const std::function<void(const std::vector<std::string>& options)>& steps);

void name_at_explore(Journey& player, const std::string& name, bool turn_right = false);

} // namespace zuv
