#include "game/scenes/LevelScene.h"

#include "game/effects/SetAllButtonTextWhite.h"
#include "game/menu/LevelPageAnimation.h"
#include "game/menu/SweepContoroller.h"
#include "game/menu/levelBtns.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"
#include "game/scenes/PageCaption.h"
#include "game/scenes/Palette.h"
#include "game/scenes/SceneCommon.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SceneLink.h"
#include "game/play/ToPersianNumber.h"

namespace kalameh {

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr int kColumns = 3;
constexpr float kPageWidth = 1080;
constexpr float kTile = 200;
constexpr float kColumnStep = 300;
constexpr float kRowStep = 215;
constexpr float kTopRow = 645;

// A page's button k (0..20), right to left, top row first, as Persian is read.
Vec2 SlotOf(int k) {
  int row = k / kColumns, column = k % kColumns;
  return {kColumnStep - kColumnStep * static_cast<float>(column), kTopRow - kRowStep * static_cast<float>(row)};
}

// An open level is a blue tile; the page controller puts the lock picture in its place
// on the levels still closed. Both are pictures drawn untinted, and the number sits on
// a dark plate, so it reads on either: the plate is opaque, as it lies over the
// lock's black keyhole.
GameObject& LevelButton(SceneKit& kit, GameObject& page, int index) {
  platform::Button& button = kit.Button("Level " + std::to_string(index + 1), page,
                                        SlotOf(index % SweepContoroller::kButtonsPerPage), {kTile, kTile},
                                        platform::Color::White(), "");
  button.gameObject().GetComponent<platform::Image>()->setPicture(platform::Picture::Emoji("🟦"));
  GameObject& plate = kit.Box("Plate", button.gameObject(), {0, -50}, {112, 66}, {0.07f, 0.08f, 0.13f, 1});
  kit.Label("Number", plate, {0, 0}, {108, 62}, ToPersianNumber(index + 1), Palette::kBody);
  button.gameObject().AddComponent<levelBtns>().Id = index + 1;
  SceneCommon::Bouncy(button);
  return button.gameObject();
}

void Pages(SceneKit& kit, GameObject& canvas, const LevelScene::Category& c, SweepContoroller& sweep) {
  GameObject& pages = kit.Group("Pages", canvas, {0, 0}, {kPageWidth, 1600});
  sweep.levelpagesRect = pages.rectTransform();
  for (int p = 0; p < c.pages; ++p) {
    // Later pages lie to the left: turning a page slides the container to the right.
    GameObject& page = kit.Group("Page " + std::to_string(p + 1), pages, {-kPageWidth * static_cast<float>(p), 0}, {kPageWidth, 1600});
    page.AddComponent<LevelPageAnimation>();
    for (int i = p * SweepContoroller::kButtonsPerPage;
         i < std::min(c.buttons, (p + 1) * SweepContoroller::kButtonsPerPage); ++i)
      sweep.allBtnLevel.push_back(&LevelButton(kit, page, i));
  }
}

void Controls(SceneKit& kit, GameObject& canvas, SweepContoroller& sweep) {
  platform::Button& next = SceneKit::AtBottom(kit.EmojiButton("Next", canvas, {-380, -850}, 140, Palette::kAccent, "◀️"));
  SceneKit::Bind(next, sweep, "Next");
  platform::Button& previous =
      SceneKit::AtBottom(kit.EmojiButton("Previous", canvas, {380, -850}, 140, Palette::kAccent, "▶️"));
  SceneKit::Bind(previous, sweep, "Previous");
  platform::Button& back = SceneKit::AtTop(kit.EmojiButton("Back", canvas, {430, 850}, 130, Palette::kPanel, "🏠"));
  auto& link = back.gameObject().AddComponent<SceneLink>();
  link.scene = "start";
  SceneKit::Bind(back, link, "Load");
  for (platform::Button* b : {&next, &previous, &back}) SceneCommon::Bouncy(*b);
  // Between the controls: which page is on view, of how many.
  SceneKit::AtBottom(kit.Caption("Page", canvas, {0, -850}, {500, 100}, "", Palette::kBody))
      .gameObject()
      .AddComponent<PageCaption>()
      .pages = &sweep;
}

}  // namespace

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
  // The level numbers and the coin amount are the page's plain texts: one white look.
  controller.AddComponent<SetAllButtonTextWhite>().fontSize = Palette::kBody;
  sweep.imgluck = platform::Picture::Emoji("🔒");
  sweep.maxpage = c.pages;
  sweep.pagestep = {kPageWidth, 0, 0};
  sweep.tweenTime = 0.45f;
  sweep.tweenType = platform::Ease::OutQuad;
  Pages(kit, canvas, c, sweep);
  SceneKit::AtTop(kit.Caption("Title", canvas, {0, 850}, {560, 110}, c.title, Palette::kHeading));
  SceneKit::AtTop(SceneCommon::CoinCounter(kit, canvas, {-380, 850}));
  Controls(kit, canvas, sweep);
  SceneCommon::Music(kit);
  SceneCommon::StoreNote(kit);
}

}  // namespace kalameh
