// The TV of the living room as its saved state draws it: the rest frame of
// the channel it is on, the typed digits and the end code. The living room
// and the TV's close-up view both carry a child `tv` with the same children;
// these draw the one of the current scene clip.
#pragma once

namespace game {

class Main;

// zettv: the end code (once the picture is solved), the rest frame and the
// typed digits.
void zettv(Main& m);
// zettvdigits: the typed digits, filled from the right; none while the TV is off.
void zettvdigits(Main& m);

}  // namespace game
