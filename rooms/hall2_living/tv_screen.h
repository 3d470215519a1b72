// The TV of the living room as its saved state draws it: the rest frame of
// the channel it is on, the typed digits and the end code. The living room
// and the TV's close-up view both carry a child `tv` with the same children;
// these draw the one of the current scene clip. The ball drop the end code
// names is the room's and the view's alike.
#pragma once

#include <array>

namespace game {

class Main;

// The cupboard column that holds the ball.
inline constexpr int kBallColumn = 3;
// The picture's tiles that fall out with the ball.
inline constexpr std::array<int, 4> kBallDropTiles = {15, 16, 21, 22};

// The cupboard's rows stand where the end code drops the ball: front and
// middle open at the ball's column, the back row as the code says, the
// alternative one or the ordinary.
bool cupboardAtDrop(const Main& m, bool alternative);

// zettv: the end code (once the picture is solved), the rest frame and the
// typed digits.
void zettv(Main& m);
// The end code's four digits at the code `alterntvcode` names; whether they
// show is left as it is.
void zetenddigits(Main& m);
// zettvdigits: the typed digits, filled from the right; none while the TV is off.
void zettvdigits(Main& m);

}  // namespace game
