/*
 * Carries one interface element from screen to screen in two steps, each set off by an event. The
 * start of a transition reparents it to the background, if there is one, and the arrival event
 * reparents it to the new screen's node. Both handlers ask moves_for first, so events for unlisted
 * scenes, or for the scene the element is already in, change nothing.
 */
#include "ui/screens/shared_ui.h"

#include "engine/scene/events.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect.h"
#include "ui/background/ui_level_generation.h"

#include <algorithm>

namespace zuv {

void SharedUI::on_create() {
    EventsManager::AddListener<StartTransitionToScreenEvent>(
        *this, [this](const StartTransitionToScreenEvent& event) { OnTransitionToNewScreenEvent(event); });
    EventsManager::AddListener<OnNewScreenActiveEvent>(
        *this, [this](const OnNewScreenActiveEvent& event) { OnNewSceneLoaded(event); });
}

void SharedUI::on_enable() {
    fill_parent();
    node().set_scale(1);
}

void SharedUI::fill_parent() {
    Rect* own = node().get<Rect>();
    const Rect* parent = node().parent() ? node().parent()->get<Rect>() : nullptr;
    if (own && parent) {
        own->set_size(parent->size());
    }
}

bool SharedUI::moves_for(const std::string& scene_name) {
    return std::ranges::find(sceneNamesToListenFor, scene_name) != sceneNamesToListenFor.end() &&
           node().scene().name() != scene_name;
}

void SharedUI::OnTransitionToNewScreenEvent(const StartTransitionToScreenEvent& event) {
    if (!moves_for(event.sceneName)) {
        return;
    }
    // The background outlives the screen that is leaving, whose scene may unload.
    if (UILevelGeneration* background = UILevelGeneration::find()) {
        node().set_parent(background->node(), Node::Keep::world);
    }
}

void SharedUI::OnNewSceneLoaded(const OnNewScreenActiveEvent& event) {
    if (!event.parent || !moves_for(event.sceneName)) {
        return;
    }
    node().set_parent(*event.parent, Node::Keep::world);
    // Keeping the world transform can leave another local scale, so it is reset after the move,
    // and the size is then taken from the new parent.
    node().set_scale(1);
    fill_parent();
}

} // namespace zuv
