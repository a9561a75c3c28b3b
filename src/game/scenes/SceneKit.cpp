/*
 * Makes the UI elements that the scene builders put together. The element makers go through Place,
 * which creates the object and sets its size and position, and then add the one component that
 * gives the element its look; the button makers start from a Box and finish in Pressable. The
 * anchor and stretch helpers adjust an element already placed and hand it back, so they can wrap
 * the call that makes it. Bind then ties a button to a component's operation by name.
 */
#include "game/scenes/SceneKit.h"

#include <algorithm>

#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"

namespace kalameh {

using platform::GameObject;
using platform::Vec2;

// A null parent makes a root object, as Canvas does; the other makers pass their parent on. The
// position is relative to the anchor, which the helpers further down can change afterwards without
// touching the numbers set here.
GameObject& SceneKit::Place(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject& object = engine_.CreateUIObject(name, parent);
  platform::RectTransform& rect = *object.rectTransform();
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(pos);
  return object;
}

// A canvas takes presses by default. A layer that should let them through has to turn the receiver
// off afterwards, as the store note does.
GameObject& SceneKit::Canvas(const std::string& name, int order) {
  GameObject& root = Place(name, nullptr, {0, 0}, kScreen);
  auto& canvas = root.AddComponent<platform::Canvas>();
  canvas.setSortingOrder(order);
  canvas.setPointerReceiver(true);
  return root;
}

GameObject& SceneKit::Group(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size) {
  return Place(name, &parent, pos, size);
}

GameObject& SceneKit::Box(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size, platform::Color color) {
  GameObject& box = Place(name, &parent, pos, size);
  box.AddComponent<platform::Image>().setColor(color);
  return box;
}

GameObject& SceneKit::Emoji(const std::string& name, GameObject& parent, Vec2 pos, float size,
                            const std::string& emoji) {
  GameObject& picture = Place(name, &parent, pos, {size, size});
  picture.AddComponent<platform::Image>().setPicture(platform::Picture::Emoji(emoji));
  return picture;
}

platform::RtlText& SceneKit::Caption(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size,
                                     const std::string& text, int fontSize, platform::Color color) {
  auto& label = Place(name, &parent, pos, size).AddComponent<platform::RtlText>();
  label.setText(text);
  label.setFontSize(fontSize);
  label.setColor(color);
  return label;
}

platform::Text& SceneKit::Label(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size,
                                const std::string& text, int fontSize, platform::Color color) {
  auto& label = Place(name, &parent, pos, size).AddComponent<platform::Text>();
  label.setText(text);
  label.setFontSize(fontSize);
  label.setColor(color);
  return label;
}

platform::Button& SceneKit::Button(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size,
                                   platform::Color color, const std::string& caption, int fontSize) {
  GameObject& box = Box(name, parent, pos, size, color);
  // An empty caption adds no text child at all, so code that looks for one must allow for a plain
  // box.
  if (!caption.empty()) Caption("Text", box, {0, 0}, size, caption, fontSize);
  return Pressable(box);
}

platform::Button& SceneKit::IconButton(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size,
                                       platform::Color color, const std::string& icon, const std::string& caption,
                                       int fontSize) {
  GameObject& box = Box(name, parent, pos, size, color);
  // The icon takes 60% of the height but no more than 90, a limit reached at a height of 150. For
  // a 500 x 120 button the icon is 72 and the inset 112: the icon is centred at x 194 and spans
  // 158 to 230, 20 from the right edge, while the caption is 368 wide, centred at -56, and spans
  // -240 to 128. The gap between them is 30 at any size. The width must exceed the inset plus 20,
  // or no room is left for the caption.
  const float iconSize = std::min(size.y * 0.6f, 90.0f);
  const float inset = iconSize + 40;
  Emoji("Icon", box, {size.x / 2 - 20 - iconSize / 2, 0}, iconSize, icon);
  Caption("Text", box, {-inset / 2, 0}, {size.x - inset - 20, size.y}, caption, fontSize);
  return Pressable(box);
}

platform::Button& SceneKit::EmojiButton(const std::string& name, GameObject& parent, Vec2 pos, float size,
                                        platform::Color color, const std::string& emoji) {
  GameObject& box = Box(name, parent, pos, {size, size}, color);
  Emoji("Icon", box, {0, 0}, size * 0.62f, emoji);
  return Pressable(box);
}

GameObject& SceneKit::Backdrop(GameObject& parent, platform::Color color) {
  GameObject& backdrop = Fills(Box("Backdrop", parent, {0, 0}, kScreen, color));
  // The image stops presses itself, with no button on it, so a press on the backdrop triggers
  // nothing and goes no further.
  backdrop.GetComponent<platform::Image>()->setBlocksPresses(true);
  return backdrop;
}

// The button joins the object that already carries the box image, so the image and the press area
// share one rectangle; the hit size sets a minimum for small ones.
platform::Button& SceneKit::Pressable(GameObject& object, Vec2 hit) {
  auto& button = object.AddComponent<platform::Button>();
  button.setMinHitSize(hit);
  return button;
}

GameObject& SceneKit::Screenful(const std::string& name, GameObject& parent, Vec2 pos) {
  return Fills(Place(name, &parent, pos, kScreen));
}

namespace {

// The four helpers below set this same property, so when two are applied to one element the last
// one wins.
GameObject& Anchored(GameObject& element, platform::VerticalAnchor anchor) {
  element.rectTransform()->setVerticalAnchor(anchor);
  return element;
}

}  // namespace

GameObject& SceneKit::AtTop(GameObject& element) { return Anchored(element, platform::VerticalAnchor::Top); }
GameObject& SceneKit::AtBottom(GameObject& element) { return Anchored(element, platform::VerticalAnchor::Bottom); }
GameObject& SceneKit::ParkedAbove(GameObject& element) { return Anchored(element, platform::VerticalAnchor::AboveTop); }
GameObject& SceneKit::ParkedBelow(GameObject& element) {
  return Anchored(element, platform::VerticalAnchor::BelowBottom);
}

// Only the height follows the screen; the width stays as it was given.
GameObject& SceneKit::Fills(GameObject& element) {
  element.rectTransform()->setStretchesHeight(true);
  return element;
}

// Calls on one button add up: the play scenes bind the settings button to both settingClick and
// tabligh. The name is plain text, so the compiler does not catch a misspelt operation.
void SceneKit::Bind(platform::Button& button, platform::Component& target, const std::string& operation) {
  button.onClick.AddBinding(target, operation);
}

void SceneKit::Bind(platform::Button& button, platform::Component& target, const std::string& operation,
                    int argument) {
  button.onClick.AddBinding(target, operation, argument);
}

// This only tags the button's object; it binds no operation.
platform::Button& SceneKit::ClosesPanel(platform::Button& button) {
  button.gameObject().setTag(kCloseTag);
  return button;
}

}  // namespace kalameh
