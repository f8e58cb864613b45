#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zuv {
namespace {

std::string click_on(const nlohmann::json& cell) {
    return fmt::format("click {} {}", cell["at"][0].get<int>(), cell["at"][1].get<int>());
}

// The pointer paints the cell that the editor shows under it, in both editions, and a stroke fills the cells
// between its ends; cells outside the disc are refused.
TEST(EditorPainting, ThePointerPaintsTheCellsItCrosses) {
    in_both_editions([](const std::vector<std::string>& options) {
        const TemporaryFolder folder;
        Journey journey(folder.path(), options);
        journey.run({"frames 20", "press accept", "frames 450", "press left", "frames 10", "press left", "frames 40",
                     "press create", "frames 60", "press beside", "frames 30", "press no", "frames 30"});
        journey.run({click_on(journey.ask("editor-cell 5 3")), "frames 2"});
        EXPECT_EQ(journey.ask("editor-cell 5 3")["kind"], 1) << journey.log();
        EXPECT_EQ(journey.ask("editor-cell 5 4")["kind"], 0);

        const nlohmann::json from = journey.ask("editor-cell 2 8");
        const nlohmann::json to = journey.ask("editor-cell 10 8");
        journey.run({fmt::format("drag {} {} {} {} 1", from["at"][0].get<int>(), from["at"][1].get<int>(),
                                 to["at"][0].get<int>(), to["at"][1].get<int>()),
                     "frames 2"});
        for (int ring = 2; ring <= 10; ++ring) {
            EXPECT_EQ(journey.ask(fmt::format("editor-cell {} 8", ring))["kind"], 1) << "ring " << ring;
        }
        EXPECT_FALSE(journey.ask("editor-cell 1 0")["ok"]);
    });
}

} // namespace
} // namespace zuv
