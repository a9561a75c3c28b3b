/*
 * Scans the scene's owners once, keeping the best claim so far; the strict comparison lets an
 * earlier owner win a tie.
 */
#include "game/play/AnswerCellOwner.h"

#include "platform/object/Engine.h"

namespace kalameh {

AnswerCellOwner* AnswerCellOwner::Find(const platform::Engine& engine) {
  AnswerCellOwner* best = nullptr;
  for (AnswerCellOwner* owner : engine.FindObjectsOfType<AnswerCellOwner>())
    if (!best || owner->OwnerClaim() > best->OwnerClaim()) best = owner;
  return best;
}

}  // namespace kalameh
