/*
 * Sells help in a fixed order: the price check, then the check for a cell left to reveal, then
 * sound, payment and reveal, so both refusals return before the balance is touched.
 */
#include "game/play/HintPurchase.h"

#include "game/state/emtiyazmanager.h"

namespace kalameh {

bool HintPurchase::Affords(const PlayScreen& screen, std::int32_t balance, Price price) {
  if (balance >= price.coins) return true;
  screen.refuseForCoins(price.promotionDelay);
  return false;
}

bool HintPurchase::Buy(const PlayScreen& screen, AnswerBoard board, std::int32_t balance, Price price,
                       const platform::AudioClip& sound, platform::Random& random) {
  if (!Affords(screen, balance, price)) return false;
  if (!board.hasHintCandidate()) return false;
  screen.play(sound);
  emtiyazmanager::AddCoins(-price.coins);
  board.revealRandomCell(random);
  return true;
}

}  // namespace kalameh
