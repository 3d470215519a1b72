// The one song at a time on myChannel, only while music is on.
#include "shell/main.h"
#include "shell/room_codes.h"

namespace game {

void Main::stopSong() {
    if (myChannel) myChannel->stop();
}

void Main::startSceneSong(const plat::SoundPtr& song) {
    if (!musicon) return;
    stopSong();
    myChannel = song->play(kSongLoops);
}

// After a pause and when music is switched on; nothing before the splash press.
void Main::activateCorrectSong() {
    if (!musicon || backstatus == 0) return;
    stopSong();
    rt.audio().stopAll();
    if (intitelschermvoorsound) return;
    if (intitelscherm)
        myChannel = theSongIntro->play(kSongLoops);
    else if (const RoomCode* room = findRoomCode(kamer))
        myChannel = (this->*room->song)->play(kSongLoops);
}

}  // namespace game
