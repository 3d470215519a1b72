// A stand-in for the bathroom (3), for the tests of its close-up views: each
// entry builds a plain clip with the overlay buttons, and each return from a
// view notes the view and the `kamer` it found.
#pragma once

#include <vector>

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace testgame {

class StandInBathroom : public game::Scene {
public:
    using Scene::Scene;

    struct Return {
        int view;
        int kamerFound;
    };

    std::vector<int> codes() const override { return {3}; }
    void enter(int) override { enter(); }
    void enter() {
        game::buildSceneClip(m, "placeholderscene", {});
        m.kamer = 3;
        m.initGui();
    }
    void enterFromView(int viewCode) override {
        returns.push_back({viewCode, m.kamer});
        enter();
    }

    // The views returned from, in order.
    std::vector<int> views() const {
        std::vector<int> out;
        for (const Return& r : returns) out.push_back(r.view);
        return out;
    }

    std::vector<Return> returns;
};

}  // namespace testgame
