// The living room's basket: its number lock (701), three wheels of digits
// turned one step a press, and the open basket (702). The code 8-6-9 opens
// the lock; ten frames later the view turns by itself into the open basket,
// which the basket opens directly from then on. Both lead back to the
// living room at the basket.
#pragma once

#include "shell/scene_units.h"

namespace game {

inline constexpr int kMandSlot = 701;
inline constexpr int kMand = 702;

// initLivingMandSlot and initLivingMand.
class Basket : public ViewUnit {
public:
    explicit Basket(Main& m);

    HintTable hints(int code) override;
    // The switch to the open basket no longer pending.
    void resetWorking() override;

private:
    void setUp();
    void step();
    // onSlotDigit1ClickEvent .. onSlotDigit3ClickEvent: wheel `n` one digit on.
    void turn(int n);
    // mandslottest, after every wheel press.
    void codeTest();
    void registerLock();
    void unregisterLock();
};

}  // namespace game
