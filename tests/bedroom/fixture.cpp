#include "fixture.h"

#include <algorithm>
#include <cmath>

#include "rooms/bedroom_hall1_bathroom/bedroom.h"
#include "shell/mechanics/scene_clip.h"

namespace bedroomtest {

Game::Game(Screen screen)
    : library_(plat::Library::loadDirectory(MH_ASSET_DIR)), backend_(library_, options(screen)) {
    m = std::make_unique<game::Main>(backend_.runtime());
    // What start-up sets that the room relies on, without the title.
    m->stageWidth = screen.width;
    m->stageHeight = screen.height;
    m->swipeafstand = static_cast<int>(std::ceil(screen.width * 5 / 100.0));
    plat::Audio& audio = rt().audio();
#define SOUND(field, symbol) m->field = audio.sound(#symbol);
#define SONG(field, symbol) m->field = audio.sound(#symbol);
#include "assets/sounds.def"
#undef SOUND
#undef SONG
    m->myChannel = audio.idleChannel();
    rt().stage().addChild(m->display);
    m->registerScene(std::make_unique<game::Bedroom>(*m));
}

plat::headless::Options Game::options(Screen screen) {
    plat::headless::Options o;
    o.width = screen.width;
    o.height = screen.height;
    return o;
}

void Game::build(game::Main::Entry entry) { m->enterScene(1, entry); }

void Game::enter(game::Main::Entry entry) {
    build(entry);
    frames(10);
    ASSERT_FALSE(m->fadeisthere);
}

void Game::frames(int n) {
    for (int i = 0; i < n; ++i) rt().frame();
}

void Game::look(double k) {
    m->doelx = target(k);
    frames(80);
}

plat::DisplayObject& Game::at(const std::string& path) const {
    return path.empty() ? *m->sceneScherm : m->sceneScherm->need(path);
}

double Game::view() const { return (m->sceneScherm->x() - m->stageWidth / 2.0) / m->scalefactor; }

game::Int Game::target(double k) const { return game::viewTargetX(*m, k); }

void Game::tapAt(plat::DisplayObject& obj, double dx) {
    const plat::Shape b = obj.localBounds();
    const plat::Point p = obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    rt().pointerDown(p);
    rt().pointerUp({p.x + dx, p.y});
}

void Game::tap(const std::string& path, double dx) { tapAt(at(path), dx); }

void Game::tapHintButton() { tapAt(*m->spr_buttonhint, 0); }

std::vector<std::string> Game::sounds() const {
    std::vector<std::string> out;
    for (const auto& e : backend_.audioLog())
        if (e.kind == plat::headless::AudioEvent::Kind::Play) out.push_back(e.symbol);
    return out;
}

int Game::plays(const std::string& symbol) const {
    const std::vector<std::string> played = sounds();
    return static_cast<int>(std::count(played.begin(), played.end(), symbol));
}

std::optional<plat::Value> Game::stored(const std::string& key) {
    return rt().stores().open("tqstaat25")->get(key);
}

}  // namespace bedroomtest
