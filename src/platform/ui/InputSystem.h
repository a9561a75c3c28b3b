#pragma once
// InputSystem: presses at canvas points, and which element takes them.
//
// Reach it with engine.system<InputSystem>(). Presses queued with QueuePress are
// dispatched in step 1 of the next frame (FrameStage::Input), one after another in the
// order queued, each hit-tested against the tree as the previous one left it.
//
// A press goes to the top-most element under the point that takes presses, in draw order
// (DrawOrder: the last drawn is on top): a Button, or an enabled Image marked to block
// presses. Hidden objects, elements whose nearest canvas has no pointer-event receiver,
// and objects without a RectTransform take nothing. The taker's rectangle is its
// RectTransform's size through its world scale and rotation. A button that takes the
// press acts on it only when it may (Button::actsOnPress); a blocking image never acts.
//
// A button whose hit area is larger than its rectangle (Button::minHitSize) also takes
// presses in that margin, so a small control is as easy to hit as a fingertip is wide,
// but it never takes one from a neighbour that was hit squarely: a press on a drawn
// rectangle goes as above. A press on no button's rectangle goes to a button whose
// margin holds it, if one is drawn above what lies there (so not through a backdrop)
// and may act; when margins overlap, to the one whose rectangle lies nearest the point.

#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/Vec.h"

namespace platform {

class InputSystem final : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Queues a press at a point in canvas units (origin at the centre, y up).
  void QueuePress(Vec2 canvasPoint);
  // Queues a press at the centre of the object's rectangle — where a finger aiming at it
  // lands, whether or not it is shown or covered (its world position: the pivot is at
  // the centre).
  void QueuePressAtCentreOf(const GameObject& object);
  std::size_t queuedPresses() const { return queued_.size(); }

  // The object that would take a press at the point now, or nullptr. Changes nothing.
  GameObject* HitTest(Vec2 canvasPoint) const;
  // Dispatches one press now, as step 1 does; returns the object that took it, or nullptr.
  GameObject* DispatchPress(Vec2 canvasPoint);

 private:
  void dispatchQueued();

  Engine& engine_;
  int hookId_ = 0;
  std::vector<Vec2> queued_;
};

}  // namespace platform
