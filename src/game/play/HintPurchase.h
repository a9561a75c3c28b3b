#pragma once
// HintPurchase: buying help with coins on either play screen — a hint that reveals one
// cell, or any other help at its own price. The price and how soon the sibling-game
// promotion follows a refusal are the controller's (its price policy); the paying and
// the refusing are the same on both screens. Main thread only.

#include <cstdint>

#include "platform/ui/AudioClip.h"
#include "game/play/AnswerBoard.h"
#include "game/play/PlayScreen.h"

namespace platform {
class Random;
}  // namespace platform

namespace kalameh {

class HintPurchase {
 public:
  struct Price {
    std::int32_t coins = 0;
    double promotionDelay = 0;  // seconds from a refusal to the promotion
  };

  // Whether `balance` (the frame's copy of the coins) pays `price`; when it does not,
  // the screen refuses for coins and nothing else changes.
  static bool Affords(const PlayScreen& screen, std::int32_t balance, Price price);
  // A hint: refused below the price; with every cell already revealed nothing is
  // charged; else `sound` plays, the price comes off the balance itself (not off the
  // frame's copy, so coins credited earlier in the frame are kept) and one unrevealed
  // cell, chosen uniformly, is revealed. True when a cell was revealed.
  static bool Buy(const PlayScreen& screen, AnswerBoard board, std::int32_t balance, Price price,
                  const platform::AudioClip& sound, platform::Random& random);
};

}  // namespace kalameh
