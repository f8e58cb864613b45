#pragma once

#include "core/events/events.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zuv {

/// An interface element shown on several screens. While the screens change it parks under the background, which
/// stays loaded, and once the next screen has zoomed in it moves onto that screen.
class SharedUI final : public Component {
public:
    explicit SharedUI(std::vector<std::string> scene_names) : sceneNamesToListenFor(std::move(scene_names)) {}

    /// The scenes of the screens that show it.
    std::vector<std::string> sceneNamesToListenFor;

    void on_create() override;
    void on_enable() override;

    void OnTransitionToNewScreenEvent(const StartTransitionToScreenEvent& event);
    void OnNewSceneLoaded(const OnNewScreenActiveEvent& event);

private:
    /// Whether the event is for one of its screens other than the one that holds it.
    bool moves_for(const std::string& scene_name);
    void fill_parent();
};

} // namespace zuv
