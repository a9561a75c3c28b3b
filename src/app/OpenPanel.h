#pragma once
// OpenPanel: the panel on top of the scene, found by its close control — a button the
// scene tagged SceneKit::kCloseTag. A panel is open when a finger could tap its close
// control now: the control is shown, its centre lies on the screen (a closed sliding
// panel waits out of view), and a press there would land on it rather than on a
// backdrop or another panel drawn over it. Of those, the one drawn last is on top.

namespace platform {
class Button;
class Engine;
}  // namespace platform

namespace kalameh {

class OpenPanel {
 public:
  // The close control of the topmost open panel, or nullptr when no panel is open.
  static platform::Button* TopmostClose(platform::Engine& engine);
};

}  // namespace kalameh
