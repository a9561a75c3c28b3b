/*
 * Builds the paged level chooser for one category. Build looks up the category's sizes and title,
 * creates a single SweepContoroller and sets its page count, step and easing. It then passes that
 * object to Pages, which gives it the sliding container and the level buttons, and to Controls,
 * which binds the page-turning buttons to it. That controller is the state the helpers share.
 */
#include "scenes/LevelScene.h"

#include "menu/LevelPageAnimation.h"
#include "menu/SweepContoroller.h"
#include "menu/levelBtns.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"
#include "play/ToPersianNumber.h"
#include "scenes/Palette.h"
#include "scenes/SceneCommon.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneLink.h"

namespace kalameh {

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr int kColumns = 3;
constexpr int kRows = 7;
constexpr float kPageWidth = 1080;
const Vec2 kButtonSize{260, 190};

// A page's button k (0..20), right to left, top row first, as Persian is read.
Vec2 SlotOf(int k) {
  // Slot 4 gives row 1, column 1, so {0, 465}; slot 20, the last of a page, gives {-300, -660}.
  int row = k / kColumns, column = k % kColumns;
  return {300.0f - 300.0f * column, 690.0f - 225.0f * row};
}

// index runs from 0 across the whole category, so its remainder picks the slot within a page,
// while Id and the shown number count from 1.
GameObject& LevelButton(SceneKit& kit, GameObject& page, int index) {
  platform::Button& button =
      kit.Button("Level " + std::to_string(index + 1), page, SlotOf(index % SweepContoroller::kButtonsPerPage),
                 kButtonSize, Palette::kPrimary, "");
  kit.Label("Number", button.gameObject(), {0, -50}, {240, 80}, ToPersianNumber(index + 1), Palette::kBody);
  button.gameObject().AddComponent<levelBtns>().Id = index + 1;
  SceneCommon::Bouncy(button);
  return button.gameObject();
}

void Pages(SceneKit& kit, GameObject& canvas, const LevelScene::Category& c, SweepContoroller& sweep) {
  GameObject& pages = kit.Group("Pages", canvas, {0, -60}, {kPageWidth, 1600});
  sweep.levelpagesRect = pages.rectTransform();
  for (int p = 0; p < c.pages; ++p) {
    // Later pages lie to the left: turning a page slides the container to the right.
    GameObject& page = kit.Group("Page " + std::to_string(p + 1), pages, {-kPageWidth * p, 0}, {kPageWidth, 1600});
    page.AddComponent<LevelPageAnimation>();
    // The smaller bound cuts the last page short: with 21 buttons a page and 174 in all, page
    // index 8 runs from 168 to 173 and holds six.
    for (int i = p * SweepContoroller::kButtonsPerPage;
         i < std::min(c.buttons, (p + 1) * SweepContoroller::kButtonsPerPage); ++i)
      sweep.allBtnLevel.push_back(&LevelButton(kit, page, i));
  }
}

void Controls(SceneKit& kit, GameObject& canvas, SweepContoroller& sweep) {
  // Next stands on the left, the side where the later pages lie.
  platform::Button& next = kit.EmojiButton("Next", canvas, {-380, -850}, 140, Palette::kAccent, "◀️");
  SceneKit::Bind(next, sweep, "Next");
  platform::Button& previous = kit.EmojiButton("Previous", canvas, {380, -850}, 140, Palette::kAccent, "▶️");
  SceneKit::Bind(previous, sweep, "Previous");
  platform::Button& back = kit.EmojiButton("Back", canvas, {430, 850}, 130, Palette::kPanel, "🏠");
  auto& link = back.gameObject().AddComponent<SceneLink>();
  link.scene = "start";
  SceneKit::Bind(back, link, "Load");
  for (platform::Button* b : {&next, &previous, &back}) SceneCommon::Bouncy(*b);
}

}  // namespace

// Any category other than 2 or 3 gets the first one's values. The page count must cover the
// buttons, since Pages stops at it: 513 at 21 a page needs 25, the last holding 9.
LevelScene::Category LevelScene::ForCategory(int category) {
  switch (category) {
    case 2: return {2, 174, 9, "تصاویر ترکیبی"};
    case 3: return {3, 160, 8, "ضرب‌المثل‌ها"};
    default: return {1, 513, 25, "تصویر به کلمه"};
  }
}

void LevelScene::Build(platform::Engine& engine, int category) {
  const Category c = ForCategory(category);
  SceneKit kit(engine);
  GameObject& canvas = kit.Canvas("Canvas");
  SceneCommon::Background(kit, canvas);
  GameObject& controller = kit.Group("Levels", canvas, {0, 0});
  auto& sweep = controller.AddComponent<SweepContoroller>();
  sweep.imgluck = platform::Picture::Emoji("🔒");
  sweep.maxpage = c.pages;
  sweep.pagestep = {kPageWidth, 0, 0};
  sweep.tweenTime = 0.45f;
  sweep.tweenType = platform::Ease::OutQuad;
  Pages(kit, canvas, c, sweep);
  kit.Caption("Title", canvas, {0, 850}, {560, 110}, c.title, Palette::kHeading);
  SceneCommon::CoinCounter(kit, canvas, {-380, 850});
  Controls(kit, canvas, sweep);
  SceneCommon::Music(kit);
}

}  // namespace kalameh
