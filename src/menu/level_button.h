#pragma once

#include "community/lists/level_record.h"
#include "core/status/open_menu.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// How the analytics name the page that a community level was started from.
std::string_view started_page_name(MENUS::CURRENT_SUB page);

/// The entry of one level on a menu page. On a world's page it starts the built-in level; on a community or
/// competition page it carries the level's record, and a press plays it, shows one's own level, or offers the world
/// whose cells it uses when that world is not bought.
class Button_Controller_Play final : public Component {
public:
    /// What a press asks of the community pages and the online client, given by them.
    struct Hands {
        /// Fetches the current community level's file, then opens it as the menus do.
        std::function<void(const std::string& upload_id)> play_online_level;
        /// A level's file is on its way: presses wait for it.
        std::function<bool()> download_running;
    };
    static inline Hands hands;

    /// A built-in level: level `level` of save slot `world`.
    void setup_built_in(int world, int level);
    /// A community level on `page` of the open wheel, at place `index` on it; `mine` when the player uploaded it.
    void setup_object(LevelRecord record, bool mine, MENUS::CURRENT_SUB page, int index);

    void on_create() override;
    void TaskOnClick();

    bool level_locked() const { return level_locked_; }
    /// 1 to 6, the world whose cells the locked level uses; the highest when several are locked.
    int world_needed_to_unlock_level() const { return world_needed_to_unlock_level_; }
    const LevelRecord& record() const { return record_; }

private:
    void lock_button();
    /// Shows the entry's number and marks again, once every world the level needs is owned.
    void unlock_button();
    void remember_list_position() const;
    void offer_world(int world) const;
    void close_after_button_pressed();
    void store_current_online_level() const;

    int this_world_number_ = 0;
    int this_button_index_ = 0;
    MENUS::CURRENT_SUB this_paddle_type_ = MENUS::CURRENT_SUB::EMPTY;
    LevelRecord record_;
    bool my_level_ = false;
    bool level_locked_ = false;
    int world_needed_to_unlock_level_ = 0;
    /// What the padlock hides, to show again once the lock is lifted.
    Picture unlocked_face_;
    std::string entry_number_;
};

} // namespace zuv
