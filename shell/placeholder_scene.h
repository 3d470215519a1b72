// The stand-in for a room whose scene unit is not built yet: Play, the
// patterns button and the erase reach it instead of a black screen. It
// shows the clip `placeholderscene` with the overlay buttons, so that the
// config screen and its erase work.
#pragma once

#include <vector>

#include "shell/scene.h"

namespace game {

class PlaceholderScene : public Scene {
public:
    using Scene::Scene;

    // Stands in for the scene of `code`: its song, its clip, `kamer` = code.
    void open(int code);

    std::vector<int> codes() const override { return {}; }
    void enter() override;

private:
    int code_ = 0;
};

}  // namespace game
