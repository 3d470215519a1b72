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

    // Whether the entry it stands in for starts the scene's song: a room's
    // entry does; a painting's reveal, a return from a close-up view and the
    // pattern maker leave the song playing.
    enum class Song { Start, Keep };

    // Stands in for the scene of `code`: its song as `song` says, its clip,
    // `kamer` = code.
    void open(int code, Song song = Song::Start);

    std::vector<int> codes() const override { return {}; }
    void enter(int code) override;
};

}  // namespace game
