// Leaving a room by a fade-out, and the locked exit doors.
//
// A press on an open door stops the room's checker and adds an exit overlay
// at alpha 0 that takes every press from then on; the exit checker raises
// its alpha each frame and, past the fade's end, takes the room down, sets
// `kamer` to the destination, saves and calls the destination's builder.
// A locked door only rattles; its unlock plays a sound, draws the door open
// and, in most rooms, pans to it and saves.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "shell/main.h"
#include "shell/mechanics/fade.h"
#include "shell/types.h"

namespace game {

class RoomScene;

struct FadeOut {
    uint32_t colour = kFadeBlack;
    double step = 0.1;                        // alpha added a frame
    double end = 0.9;                         // the switch comes on the first frame above it
    bool footstep = true;                     // `snd_voet` in the first frame
    bool fadesSong = true;                    // song volume 1 - alpha, 0 at the switch
    plat::SoundPtr Main::*atPress = nullptr;  // played at the press that starts it
};

// Door to door; a painting secret's reveal (no footstep, the song plays on);
// the front door's light fade into the end scene.
inline const FadeOut kDoorFade{};
inline const FadeOut kRevealFade{kFadeBlack, 0.1, 0.9, false, false, &Main::snd_success};
inline const FadeOut kEndFade{kFadeLight, 0.01, 0.95, false, true, nullptr};

// When the overlay buttons go: at the press (the bedroom), with the room's
// handlers at the switch, or after the save (the stair hall).
enum class GuiEnd { AtPress, AtSwitch, AfterSave };

struct Exit {
    std::string checker{};  // the exit checker's name
    FadeOut fade = kDoorFade;
    std::optional<Int> kamer{};  // the destination's code; none: `kamer` stays
    GuiEnd gui = GuiEnd::AtSwitch;
    std::function<void()> beforeSave{};  // after `kamer` is set
    std::function<void()> enter{};       // the destination's builder
};

// The press that leaves `room` through `exit`.
void startExit(RoomScene& room, const Exit& exit);

struct Lock {
    Bool Main::*done = nullptr;            // the room's goal: the door is open while set
    std::vector<std::string> rattle{};     // played from frame 2 at a press while locked
    std::vector<std::string> closedArt{};  // hidden once open
    std::vector<std::string> openArt{};    // shown once open
    std::optional<double> pan{};           // camera target at the unlock; none: no pan
    bool saves = true;                     // the unlock saves
    // The door leads out as soon as its flag is set, but its opening (the
    // sound, the open art, the pan) shows only this many frames of step()
    // after the unlock, and saves nothing then (the kitchen's 60); none: at once.
    std::optional<int> opensAfter{};
    Int Main::*countdown = nullptr;  // the frames left kept in this field; none: in the door
};

// An exit door of a room: always open, or locked until the room's goal is met.
class Door {
public:
    // `usable`: the press does nothing at all while it fails (the dark bedroom).
    Door(RoomScene& room, Exit exit, std::optional<Lock> lock = std::nullopt,
         std::function<bool()> usable = {});

    bool open() const;
    // The door's press: the fade-out when open, the rattle when locked.
    void press();
    // The room's goal met: the flag set, `snd_handleopen`, the door drawn
    // open, the pan and the save where the lock has them; with `opensAfter`
    // the flag and the save now, the rest counted down by step().
    void unlock();
    // From the room's per-frame work, for a lock that opens later: one frame
    // of the countdown, and the opening on its last.
    void step();
    // A build of the room: the door drawn open when its flag is set, without
    // sound or pan; a countdown left over runs on, and its opening still
    // comes (the room's own reset at the erase and the launch clears it).
    void draw();

private:
    void drawOpen();
    void opening();
    Int& countdown();

    RoomScene& room_;
    Exit exit_;
    std::optional<Lock> lock_;
    std::function<bool()> usable_;
    Int opensIn_ = 0;  // the countdown of a lock without a field of its own
};

}  // namespace game
