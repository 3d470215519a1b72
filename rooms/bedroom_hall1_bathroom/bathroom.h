// The bathroom, room 3. Its goal lies in its close-up views: the mirror (301)
// and its detail (302), the picture frames (303, 304) and the cupboard (305),
// shown in the room as miniatures; the solved cupboard holds the glasses, and
// the first build after both frames are solved opens the stair-hall door.
// Once the third hall has been reached the toilet, the bin and the flush type
// the code that reveals the second painting.
#pragma once

#include <vector>

#include "shell/mechanics/door.h"
#include "shell/mechanics/found_overlay.h"
#include "shell/mechanics/hotspots.h"
#include "shell/mechanics/typed_sequence.h"
#include "shell/scene_units.h"

namespace game {

// initSceneBadkamer from the first hall, initSceneBadkamerReturn from the
// stair hall; initBadkamerFromSpiegel, initBadkamerFromKast and
// initBadkamerFromKaderrechts from its views.
class Bathroom : public RoomUnit {
public:
    explicit Bathroom(Main& m);

    HintTable hints(int code) override;

private:
    // A key of the painting secret: the toilet, the bin or the flush.
    struct SecretKey {
        const char* hotspot;
        plat::SoundPtr Main::*sound;  // plays only while `sounding` rests at its frame 1
        const char* sounding;
        const char* rests;  // stopped at frame 1 before the animation; nullptr: none
        const char* plays;  // played from frame 2
        char digit;
    };
    static const SecretKey kSecretKeys[3];

    // initBadkamer's own steps: the door, the miniatures, the art drawn from
    // the flags, the hotspots.
    void setUp();
    void drawFromFlags(plat::Clip& clip);
    std::vector<Hotspot> hotspots();
    Hotspot pictureFrame(const char* path, int stop, Bool Main::*solved, int view, const char* art);
    Hotspot secretKey(const SecretKey& key);
    void toiletRoll();
    void towelRack();
    void cupboard();
    // The reflection held where the mirror's view shows it, however the room
    // is panned.
    void reflect();
    // The code typed: the fade into the second painting's reveal.
    void reveal();

    ViewStops stops_;
    Door toHall_;
    Door toStairHall_;
    FoundOverlay glasses_;
    TypedSequence spiegelsekwentie_;
};

}  // namespace game
