/*
 * Fills a horizontal carousel with newly uploaded levels and loads the pressed one into the
 * editor. build_new_uploads_screen makes the widgets and hands them to the screen component, whose
 * on_start asks the service for the list; the answer fills the records and builds the buttons. The
 * records and the two name lists share one index, which on_scroll works out from the carousel's
 * position. A press travels from the button, with its stored upload id, to download, which closes
 * the screen only once a level text has come.
 */
#include "online/files/file_downloader.h"

#include "editor/level_options.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "menu/select/snapping_carousel.h"
#include "online/files/level_files.h"
#include "online/files/new_uploads_scene.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "ui/layout/styles.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

namespace key = protocol::key;

constexpr Vec2 button_size{240, 240};
constexpr float button_spacing = 60;
/// The names stand above and below the carousel.
constexpr float level_name_y = 250;
constexpr float player_name_y = -200;

} // namespace

void DownloadLevelButton::Initalize(std::string id, std::function<void(const std::string&)> click) {
    uploadId = std::move(id);
    onClick = std::move(click);
}

void DownloadLevelButton::OnClicked() const {
    if (onClick) {
        onClick(uploadId);
    }
}

DownloadLevelButton& DownloadLevelButtonTemplate::make(Node& content) const {
    Image& face = add_image(content, shapes::rounded_box(28), Colours::default_button).sized(size.x, size.y);
    // The icon takes 40% of the face: 96 by 96 on a button of 240.
    add_image(face.node(), icon("download"), Colours::white).decorative().sized(size.x * 0.4F, size.y * 0.4F);
    auto& level = face.node().add<DownloadLevelButton>();
    // The press goes through a Ref that is tested first, so it does nothing once the component has
    // gone.
    Ref<DownloadLevelButton> self = &level;
    make_button(face, "new upload").does([self] {
        if (self) {
            self->OnClicked();
        }
    });
    return level;
}

FileDownloader::FileDownloader(const Scene& scene)
    : buttonTemplate_(scene.buttonTemplate),
      scrollRect_(&scene.scrollRect),
      scrollViewContent_(&scene.scrollViewContent),
      pageCanvas_(&scene.pageCanvas),
      playerNameText_(&scene.playerNameText),
      levelNameText_(&scene.levelNameText) {}

void FileDownloader::on_start() {
    GameUIScreen::on_start();
    // A movement may come before the list does; on_scroll returns at once while there are no
    // records.
    scrollRect_->moved.connect(*this, [this](float x) { on_scroll(x); });
    GameServiceManager::send_event(*this, protocol::event::new_uploads, {}, [this](const Reply& reply) {
        if (!reply.ok()) {
            spdlog::error("{}", reply.errors_text);
            spdlog::error("Error Loading Player Data...");
            return;
        }
        // An answer without the list counts as an empty list. A failed one is only logged, and no
        // carousel is built.
        data = reply.data.records(key::uploaded_data_list).value_or(std::vector<ScriptData>{});
        build_carousel();
    });
}

void FileDownloader::build_carousel() {
    // A record without an upload id could not be fetched: it gets no button, nor names that no button stands for.
    std::erase_if(data, [](const ScriptData& record) {
        const std::optional<ScriptData> upload = record.record(key::uploaded_data);
        return !upload || upload->text(key::upload_record_id).value_or("").empty();
    });
    const int count = static_cast<int>(data.size());
    if (auto* snapping = scrollRect_->node().get<ScrollRectSnapHelper>()) {
        snapping->NumberOfScreens(count);
    }
    // on_scroll divides by this step, so it has to be set before the first call at the end of this
    // method.
    normalizedDistanceBetweenObjects = carousel_step(count);
    for (int i = 0; i < count; ++i) {
        const ScriptData& record = data[static_cast<std::size_t>(i)];
        const ScriptData upload = *record.record(key::uploaded_data);
        // A missing name is stored as an empty text, not skipped: a gap would shift the names of
        // all later buttons.
        playerNamesArray.push_back(record.text(key::record_player_name).value_or(""));
        levelNamesArray.push_back(upload.text(key::upload_level_name).value_or(""));
        DownloadLevelButton& button = buttonTemplate_.make(scrollViewContent_->node());
        button.node().set_name(fmt::format("new upload {}", i + 1));
        button.node().set_scale(1);
        button.Initalize(*upload.text(key::upload_record_id), [this](const std::string& id) { download(id); });
    }
    auto* row = scrollViewContent_->node().get<RowLayout>();
    // Half of what the page leaves beside one button, so that the first and last can reach the
    // middle. On a page 640 wide the margin is (640 - 240) / 2 = 200, which puts the first
    // button's centre at 200 + 120 = 320.
    const float margin = (pageCanvas_->size().x - buttonTemplate_.size.x) * 0.5F;
    row->padding.left = margin;
    row->padding.right = margin;
    // The row's width is read only now that the buttons and both paddings are in place.
    scrollViewContent_->set_size({row->width(), scrollViewContent_->size().y});
    row->arrange();
    scrollRect_->set_position(0);
    // Called directly, so that the first level's names appear without waiting for a movement.
    on_scroll(0);
}

void FileDownloader::on_scroll(float x) {
    const int count = static_cast<int>(data.size());
    if (count == 0) {
        return;
    }
    int index = 0;
    // A single button has no neighbour to measure a step to, so it keeps index 0 without the
    // division.
    if (count > 1) {
        const float d = normalizedDistanceBetweenObjects;
        // Adding half a step before the floor rounds to the nearest button. With three buttons and
        // a step of 0.5, x = 0.2 gives floor(0.9) = 0 and x = 0.3 gives floor(1.1) = 1. The clamp
        // serves positions beyond the ends: x = 1.3 gives 3, which becomes 2.
        index = std::clamp(static_cast<int>(std::floor((x + d / 2) / d)), 0, count - 1);
    }
    const auto at = static_cast<std::size_t>(index);
    playerNameText_->set_text(playerNamesArray[at]);
    levelNameText_->set_text(levelNamesArray[at]);
}

void FileDownloader::download(const std::string& upload_id) {
    Ref<FileDownloader> self = this;
    // The empty last argument means no failure action: a failed download is only logged, and the
    // screen stays open for another press.
    GameServiceManager::DownloadLevel(upload_id,
                                      [self](const std::string& level_text) {
                                          // A screen that has gone no longer asks for the level.
                                          if (!self) {
                                              return;
                                          }
                                          LevelEditorLevelGenerator::LoadDownloadedLevel(level_text, "");
                                          self->StartRemoveScreenFromStack(true);
                                      },
                                      {});
}

void build_new_uploads_screen(Node& scene) {
    Node& canvas = scene.add_child("New uploads canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    // It covers the screen it leaves, for the pointer too.
    add_image(canvas, {}, Colours::background).stretched();
    Rect& page = add_rect(canvas).stretched().named("page");

    ScrollView& carousel = add_scroll_view(page.node(), Axis::horizontal).named("new uploads");
    carousel.rect().set_anchors({0, 0.5F}, {1, 0.5F});
    // Around the middle line this makes the carousel 280 high: the button's 240 and 20 more on
    // either side.
    carousel.rect().set_offsets({0, -button_size.y / 2 - 20}, {0, button_size.y / 2 + 20});
    // It starts with no width and is held by its left edge, so it grows to the right when
    // build_carousel sizes it.
    Rect& content = add_rect(carousel.node(), {0, button_size.y}).anchored({0, 0.5F}).pivoted({0, 0.5F});
    // build_carousel looks this layout up on the content's node and relies on finding it there.
    content.node().add<RowLayout>().spacing = button_spacing;
    carousel.set_content(content);
    carousel.inertia = false;
    // build_carousel looks for this helper on the carousel's own node to tell it the number of
    // buttons.
    carousel.node().add<ScrollRectSnapHelper>(carousel);

    Text& level_name = add_text(page.node(), "", styles::title).anchored({0.5F, 0.5F}, {0, level_name_y});
    level_name.sized(560, 70).named("level name");
    Text& player_name = add_text(page.node(), "", styles::details).anchored({0.5F, 0.5F}, {0, player_name_y});
    player_name.sized(560, 50).named("player name");

    // Added last, because the component takes references to the widgets made above.
    page.node().add<FileDownloader>(FileDownloader::Scene{.buttonTemplate = {button_size},
                                                          .scrollRect = carousel,
                                                          .scrollViewContent = content,
                                                          .pageCanvas = page,
                                                          .playerNameText = player_name,
                                                          .levelNameText = level_name});
}

} // namespace zuv
