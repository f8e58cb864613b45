/*
 * Carries a level from the upload request to the result panel. set_upload_step stores each step
 * and starts its work: the connection, the name, whether the name is free, then the confirmation.
 * Yes captures the share picture and hands the level to the network, whose callbacks open the
 * result panel. That panel waits for the picture's write, shows it and offers it for sharing.
 * level_upload_step guards the order of the checks, and share_screenshot_open keeps a repeated
 * success from counting twice.
 */
#include "popups/upload/level_upload.h"

#include "core/status/test_play.h"
#include "editor/level_options.h"
#include "editor/upload/upload_manager.h"
#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "online/dispatcher/network_prompt.h"
#include "online/files/level_name_check.h"
#include "popups/messages/notifications.h"
#include "popups/text_entry/text_entry.h"
#include "screens/analytics/analytics.h"
#include "screens/share/screen_capture.h"
#include "screens/share/share_card.h"
#include "state/play_time.h"
#include "state/runs/editor_best_plays.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/texts/fill_text.h"
#include "ui/texts/taps_words.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

/// The name shown by the confirmation.
std::string lv_name_string;
/// The picture loaded by the last success, which its share sends.
std::optional<Bitmap> screenshot_saved;
/// The message type that says where a picture was saved.
constexpr int saved_to_message = 36;
/// The room for the share picture on the result panel, between the sub-title and the buttons.
constexpr float picture_width = 520;
constexpr float picture_height = 800;

// Text that does not fit may shrink to half its size, so size 40 goes down to 20 at the least.
TextStyle upload_style(int size, Colour colour, Align align = Align::centre) {
    return {.size = static_cast<float>(size),
            .colour = colour,
            .weight = Weight::regular,
            .align = align,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = static_cast<float>(size) * 0.5F};
}

/// The current level's name, as the editor gave it.
const std::string& level_name() {
    return LevelEditorLevelGenerator::currentLevelName;
}

/// The share picture that the confirm wrote, read once its write has finished.
std::optional<Bitmap> read_share_picture() {
    // The confirm's capture may still be writing, and reading before it ends could give a partial
    // file. A file that cannot be read or decoded gives no picture, which the result panel covers
    // with an icon.
    if (auto* capture = Screen_capture::find()) {
        capture->wait_for_writes();
    }
    const std::optional<std::string> bytes = read_file(Screen_capture::share_picture());
    return bytes ? decode_image(*bytes) : std::nullopt;
}

} // namespace

// A step after connect, up to and including confirm, is taken only from the step valued one below
// it: from 1, step 2 is taken, while 3 or a second 1 is ignored. A late or repeated answer
// therefore cannot skip a check or open the confirmation twice. The other steps are taken from
// anywhere, so connect can start over and none can reset.
void set_upload_step(UploadStep step) {
    const bool follows = static_cast<int>(level_upload_step) == static_cast<int>(step) - 1;
    if (step > UploadStep::connect && step <= UploadStep::confirm && !follows) {
        spdlog::info("upload step {} ignored at step {}", static_cast<int>(step), static_cast<int>(level_upload_step));
        return;
    }
    level_upload_step = step;
    if (step != UploadStep::none) {
        start_confirm_level_upload();
    }
}

// Runs the work of the stored step without moving it on, apart from confirm. Steps without a case
// here do nothing.
void start_confirm_level_upload() {
    switch (level_upload_step) {
    case UploadStep::connect:
        NetworkPrompt::check_connection(ONLINE_TYPE::CONNECTION_UPLOAD);
        break;
    case UploadStep::check_name:
        UploadManager::check_if_level_name_added();
        break;
    case UploadStep::check_name_free:
        GameServiceManager::check_if_level_name_exists(level_name());
        break;
    case UploadStep::confirm:
        create_confirm_level_upload();
        // Moves past confirm once the panel is open, so that running the stored step again does
        // not open a second confirmation.
        level_upload_step = UploadStep::confirming;
        break;
    default:
        break;
    }
}

// Checks nothing itself: it moves the flow on to the confirmation, and set_upload_step ignores the
// call unless the step directly before confirm is the current one.
void check_if_lv_name_has_been_used_already() {
    lv_name_string = level_name();
    set_upload_step(UploadStep::confirm);
}

void create_confirm_level_upload() {
    const PopUp pop_up = open_panel(POPUP_TYPE::EDITOR_confirm_lv_upload, PanelTemplate::standard);
    Node& panel = pop_up.panel;
    // Read again here, so the panel shows the editor's present name however it was opened.
    lv_name_string = level_name();

    add_text(panel, lv_name_string, upload_style(UI_layout::upload_title_level_name_font_size, Colours::white))
        .sized(480, 70)
        .at(0, UI_layout::upload_title_level_name_y);
    add_text(panel, GameServiceManager::playerName,
             upload_style(UI_layout::upload_title_creator_name_font_size, Colours::UI_explore))
        .sized(480, 60)
        .at(0, UI_layout::upload_title_creator_name_y);
    add_text(panel, Text_Data::EDITOR_are_you_ready_to_upload, styles::title)
        .sized(480, 60)
        .at(0, UI_layout::title_medback_y);

    // The same distance is used to the left and right of the centre, and numbers and labels both
    // stand 100 above their places in the win layout, which keeps their spacing.
    const auto x = static_cast<float>(UI_layout::win_target_number_x);
    const float numbers_y = UI_layout::win_target_number_y + 100;
    const float labels_y = UI_layout::win_perfect_text_y + 100;
    // The test play's best taps and time, which become the level's targets, placed as the pause pop-up places a
    // level's: taps on the left, time on the right.
    add_text(panel, taps_words(editor_best_plays::localBestTaps),
             upload_style(UI_layout::best_font_size, Colours::UI_explore, Align::right))
        .at(-x, numbers_y);
    add_text(panel, play_time::text(editor_best_plays::localBestTime),
             upload_style(UI_layout::best_font_size, Colours::UI_explore, Align::left))
        .at(x, numbers_y);
    add_text(panel, Text_Data::PLAY_tap_target,
             upload_style(UI_layout::target_font_size, Colours::UI_explore, Align::right))
        .at(-x, labels_y);
    add_text(panel, Text_Data::PLAY_time_target,
             upload_style(UI_layout::target_font_size, Colours::UI_explore, Align::left))
        .at(x, labels_y);

    once_open(make_dynamic_button(panel, Width::half, Content::no, Paint::white, Across::left, Height::medium_footer),
              close_pop_up);
    once_open(
        make_dynamic_button(panel, Width::half, Content::yes, Paint::explore, Across::right, Height::medium_footer),
        [animator = Ref<Scroll_pop_ups>(&pop_up.animator)] {
            close_select_current();
            // The card takes the level's name before the capture, or the picture could carry an
            // earlier one. The capture in turn comes before the upload, because the result panel
            // reads that picture.
            if (auto* card = change_screenshot_text::find()) {
                card->update_level_name();
            }
            if (auto* capture = Screen_capture::find()) {
                capture->capture_and_write();
            }
            on_confirm_lv_upload();
            if (animator) {
                animator->start_close_transition(CloseAction::plain);
            }
        });
    // A level that still has no name is never uploaded.
    if (lv_name_string.empty()) {
        // The panel has already been opened and built by now, so it is closed again and its
        // history entry left, as the yes button does.
        pop_up.animator.start_close_transition(CloseAction::plain);
        close_select_current();
    }
}

void on_confirm_lv_upload() {
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_upload_confirm);
    // The name and the level data come from one copy of the level, so the two sent belong
    // together.
    const IndividualUserGeneratedLevelEntry level = LevelEditorLevelGenerator::GetCurrentLevel();
    NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::UPLOAD, OnUploadComplete, OnUploadFailed,
                                           ExtraData{level.levelName, level.levelArray});
}

void OnUploadComplete() {
    // The result panel sets this flag, so a second success arriving while it is set opens no panel
    // and adds to neither count.
    if (share_screenshot_open) {
        return;
    }
    spdlog::info("add MY LEVEL to completed levels list >> ");
    create_level_upload_success_fail("", Text_Data::EDITOR_level_uploaded, true);
    SaveDataManager::increase_num_uploads_spam_check();
}

// Both texts are empty, so the failure is told by the cloud icon and a single wide close button.
void OnUploadFailed() {
    create_level_upload_success_fail("", "", false);
}

void create_level_upload_success_fail(std::string_view /*the_title*/, std::string_view sub_title, bool success) {
    const PopUp pop_up = open_panel(POPUP_TYPE::EDITOR_upload_screenshot, PanelTemplate::share);
    share_screenshot_open = true;
    // Only an upload that has happened counts, and only its picture is offered for sharing.
    if (success) {
        SaveDataManager::num_uploaded_levels_add_one();
    }
    Node& panel = pop_up.panel;
    close_on_back_fade(pop_up);
    add_text(panel, std::string(sub_title), styles::details).sized(500, 50).at(0, 460);

    if (success) {
        // Read only on success, so after a failure this still holds the picture of an earlier
        // upload. That is why the test below asks for success as well.
        screenshot_saved = read_share_picture();
    }
    if (success && screenshot_saved) {
        // The smaller of the two ratios keeps the whole picture inside 520 by 800. A picture of
        // 1080 by 1920 gives 0.481 and 0.417, so it is shown at 450 by 800; one of 1920 by 1080
        // gives 0.271 and is shown at 520 by about 292. A side of zero gives scale 0, which avoids
        // the division and falls back to the picture width.
        const Vec2 size(static_cast<float>(screenshot_saved->size.x), static_cast<float>(screenshot_saved->size.y));
        // The phone's tall card fits by its height, which leaves the sub-title and the buttons clear.
        const float scale = size.x > 0 && size.y > 0 ? std::min(picture_width / size.x, picture_height / size.y) : 0;
        const Vec2 shown = scale > 0 ? size * scale : Vec2(picture_width);
        add_image(panel, Picture::from_bitmap(*screenshot_saved), Colours::white)
            .decorative()
            .sized(shown.x, shown.y)
            .at(0, 25)
            .named("screen win image");
    } else {
        // Also reached by a success whose picture could not be loaded, which then shows the image
        // icon and keeps its share button.
        add_image(panel, icon(success ? "image" : "cloud_off"), Colours::default_button_light)
            .decorative()
            .sized(200, 200)
            .at(0, 25);
    }

    once_open(make_dynamic_button(panel, success ? Width::half : Width::wide, Content::close, Paint::white,
                                  success ? Across::left : Across::centre, Height::superlarge_footer),
              close_pop_up);
    if (success) {
        make_dynamic_button(panel, Width::half, Content::share, Paint::white, Across::right, Height::superlarge_footer)
            .does(share_stuff_uploaded);
    }
}

// The desktop edition captures the screen anew and names the file in a message; elsewhere the
// words go to the clipboard if a picture was loaded. Both ways add to the count of shared levels.
void share_stuff_uploaded() {
    if (SaveDataManager::STEAM_VERSION) {
        if (auto* capture = Screen_capture::find()) {
            capture->capture_and_write();
        }
        // The message shows the picture once its write has ended.
        notifications(Text_Data::NOTIFICATIONS_screenshot_saved_to,
                      (Screen_capture::folder().filename() / Screen_capture::share_picture().filename()).string(),
                      saved_to_message);
    } else {
        // Our share layer: the picture waits in the screenshots folder, the words on the clipboard.
        if (screenshot_saved) {
            platform().set_clipboard(
                fill_text(Text_Data::SHARE_just_uploaded, level_name(), GameServiceManager::playerName));
        }
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_share_image);
    }
    SaveDataManager::levels_uploaded_shared_add_one();
}

} // namespace zuv::POP_UP_generic
