#pragma once
// A level-select fixture scene: a page container of level buttons (Id = index + 1, each
// with its own image) under a page controller set up for one category.

#include <string>

#include "game/menu/MenuFixture.h"
#include "game/menu/SweepContoroller.h"
#include "game/menu/levelBtns.h"
#include "game/menu/start.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace kalameh::test {

class LevelPageFixture : public MenuFixture {
 protected:
  static constexpr float kPageWidth = 1080;
  static constexpr float kStartX = 40;

  // Builds and loads "level" with `buttons` level buttons and `pages` pages for the
  // category chosen in the menu, then runs the first frame.
  SweepContoroller& Page(std::int32_t category, int buttons, int pages) {
    start::dastabandy = category;
    Scene("level", [buttons, pages](platform::Engine& e) {
      auto& canvas = e.CreateUIObject("Canvas");
      auto& container = e.CreateUIObject("Pages", &canvas);
      container.transform().setLocalPosition({kStartX, 0, 0});
      auto& controller = canvas.AddComponent<SweepContoroller>();
      controller.levelpagesRect = container.rectTransform();
      controller.maxpage = pages;
      controller.pagestep = {-kPageWidth, 0, 0};
      controller.tweenTime = 0.3f;
      controller.imgluck = platform::Picture::File("lock.png");
      for (int i = 0; i < buttons; ++i) {
        auto& b = e.CreateUIObject("Level " + std::to_string(i + 1), &container);
        b.AddComponent<platform::Image>().setPicture(platform::Picture::File("open.png"));
        b.AddComponent<platform::Button>();
        b.AddComponent<levelBtns>().Id = i + 1;
        controller.allBtnLevel.push_back(&b);
      }
    });
    Load("level");
    Frames();
    return *engine.FindObjectOfType<SweepContoroller>();
  }
  platform::GameObject& Button(int index) {
    return *engine.FindPath("Canvas/Pages/Level " + std::to_string(index + 1));
  }
  bool Locked(int index) {
    auto& b = Button(index);
    const bool lockPicture = b.GetComponent<platform::Image>()->picture().name() == "lock.png";
    const bool disabled = !b.GetComponent<platform::Button>()->enabled();
    EXPECT_EQ(lockPicture, disabled) << "index " << index;
    return lockPicture && disabled;
  }
  platform::RectTransform& Container() { return *engine.FindPath("Canvas/Pages")->rectTransform(); }
};

}  // namespace kalameh::test
