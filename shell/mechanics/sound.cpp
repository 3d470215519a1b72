/*
 * Plays a sound only when the setting and the pointer both allow it.
 */
#include "shell/mechanics/sound.h"

#include "shell/main.h"

namespace game {

void playSound(Main& m, const plat::SoundPtr& sound) {
    if (m.soundon && sound) sound->play();
}

}  // namespace game
