// The game on the headless backend for the test folders: the game's art
// library, the screens it runs on, and a Driver with the moves and looks the
// tests share: frames, presses through the runtime's hit-testing, the sounds
// played and what the device holds. Game is the game object as start-up
// leaves it, without the title, for a folder to register its scenes on.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "rooms/scenes.h"
#include "shell/main.h"
#include "shell/room_codes.h"

namespace testgame {

struct Screen {
    int width = 1280, height = 592;
};

// A phone's landscape proportion, 4:3 and 21:9.
inline constexpr Screen kScreens[] = {{1280, 592}, {1024, 768}, {2520, 1080}};

inline std::string describe(Screen s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

inline plat::headless::Options options(Screen screen, const std::filesystem::path& storeDir = {}) {
    plat::headless::Options o;
    o.width = screen.width;
    o.height = screen.height;
    o.storeDir = storeDir;
    return o;
}

// The game's own art, read once.
inline const plat::Library& gameLibrary() {
    static const plat::Library library = plat::Library::loadDirectory(MH_ASSET_DIR);
    return library;
}

// The centre of an object's bounds on the screen.
inline plat::Point centre(const plat::DisplayObject& obj) {
    const plat::Shape b = obj.localBounds();
    return obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
}

// Shown: it and everything above it visible, on the stage.
inline bool shown(const plat::DisplayObject& obj) {
    for (const plat::DisplayObject* o = &obj; o; o = o->parent())
        if (!o->visible()) return false;
    return obj.onStage();
}

// The release of a tap at the centre of `spot`, as after its arming press
// with no move between: what the release sets (the camera's target) shows.
inline void releaseTap(game::Main& m, plat::DisplayObject& spot) {
    const plat::Point at = centre(spot);
    m.ba1state = true;
    m.muisx1 = game::toInt(at.x);
    m.muisy1 = game::toInt(at.y);
    spot.dispatch({plat::PointerEventType::Release, &spot, &spot, at});
    m.ba1state = false;
}

// What a press at an object's centre must reach: the object itself, or it or
// its art (a tile's backing takes the press for the tile).
enum class Reach { Itself, ItOrItsArt };

// A test's moves and looks over a game object and the backend it runs on.
class Driver {
public:
    virtual ~Driver() = default;

    virtual game::Main& game() = 0;
    virtual plat::headless::Backend& backend() = 0;
    plat::Runtime& rt() { return backend().runtime(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt().frame();
    }
    // Frames until `done` holds; fails the test after `max`.
    void until(const std::function<bool()>& done, int max = 200) {
        for (int i = 0; i < max && !done(); ++i) rt().frame();
        ASSERT_TRUE(done()) << "not reached in " << max << " frames";
    }

    // A path below the scene clip; "" is the scene clip itself.
    plat::DisplayObject& at(const std::string& path) {
        return path.empty() ? *game().sceneScherm : game().sceneScherm->need(path);
    }
    plat::Clip& clip(const std::string& path) {
        return path.empty() ? *game().sceneScherm : game().sceneScherm->needClip(path);
    }
    bool visible(const std::string& path) { return at(path).visible(); }

    // A press at the centre of an object and a release `dx` pixels to the
    // right of it.
    virtual void tap(const plat::DisplayObject& obj, double dx = 0) {
        const plat::Point p = centre(obj);
        rt().pointerDown(p);
        rt().pointerUp({p.x + dx, p.y});
    }
    void tap(const std::string& path, double dx = 0) { tap(at(path), dx); }
    void tapHint() { tap(*game().spr_buttonhint); }
    // The config screen opened by its overlay button and faded in.
    void openConfig() {
        tap(*game().spr_buttonconfig);
        until([this] { return !game().fadeisthereconfig; }, 20);
    }

    bool onScreen(plat::Point p) {
        return p.x > 0 && p.x < game().stageWidth && p.y > 0 && p.y < game().stageHeight;
    }
    // A press at the object's centre lies on the screen and reaches it.
    testing::AssertionResult pressable(const plat::DisplayObject& obj,
                                       Reach reach = Reach::Itself) {
        const plat::Point p = centre(obj);
        if (!onScreen(p))
            return testing::AssertionFailure() << "off the screen at " << p.x << ", " << p.y;
        const plat::DisplayObject* hit = rt().hitTest(p);
        if (hit == &obj || (reach == Reach::ItOrItsArt && obj.contains(hit)))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "a press at its centre reaches " << (hit ? hit->name() : "nothing");
    }
    testing::AssertionResult pressable(const std::string& path, Reach reach = Reach::Itself) {
        return pressable(at(path), reach);
    }
    void expectPressable(const std::vector<std::string>& paths, Reach reach = Reach::Itself) {
        for (const std::string& path : paths) EXPECT_TRUE(pressable(path, reach)) << path;
    }
    // A hint shown: its whole bounds on the screen, and a press at its centre
    // passes it by.
    testing::AssertionResult showsLettingPressesBy(const plat::DisplayObject& hint) {
        const plat::Shape b = hint.localBounds();
        for (plat::Point corner : {plat::Point{b.x, b.y}, plat::Point{b.x + b.w, b.y + b.h}}) {
            const plat::Point p = hint.localToGlobal(corner);
            if (!onScreen(p))
                return testing::AssertionFailure()
                       << "a corner off the screen at " << p.x << ", " << p.y;
        }
        if (hint.contains(rt().hitTest(centre(hint))))
            return testing::AssertionFailure() << "it takes a press at its centre";
        return testing::AssertionSuccess();
    }

    // The library symbols played since the audio log was cleared, and how
    // often one of them was.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (const auto& e : backend().audioLog())
            if (e.kind == plat::headless::AudioEvent::Kind::Play) out.push_back(e.symbol);
        return out;
    }
    int plays(const std::string& symbol) {
        int n = 0;
        for (const std::string& s : plays()) n += s == symbol;
        return n;
    }
    // The volumes set on song channels, in order.
    std::vector<double> volumes() {
        std::vector<double> out;
        for (const auto& e : backend().audioLog())
            if (e.kind == plat::headless::AudioEvent::Kind::Volume) out.push_back(e.volume);
        return out;
    }
    void clearAudio() { backend().clearAudioLog(); }

    // A value of the record as the device holds it; none when never saved.
    std::optional<plat::Value> stored(const std::string& key) {
        return rt().stores().open("tqstaat25")->get(key);
    }
};

// The game object on a headless backend with what start-up sets that the
// scenes rely on (the stage's size, the swipe distance, the sounds, the song
// channel), placed on the stage; no title, no scene.
class Game : public Driver {
public:
    explicit Game(Screen screen = {}, const plat::Library& library = gameLibrary(),
                  const std::filesystem::path& storeDir = {})
        : backend_(library, options(screen, storeDir)),
          m(std::make_unique<game::Main>(backend_.runtime())) {
        m->stageWidth = screen.width;
        m->stageHeight = screen.height;
        m->swipeafstand = static_cast<int>(std::ceil(screen.width * 5 / 100.0));
        m->createSounds();
        m->myChannel = rt().audio().idleChannel();
        rt().stage().addChild(m->display);
    }

    game::Main& game() override { return *m; }
    plat::headless::Backend& backend() override { return backend_; }

    // The scene's fade-in of ten frames run to its end.
    void fadeIn() {
        frames(10);
        ASSERT_FALSE(m->fadeisthere);
    }

private:
    // Declared first: the runtime outlives the game object and its handlers.
    plat::headless::Backend backend_;

public:
    std::unique_ptr<game::Main> m;
};

// The room codes a scene unit serves in the game as launched, in the order
// of the room codes.
inline const std::vector<int>& registeredCodes() {
    static const std::vector<int> codes = [] {
        Game probe;
        game::registerScenes(*probe.m);
        std::vector<int> out;
        for (const game::RoomCode& room : game::roomCodes())
            if (probe.m->sceneFor(room.code)) out.push_back(room.code);
        return out;
    }();
    return codes;
}

}  // namespace testgame
