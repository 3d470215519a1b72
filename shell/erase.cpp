// The erase: the config screen's yes turns the game back into a new one.
#include "shell/main.h"

namespace game {

void Main::erase() {
    configScreen.remove();
    if (musicon) stopSong();
    rt.audio().stopAll();
    // The tear-down reads the game being erased, so it runs before the reset.
    if (intitelscherm)
        titleScreen.endTitel();
    else
        currentScene().tearDown(kamer);
    resetWorking();
    deleteStaat();
    loadStaat();
    intitelscherm = true;
    intitelschermvoorsound = true;
    fromGame = true;
    backstatus = 0;
    initTheScene();
}

}  // namespace game
