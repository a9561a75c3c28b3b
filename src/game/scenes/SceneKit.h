#pragma once
// SceneKit: the few shapes every scene builder makes — a canvas, boxes, emoji pictures,
// Persian captions, buttons bound to component operations, modal backdrops — so each
// builder reads as a list of what the scene holds, in layout units (1080 x 1920 canvas,
// origin at the centre, y up).
//
// On a screen taller than 9:16 the canvas grows in height: what a builder anchors to the
// top or the bottom keeps its distance from that edge of the screen (inside the safe
// area), screenfuls (backgrounds, layers, panels) grow with it, parked elements wait
// beyond its edges, and everything else keeps the layout's place about the centre.
//
// Everything is created under the builder's running BuildScope, so the scene's
// components wake only after the whole scene stands.

#include <string>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Vec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"

namespace kalameh {

class SceneKit {
 public:
  static constexpr platform::Vec2 kScreen{1080, 1920};
  // The tag of a panel's close control: what the player taps to close it, and what the
  // back key presses while that panel is the one on top.
  static constexpr const char* kCloseTag = "panelClose";
  // The least side of a control's hit area: a fingertip, 44 px on a phone 360 px wide,
  // where the canvas's 1080 units span 360 px. Smaller drawn controls take the presses
  // around them out to this size (neighbours still keep their own, see InputSystem).
  static constexpr float kFingertip = 132;

  explicit SceneKit(platform::Engine& engine) : engine_(engine) {}

  platform::Engine& engine() const { return engine_; }

  // A root canvas that takes presses, drawn at the given order.
  platform::GameObject& Canvas(const std::string& name, int order = 0);
  // A plain interface object (a group or an anchor) with a size.
  platform::GameObject& Group(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                              platform::Vec2 size = {0, 0});
  // A filled (rounded) rectangle.
  platform::GameObject& Box(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                            platform::Vec2 size, platform::Color color);
  // An emoji drawn at the given size.
  platform::GameObject& Emoji(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                              float size, const std::string& emoji);
  // A right-to-left label (Persian) filling its rectangle.
  platform::RtlText& Caption(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                             platform::Vec2 size, const std::string& text, int fontSize,
                             platform::Color color = {0.98f, 0.98f, 0.98f, 1});
  // A plain label (numbers, single letters).
  platform::Text& Label(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                        platform::Vec2 size, const std::string& text, int fontSize,
                        platform::Color color = {0.98f, 0.98f, 0.98f, 1});
  // A coloured button with a Persian caption (or none: "").
  platform::Button& Button(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                           platform::Vec2 size, platform::Color color, const std::string& caption,
                           int fontSize = 48);
  // A coloured button with an emoji at its right and a Persian caption beside it.
  platform::Button& IconButton(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                               platform::Vec2 size, platform::Color color, const std::string& icon,
                               const std::string& caption, int fontSize = 48);
  // A button showing an emoji on a coloured round box.
  platform::Button& EmojiButton(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                                float size, platform::Color color, const std::string& emoji);
  // A full-screen image that swallows every press to what lies beneath it.
  platform::GameObject& Backdrop(platform::GameObject& parent, platform::Color color);
  // A group as large as the screen, growing with it (a layer, a panel).
  platform::GameObject& Screenful(const std::string& name, platform::GameObject& parent, platform::Vec2 pos = {0, 0});

  // Anchors the element to the visible top (or bottom) of its parent; returns it.
  static platform::GameObject& AtTop(platform::GameObject& element);
  static platform::GameObject& AtBottom(platform::GameObject& element);
  template <class C>
  static C& AtTop(C& component) {
    AtTop(component.gameObject());
    return component;
  }
  template <class C>
  static C& AtBottom(C& component) {
    AtBottom(component.gameObject());
    return component;
  }
  // The element grows with its parent's height (a background); returns it.
  static platform::GameObject& Fills(platform::GameObject& element);
  // The element waits above the top (or below the bottom) of its parent, as far beyond
  // that edge on any screen as it was placed; returns it.
  static platform::GameObject& ParkedAbove(platform::GameObject& element);
  static platform::GameObject& ParkedBelow(platform::GameObject& element);

  // Makes the object a button whose hit area is at least `hit` (a fingertip square by
  // default), whatever size it is drawn.
  static platform::Button& Pressable(platform::GameObject& object, platform::Vec2 hit = {kFingertip, kFingertip});

  static void Bind(platform::Button& button, platform::Component& target, const std::string& operation);
  // Tags the button as its panel's close control (kCloseTag); returns it.
  static platform::Button& ClosesPanel(platform::Button& button);
  static void Bind(platform::Button& button, platform::Component& target, const std::string& operation, int argument);

 private:
  platform::GameObject& Place(const std::string& name, platform::GameObject* parent, platform::Vec2 pos,
                              platform::Vec2 size);
  platform::Engine& engine_;
};

}  // namespace kalameh
