// Registers every scene unit of the house with the game object.
#pragma once

namespace game {

class Main;
void registerScenes(Main& m);

}  // namespace game
