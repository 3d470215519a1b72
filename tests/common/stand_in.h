// A stand-in for the scene of any room code: each entry builds a plain clip
// of `symbol` with the overlay buttons and sets `kamer` to the code it is
// entered with; each return from a view notes the view and the `kamer` it
// found; openView opens a view as a room's hotspot does. It keeps the
// handlers registered in its scope until it is taken down.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/headless_game.h"
#include "shell/main.h"
#include "shell/mechanics/closeup_view.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/room_codes.h"

namespace testgame {

class StandIn : public game::Scene {
public:
    StandIn(game::Main& main, std::vector<int> codes, std::string clip = "placeholderscene")
        : Scene(main), symbol(std::move(clip)), codes_(std::move(codes)) {}

    struct Return {
        int view;
        int kamerFound;
    };

    std::vector<int> codes() const override { return codes_; }
    void enter(int code) override {
        game::buildSceneClip(m, symbol, {});
        m.kamer = code;
        m.initGui();
    }
    void enterFromView(int viewCode) override {
        returns.push_back({viewCode, m.kamer});
        enter(game::resumeRoomOf(viewCode));
    }
    // A hotspot's press that opens the view `code`.
    void openView(int code) { game::openView(m, handlers_, code); }

    // The views returned from, in order.
    std::vector<int> views() const {
        std::vector<int> out;
        for (const Return& r : returns) out.push_back(r.view);
        return out;
    }

    std::string symbol;  // the clip of the next entry
    std::vector<Return> returns;

private:
    std::vector<int> codes_;
};

// `room` was rebuilt once, from view `view`, finding `kamer` its own code,
// which is also the one saved.
inline testing::AssertionResult returnedOnceFrom(Driver& game, const StandIn& room, int view) {
    const int code = game::resumeRoomOf(view);
    if (room.returns.size() != 1)
        return testing::AssertionFailure() << room.returns.size() << " returns to room " << code;
    if (room.returns[0].view != view || room.returns[0].kamerFound != code)
        return testing::AssertionFailure() << "returned from " << room.returns[0].view
                                           << " with kamer " << room.returns[0].kamerFound;
    if (game.stored("kamer") != plat::Value(game::Int{code}))
        return testing::AssertionFailure() << "kamer " << code << " not saved";
    return testing::AssertionSuccess();
}

}  // namespace testgame
