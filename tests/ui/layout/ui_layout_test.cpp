#include "ui/layout/ui_layout.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

TEST(UiLayout, TypeIsATenthLargerWithHalvesToTheEvenSize) {
    const struct {
        int base;
        int size;
    } cases[] = {{15, 16}, {25, 28}, {65, 72}, {50, 55}, {34, 37}, {12, 13}, {10, 11}, {39, 43}};
    for (const auto& [base, size] : cases) {
        EXPECT_EQ(UI_layout::enlarged(base), size) << base;
    }
}

// The editor's top buttons stand in canvas units, whatever the screen's pixels.
TEST(UiLayout, TheEditorsTopButtonsStandBelowTheCanvasTop) {
    EXPECT_EQ(UI_layout::editor_top_buttons_y(1136), 468);
    EXPECT_EQ(UI_layout::editor_top_buttons_y(1400), 600);
}

} // namespace
} // namespace zuv
