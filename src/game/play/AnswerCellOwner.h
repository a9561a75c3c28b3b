#pragma once
// AnswerCellOwner: what an answer cell and the answer overlay need of the play
// controller that owns them, so neither knows which controller that is. Both play
// controllers implement it; a cell or an overlay finds its owner in the scene with Find.
//
// Main thread only, like the components that implement it.

namespace platform {
class Engine;
}  // namespace platform

namespace kalameh {

class AnswerCellOwner {
 public:
  virtual ~AnswerCellOwner() = default;

  // A cell was tapped: the owner empties the cell with this global letter index (or
  // refuses, as its rules say).
  virtual void cleanchar(int GetId) = 0;
  // The answer overlay has gone out: the owner goes on with play.
  virtual void GoOnAfterOverlay() = 0;
  // When a scene holds more than one owner the highest claim takes the cells and the
  // overlay; among equal claims, the first in the scene's order.
  virtual int OwnerClaim() const = 0;

  // The owner on a shown object of the scene, or none.
  static AnswerCellOwner* Find(const platform::Engine& engine);
};

}  // namespace kalameh
