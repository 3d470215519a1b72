// The bedroom on the headless backend with the game's art and its store, as
// start-up leaves the game object; no other room is registered, so its door
// leads to the placeholder. Presses go through the runtime's hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/main.h"

namespace bedroomtest {

struct Screen {
    int width = 999, height = 600;
};

class Game {
public:
    // On the default screen a scene unit is one pixel, so view offset k is
    // the clip x 499.5 + k and the camera target 499.5 + k cut toward zero.
    explicit Game(Screen screen = {});

    plat::Runtime& rt() { return backend_.runtime(); }

    // The bedroom's first or return entry with the fields as they stand:
    // build() leaves it at its first frame, enter() lets it fade in.
    void build(game::Main::Entry entry = game::Main::Entry::First);
    void enter(game::Main::Entry entry = game::Main::Entry::First);
    void frames(int n);
    // The camera moved to view offset k and settled there.
    void look(double k);

    plat::DisplayObject& at(const std::string& path) const;
    plat::Clip& clip(const std::string& path) const { return *at(path).asClip(); }
    bool visible(const std::string& path) const { return at(path).visible(); }
    // The view offset the scene clip stands at.
    double view() const;
    // Where view offset k puts the camera target.
    game::Int target(double k) const;

    // A press at the centre of what the path names, and a release `dx`
    // pixels to the right of it.
    void tap(const std::string& path, double dx = 0);
    void tapHintButton();

    // The library symbols played since the audio log was cleared, and how
    // often one of them was.
    std::vector<std::string> sounds() const;
    int plays(const std::string& symbol) const;
    void clearAudio() { backend_.clearAudioLog(); }
    // What the device holds for a key of the record; none when never saved.
    std::optional<plat::Value> stored(const std::string& key);

private:
    static plat::headless::Options options(Screen screen);
    void tapAt(plat::DisplayObject& obj, double dx);

    // Declared first: the runtime outlives the game object and its handlers.
    plat::Library library_;
    plat::headless::Backend backend_;

public:
    std::unique_ptr<game::Main> m;
};

}  // namespace bedroomtest
