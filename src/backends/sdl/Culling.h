#pragma once
// Culling: whether anything of an object's subtree can reach a target's pixels. The
// renderer skips the subtrees it refuses, and the frame fingerprint skips the same ones,
// so what is digested is what is drawn: an off-screen page costs neither a draw nor a
// digest.

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::sdl {

class Viewport;

class Culling {
 public:
  // How far, in canvas units, a subtree may lie outside the target and still be drawn
  // (text may overflow its box).
  static constexpr float kMargin = 64;
  // False when the subtree's combined bounds (Transform::subtreeBounds), widened by
  // kMargin, lie wholly outside the target, or are empty.
  static bool MayShow(const GameObject& object, const Viewport& viewport);
};

}  // namespace platform::sdl
