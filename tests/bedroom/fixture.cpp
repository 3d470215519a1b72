/*
 * Puts the bedroom into the shared headless game and drives its entry, fade and camera, converting
 * between view offsets and clip positions.
 */
#include "fixture.h"

#include "rooms/bedroom_hall1_bathroom/bedroom.h"
#include "shell/mechanics/scene_clip.h"

namespace bedroomtest {

Game::Game(Screen screen) : testgame::Game(screen) {
    m->registerScene(std::make_unique<game::Bedroom>(*m));
}

void Game::build(game::Main::Entry entry) { m->enterScene(1, entry); }

void Game::enter(game::Main::Entry entry) {
    build(entry);
    fadeIn();
}

void Game::look(double k) {
    m->doelx = target(k);
    // Lets the camera finish gliding before a press is aimed.
    frames(80);
}

double Game::view() const { return (m->sceneScherm->x() - m->stageWidth / 2.0) / m->scalefactor; }

game::Int Game::target(double k) const { return game::viewTargetX(*m, k); }

}  // namespace bedroomtest
