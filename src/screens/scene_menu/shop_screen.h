#pragma once

#include "ui/screens/screen_zoom.h"

namespace zuv {

class Node;

/// The shop of the scene-built menu, which gives bits for nothing: only a debug start opens it.
class ShopScreen final : public PreGameUIScreen {
public:
    static void OnCoinsButtonPressed(int coins);
};

void build_shop_screen(Node& scene);

} // namespace zuv
