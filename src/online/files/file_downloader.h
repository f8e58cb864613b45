#pragma once

#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/service/reply.h"
#include "ui/screens/screen_stack.h"

#include <functional>
#include <string>
#include <vector>

namespace zuv {

/// One level of the new-uploads carousel: a press hands its upload id to the screen.
class DownloadLevelButton final : public Component {
public:
    std::string uploadId;
    std::function<void(const std::string&)> onClick;

    void Initalize(std::string id, std::function<void(const std::string&)> click);
    void OnClicked() const;
};

/// How the screen's buttons are made: each is this size, and the carousel's ends are padded by it.
struct DownloadLevelButtonTemplate {
    Vec2 size;
    DownloadLevelButton& make(Node& content) const;
};

/// The newly uploaded levels in a carousel, with the creator and name of the one in the middle. A press loads that
/// level into the editor, and the screen goes.
class FileDownloader final : public GameUIScreen {
public:
    struct Scene {
        DownloadLevelButtonTemplate buttonTemplate;
        ScrollView& scrollRect;
        Rect& scrollViewContent;
        Rect& pageCanvas;
        Text& playerNameText;
        Text& levelNameText;
    };
    explicit FileDownloader(const Scene& scene);

    void on_start() override;

    /// The names of the button nearest the middle at the carousel's position `x`, 0 to 1.
    void on_scroll(float x);

    std::vector<ScriptData> data;
    std::vector<std::string> playerNamesArray;
    std::vector<std::string> levelNamesArray;
    float normalizedDistanceBetweenObjects = 0;

private:
    void build_carousel();
    void download(const std::string& upload_id);

    DownloadLevelButtonTemplate buttonTemplate_;
    Ref<ScrollView> scrollRect_;
    Ref<Rect> scrollViewContent_;
    Ref<Rect> pageCanvas_;
    Ref<Text> playerNameText_;
    Ref<Text> levelNameText_;
};

} // namespace zuv
