#include "game/scenes/PlayPanels.h"

#include "game/ads/VideoAd.h"
#include "game/effects/ButtonAnimation.h"
#include "game/effects/WinPanelAnimation.h"
#include "game/menu/alarmAnim.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/menu/animemtiyazStart.h"
#include "game/menu/animinternet.h"
#include "game/menu/animseting.h"
#include "game/menu/rate.h"
#include "game/menu/settingMenu.h"
#include "game/menu/update.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "game/play/TxtBtn.h"
#include "game/play/adpelorin.h"
#include "game/play/animBaranda.h"
#include "game/scenes/BurstEffect.h"
#include "game/scenes/Palette.h"
#include "game/scenes/SceneCommon.h"

namespace kalameh {

namespace {

using platform::Animator;
using platform::Ease;
using platform::GameObject;
using platform::TweenManager;
using platform::Vec2;

// --- animation clips: what the panels' animation states and parameters move ---

platform::RectTransform* RectAt(Animator& a, const std::string& path) {
  GameObject* target = path.empty() ? &a.gameObject() : a.gameObject().Find(path);
  return target ? target->rectTransform() : nullptr;
}

// How far beyond the screen's edge a parked element waits: a screenful panel below the
// bottom, the answer ribbon above the top.
constexpr float kBelowGap = 480;
constexpr float kAboveGap = 115;

// Where a parked element waits, out of view, from the edges of its parent as they are now.
Vec2 ParkedPlace(const platform::RectTransform& r) {
  const auto* parent = dynamic_cast<const platform::RectTransform*>(r.parent());
  const float parentHalf = parent ? parent->sizeDelta().y / 2 : SceneKit::kScreen.y / 2;
  const float half = r.sizeDelta().y / 2;
  const float x = r.anchoredPosition().x;
  if (r.verticalAnchor() == platform::VerticalAnchor::AboveTop) return {x, parentHalf + half + kAboveGap};
  return {x, -parentHalf - half - kBelowGap};
}

// Where the layout's place `to` for a parked element is on the screen as it is now: as
// far from the edge it comes in over as in the layout, which is where it stays when the
// screen then changes height. A screenful that stretches covers the screen wherever it is.
Vec2 ShownPlace(const platform::RectTransform& r, Vec2 to) {
  const auto* parent = dynamic_cast<const platform::RectTransform*>(r.parent());
  if (!parent || r.stretchesHeight()) return to;
  const float layoutHalf = SceneKit::kScreen.y / 2;
  if (r.verticalAnchor() == platform::VerticalAnchor::AboveTop) return {to.x, to.y + parent->innerTop() - layoutHalf};
  if (r.verticalAnchor() == platform::VerticalAnchor::BelowBottom)
    return {to.x, to.y + parent->innerBottom() + layoutHalf};
  return to;
}

// Slides the object at path to `to` (its anchored position in the layout).
Animator::Clip Slide(std::string path, Vec2 to, double duration, Ease ease) {
  return [path, to, duration, ease](Animator& a) {
    platform::RectTransform* r = RectAt(a, path);
    if (!r) return;
    TweenManager& tweens = TweenManager::of(a);
    tweens.Kill(*r);
    tweens.AnchorPos(*r, ShownPlace(*r, to), duration).SetEase(ease);
  };
}

// Slides the object at path back to its parked place beyond the screen's edge. It ends
// parked from the screen as it is then: one that changed height during the slide would
// leave the place found at its start in view.
Animator::Clip SlideAway(std::string path, double duration, Ease ease) {
  return [path, duration, ease](Animator& a) {
    platform::RectTransform* r = RectAt(a, path);
    if (!r) return;
    TweenManager& tweens = TweenManager::of(a);
    tweens.Kill(*r);
    platform::Ref<platform::RectTransform> parked(*r);
    tweens.AnchorPos(*r, ParkedPlace(*r), duration).SetEase(ease).OnComplete([parked] {
      if (platform::RectTransform* now = parked.get()) now->setAnchoredPosition(ParkedPlace(*now));
    });
  };
}

// A screenful panel parked below the screen, as the sliding panels wait when closed.
GameObject& ParkedPanel(SceneKit& kit, GameObject& holder) {
  return SceneKit::ParkedBelow(kit.Screenful("Panel", holder, {0, -SceneKit::kScreen.y - kBelowGap}));
}

// Pops the object at path in, holds it, and shrinks it away again.
Animator::Clip Notice(std::string path, double hold) {
  return [path, hold](Animator& a) {
    platform::RectTransform* r = RectAt(a, path);
    if (!r) return;
    TweenManager& tweens = TweenManager::of(a);
    tweens.Kill(*r);
    r->setLocalScale({0, 0, 0});
    platform::Sequence s = tweens.CreateSequence();
    s.Append(tweens.Scale(*r, {1, 1, 1}, 0.25).SetEase(Ease::OutBack));
    s.AppendInterval(hold);
    s.Append(tweens.Scale(*r, {0, 0, 0}, 0.2).SetEase(Ease::InBack));
  };
}

// A quick shake sideways of the object at path, ending exactly where it rests (0, 0),
// so it never disturbs the placement of what hangs beneath it.
Animator::Clip Shake(std::string path) {
  return [path](Animator& a) {
    platform::RectTransform* r = RectAt(a, path);
    if (!r) return;
    TweenManager& tweens = TweenManager::of(a);
    tweens.Kill(*r);
    r->setAnchoredPosition({0, 0});
    platform::Sequence s = tweens.CreateSequence();
    for (float x : {22.0f, -22.0f, 14.0f, -8.0f, 0.0f}) s.Append(tweens.AnchorPos(*r, {x, 0}, 0.05));
  };
}

// The cells under the animator's object flush red for a moment, so the player sees
// which answer was wrong, then take back the fill their letter gives them. A cell whose
// fill changed meanwhile (a hint, an emptied cell) keeps the new one.
Animator::Clip MissTint() {
  return [](Animator& a) {
    std::vector<platform::Ref<TxtBtn>> tinted;
    for (TxtBtn* cell : a.gameObject().GetComponentsInChildren<TxtBtn>()) {
      platform::Image* fill = cell->img1.get();
      if (!fill || !fill->enabled()) continue;
      fill->setColor(Palette::kMissTint);
      tinted.emplace_back(cell);
    }
    TweenManager::of(a).DelayedCall(PlayPanels::kMissTintTime, [tinted] {
      for (const platform::Ref<TxtBtn>& ref : tinted) {
        TxtBtn* cell = ref.get();
        platform::Image* fill = cell ? cell->img1.get() : nullptr;
        if (!fill || fill->color() != Palette::kMissTint) continue;
        fill->setColor(cell->isFromHelp ? platform::Color{0, 1, 0, 1} : platform::Color::White());
      }
    });
  };
}

// A punch of the animator's own object (the coin counter's alarm), from its rest scale.
Animator::Clip Punch(float amount) {
  return [amount](Animator& a) {
    platform::Transform& t = a.gameObject().transform();
    TweenManager& tweens = TweenManager::of(a);
    tweens.Kill(t);
    t.setLocalScale({1, 1, 1});
    tweens.PunchScale(t, {amount, amount, 0}, 0.45, 8, 0.6f);
  };
}

// A one-shot on the animator's own sound player.
Animator::Clip Sound(const char* clip) {
  return [clip](Animator& a) {
    if (auto* player = a.gameObject().GetComponent<platform::AudioSource>()) player->PlayOneShot(platform::AudioClip(clip));
  };
}

// --- shapes ---

// A modal card on its backdrop: a title and, when given, an emoji badge on its top edge
// (captions draw letters only, so pictures stand apart from the text).
GameObject& Card(SceneKit& kit, GameObject& panel, Vec2 size, const std::string& title, const std::string& badge = "") {
  kit.Backdrop(panel, Palette::kBackdrop);
  GameObject& card = kit.Box("Card", panel, {0, 0}, size, Palette::kPanel);
  if (!badge.empty()) kit.Emoji("Badge", card, {0, size.y / 2}, 130, badge);
  kit.Caption("Title", card, {0, size.y / 2 - 130}, {size.x - 80, 110}, title, Palette::kHeading, Palette::kAccent);
  return card;
}

platform::Button& Clicky(platform::Button& b) {
  SceneCommon::Bouncy(b);
  return b;
}

GameObject& NoticeBox(SceneKit& kit, GameObject& holder, Vec2 pos, const std::string& text, platform::Color color) {
  GameObject& box = kit.Box("Notice", holder, pos, {860, 130}, color);
  kit.Caption("Text", box, {0, 0}, {820, 120}, text, Palette::kSmall);
  box.transform().setLocalScale({0, 0, 0});
  return box;
}

// A holder for a notice that its component's animation state pops.
GameObject& NoticeLayer(SceneKit& kit, GameObject& canvas, const std::string& name) {
  GameObject& holder = kit.Group(name, canvas, {0, 0}, {0, 0});
  auto& layer = holder.AddComponent<platform::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingOrder(PlayPanels::kNoticeOrder);
  return holder;
}

// The coin-gain, closed-early and offline notices; returns the offline one.
animinternet& CoinNotices(SceneKit& kit, GameObject& canvas) {
  // The coin gain pops under the coin counter, which hangs from the top.
  GameObject& gain = SceneKit::AtTop(NoticeLayer(kit, canvas, "CoinGain"));
  GameObject& plus = kit.Box("Notice", gain, {-380, 740}, {250, 100}, Palette::kGood);
  kit.Label("Text", plus, {-30, 0}, {150, 90}, "+۱۰", Palette::kBody);
  kit.Emoji("Coin", plus, {70, 0}, 64, "🪙");
  plus.transform().setLocalScale({0, 0, 0});
  gain.AddComponent<platform::AudioSource>();
  auto& gainAnimator = gain.AddComponent<Animator>();
  gainAnimator.onState("animads", Notice("Notice", 1.0));
  gainAnimator.onState("animads", Sound("coin"));
  gain.AddComponent<animads>();

  GameObject& closed = NoticeLayer(kit, canvas, "VideoClosed");
  NoticeBox(kit, closed, {0, 120}, "ویدیو تا آخر دیده نشد؛ این بار سکه‌ای نگرفتی.", Palette::kWarn);
  closed.AddComponent<Animator>().onState("closeAds", Notice("Notice", 1.6));
  closed.AddComponent<animCloseAds>();

  GameObject& offline = NoticeLayer(kit, canvas, "Offline");
  NoticeBox(kit, offline, {0, -60}, "ویدیو در راه است؛ اینترنت را روشن نگه دار.", Palette::kPrimary);
  offline.AddComponent<Animator>().onState("internet", Notice("Notice", 1.6));
  return offline.AddComponent<animinternet>();
}

}  // namespace

GameObject& PlayPanels::Layer(SceneKit& kit, GameObject& canvas, const std::string& name, int order) {
  GameObject& holder = kit.Screenful(name, canvas);
  auto& layer = holder.AddComponent<platform::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingOrder(order);
  layer.setPointerReceiver(true);
  return holder;
}

PlayPanels::Top PlayPanels::TopBar(SceneKit& kit, GameObject& canvas, platform::Component& controller) {
  Top top;
  platform::Button& back = SceneKit::AtTop(kit.EmojiButton("Back", canvas, {430, 850}, 130, Palette::kPanel, "🏠"));
  SceneKit::Bind(back, controller, "shafhaStart");
  Clicky(back);
  top.back = &back;
  top.caption = &SceneKit::AtTop(kit.Caption("Caption", canvas, {90, 850}, {420, 110}, "", Palette::kHeading));
  top.coins = &SceneKit::AtTop(SceneCommon::CoinCounter(kit, canvas, {-380, 850}));
  top.coins->AddComponent<Animator>().onState("alarm", Punch(0.3f));
  top.coins->AddComponent<alarmAnim>();
  top.coinIcon = &top.coins->Find("Coin")->transform();

  platform::Button& free =
      SceneKit::AtTop(kit.EmojiButton("FreeCoins", canvas, {-170, 850}, 110, Palette::kGood, "🎬"));
  auto& video = free.gameObject().AddComponent<VideoAd>();
  animinternet& offline = CoinNotices(kit, canvas);
  SceneKit::Bind(free, video, "Request");
  SceneKit::Bind(free, offline, "playAnimAds");
  SceneKit::Bind(free, controller, "tabligh");
  Clicky(free);
  top.freeCoins = &free.gameObject();
  return top;
}

PlayPanels::Grid PlayPanels::AnswerGrid(SceneKit& kit, GameObject& canvas, Vec2 pos, int rowCount, float rowStep) {
  Grid grid;
  grid.grid = &kit.Group("Grid", canvas, pos, {10, 10});
  auto& layer = grid.grid->AddComponent<platform::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingOrder(kGridOrder);
  layer.setPointerReceiver(true);
  grid.grid->AddComponent<platform::AudioSource>();
  auto& animator = grid.grid->AddComponent<Animator>();
  animator.onTrigger("miss", Shake("Shake"));
  animator.onTrigger("miss", MissTint());
  GameObject& shake = kit.Group("Shake", *grid.grid, {0, 0}, {10, 10});
  for (int r = 0; r < rowCount; ++r)
    grid.rows.push_back(&kit.Group("Row" + std::to_string(r), shake, {0, -rowStep * static_cast<float>(r)}, {10, 10}).transform());
  return grid;
}

GameObject& PlayPanels::CellTemplate(SceneKit& kit, GameObject& canvas, Vec2 at) {
  // The cell's own image is its slot, always shown; the fill over it comes and goes.
  GameObject& cell = kit.Box("Cell", canvas, at, {kCellSize, kCellSize}, Palette::kCellSlot);
  GameObject& fill = kit.Box("Fill", cell, {0, 0}, {kCellSize, kCellSize}, platform::Color::White());
  fill.GetComponent<platform::Image>()->setEnabled(false);  // an empty cell shows no fill
  platform::Text& letter = kit.Label("Letter", cell, {0, 2}, {kCellSize, kCellSize}, "", 50, Palette::kTextDark);
  auto& box = cell.AddComponent<TxtBtn>();
  box.Txt1 = &letter;
  box.img1 = fill.GetComponent<platform::Image>();
  // A cell is hit across its whole pitch, so a row has no gaps between its cells, and a
  // fingertip high; the rows' overlap goes to the nearer row.
  SceneKit::Bind(SceneKit::Pressable(cell, {kCellPitch, SceneKit::kFingertip}), box, "cleanChar");
  cell.SetActive(false);
  return cell;
}

GameObject& PlayPanels::BurstTemplate(SceneKit& kit, GameObject& canvas, Vec2 at) {
  GameObject& spark = kit.Emoji("Burst", canvas, at, 64, "✨");
  spark.AddComponent<BurstEffect>();
  spark.SetActive(false);
  return spark;
}

std::vector<GameObject*> PlayPanels::LetterKeys(SceneKit& kit, GameObject& canvas, const Keys& layout,
                                                const std::function<void(GameObject&)>& addKey) {
  GameObject& keys = kit.Group("Keys", canvas, {0, 0}, {0, 0});
  std::vector<GameObject*> made;
  const float right = layout.step * static_cast<float>(layout.columns - 1) / 2;
  for (int i = 0; i < layout.count; ++i) {
    const int row = i / layout.columns, column = i % layout.columns;
    const Vec2 at{right - layout.step * static_cast<float>(column), layout.topY - layout.step * static_cast<float>(row)};
    GameObject& key = kit.Box("Key" + std::to_string(i + 1), keys, at, {layout.size, layout.size}, Palette::kPanelLight);
    kit.Label("Letter", key, {0, 4}, {layout.size, layout.size}, "", Palette::kKey, Palette::kTextDark);
    key.setTag("btnCharacter");
    // A key is hit across its whole step: the keys tile their block without gaps.
    SceneKit::Pressable(key, {layout.step, layout.step});
    addKey(key);
    made.push_back(&key);
  }
  return made;
}

platform::Button& PlayPanels::BottomButton(SceneKit& kit, GameObject& canvas, const std::string& name, Vec2 pos,
                                           platform::Color color, const std::string& emoji, const std::string& price) {
  platform::Button& button = SceneKit::AtBottom(kit.EmojiButton(name, canvas, pos, 150, color, emoji));
  if (!price.empty()) {
    GameObject& tag = kit.Box("Price", button.gameObject(), {48, -52}, {90, 56}, Palette::kAccent);
    kit.Label("Text", tag, {0, 0}, {86, 52}, price, Palette::kSmall - 4, Palette::kTextDark);
  }
  return Clicky(button);
}

PlayPanels::Win PlayPanels::WinPanel(SceneKit& kit, GameObject& canvas, platform::Component& controller,
                                     platform::Transform& coinTarget) {
  Win win;
  GameObject& holder = Layer(kit, canvas, "WinLayer", kWinOrder);
  GameObject& panel = kit.Screenful("WinPanel", holder);
  kit.Backdrop(panel, Palette::kBackdrop);
  GameObject& card = kit.Box("Card", panel, {0, 20}, {900, 1160}, Palette::kPanel);
  GameObject& title = kit.Group("Title", card, {0, 470}, {800, 130});
  kit.Caption("Text", title, {0, 0}, {420, 130}, "آفرین!", Palette::kTitle, Palette::kAccent);
  kit.Emoji("Left", title, {-250, 0}, 100, "🎉");
  kit.Emoji("Right", title, {250, 0}, 100, "🎉");
  GameObject& pictureGroup = kit.Group("Answer", card, {0, 200}, {340, 340});
  kit.Box("Frame", pictureGroup, {0, 0}, {340, 340}, Palette::kPanelLight);
  win.picture = kit.Emoji("Picture", pictureGroup, {0, 0}, 280, "").GetComponent<platform::Image>();
  win.answer = &kit.Caption("AnswerText", card, {0, -30}, {840, 120}, "", Palette::kHeading);
  GameObject& reward = kit.Group("Reward", card, {0, -190}, {600, 130});
  GameObject& coin = kit.Emoji("RewardCoin", reward, {130, 0}, 100, "🪙");
  platform::Button& hammer = kit.EmojiButton("Hammer", reward, {-40, 0}, 120, Palette::kPanelLight, "🔨");
  SceneKit::Bind(hammer, controller, "sedaChakosh");
  Clicky(hammer);
  win.hammers = &kit.Label("Hammers", reward, {-160, 0}, {110, 100}, "5", Palette::kHeading, Palette::kAccent);
  // The next button's bounce is bound here, before the scene binds its way on: the
  // panel's close then kills the bounce, and the button shrinks with the panel.
  win.next = &Clicky(kit.Button("Next", card, {0, -430}, {440, 140}, Palette::kGood, "ادامه", Palette::kHeading));
  SceneKit::Bind(*win.next, *win.next->gameObject().GetComponent<ButtonAnimation>(), "Anim");
  auto& animation = panel.AddComponent<WinPanelAnimation>();
  animation.mainPanel = card.transform();
  animation.winTitle = title.transform();
  animation.imageAndPlus = pictureGroup.transform();
  animation.answerText = win.answer->gameObject().transform();
  animation.rewardArea = reward.transform();
  animation.nextButton = win.next->gameObject().transform();
  animation.rewardCoin = coin.transform();
  animation.coinTarget = coinTarget;
  panel.SetActive(false);  // the controller shows it at a win
  win.panel = &panel;
  win.animation = &animation;
  return win;
}

GameObject& PlayPanels::AnswerOverlay(SceneKit& kit, GameObject& canvas, const std::string& text) {
  GameObject& holder = Layer(kit, canvas, "AnswerOverlay", kOverlayOrder);
  // In: between the top bar and the win panel's card; out: above the screen.
  constexpr Vec2 kIn{0, 700}, kSize{1000, 150};
  constexpr Vec2 kOut{0, SceneKit::kScreen.y / 2 + kSize.y / 2 + kAboveGap};
  GameObject& ribbon = SceneKit::ParkedAbove(kit.Box("Ribbon", holder, kOut, kSize, Palette::kAccent));
  kit.Caption("Text", ribbon, {0, 0}, {720, 130}, text, Palette::kHeading, Palette::kTextDark);
  kit.Emoji("Left", ribbon, {-420, 0}, 100, "🎉");
  kit.Emoji("Right", ribbon, {420, 0}, 100, "🎉");
  auto& animator = holder.AddComponent<Animator>();
  animator.onInteger("do", 1, Slide("Ribbon", kIn, 0.45, Ease::OutBack));
  animator.onInteger("do", 2, SlideAway("Ribbon", 0.3, Ease::InBack));
  holder.AddComponent<animBaranda>();
  return holder;
}

void PlayPanels::Promotion(SceneKit& kit, GameObject& canvas) {
  GameObject& holder = Layer(kit, canvas, "Promotion", kPromotionOrder);
  GameObject& panel = ParkedPanel(kit, holder);
  GameObject& card = Card(kit, panel, {880, 900}, "یک بازی کلمه‌ای دیگر", "🎮");
  kit.Caption("Text", card, {0, 90}, {780, 300}, "بازی دیگر ما را از بازار نصب کن و ۵۰ سکه هدیه بگیر!", Palette::kBody);
  auto& promotion = holder.AddComponent<adpelorin>();
  SceneKit::Bind(Clicky(kit.Button("Install", card, {0, -200}, {560, 140}, Palette::kGood, "نصب از بازار")),
                 promotion, "inestall");
  SceneKit::Bind(SceneKit::ClosesPanel(Clicky(kit.EmojiButton("Close", card, {370, 380}, 100, Palette::kWarn, "✖️"))),
                 promotion, "adclose");
  auto& animator = holder.AddComponent<Animator>();
  animator.onTrigger("adin", Slide("Panel", {0, 0}, 0.5, Ease::OutBack));
  animator.onTrigger("adout", SlideAway("Panel", 0.35, Ease::InBack));
}

platform::Button& PlayPanels::UpdatePrompt(SceneKit& kit, GameObject& canvas, platform::Component& controller) {
  GameObject& holder = Layer(kit, canvas, "UpdatePrompt", kUpdateOrder);
  GameObject& panel = ParkedPanel(kit, holder);
  GameObject& card = Card(kit, panel, {880, 900}, "همه‌ی مرحله‌ها را حل کردی!", "🏆");
  kit.Caption("Text", card, {0, 110}, {780, 260}, "مرحله‌های تازه با نسخه‌ی جدید بازی می‌آیند.", Palette::kBody);
  auto& links = card.AddComponent<rate>();
  SceneKit::Bind(Clicky(kit.Button("Update", card, {0, -110}, {560, 130}, Palette::kGood, "به‌روزرسانی")), links,
                 "checkUpdat");
  // The prompt stays until the scene is left: its way to the menu is its close.
  platform::Button& menu =
      SceneKit::ClosesPanel(Clicky(kit.Button("Menu", card, {0, -280}, {560, 130}, Palette::kPrimary, "منو")));
  SceneKit::Bind(menu, controller, "shafhaStart");
  holder.AddComponent<Animator>().onBool("update", true, Slide("Panel", {0, 0}, 0.5, Ease::OutBack));
  holder.AddComponent<update>();
  return menu;
}

void PlayPanels::MilestonePanel(SceneKit& kit, GameObject& canvas, platform::Component& video) {
  GameObject& holder = Layer(kit, canvas, "CoinNotice", kMilestoneOrder);
  GameObject& panel = ParkedPanel(kit, holder);
  GameObject& card = Card(kit, panel, {880, 860}, "سکه‌ی بیشتر", "🪙");
  kit.Caption("Text", card, {0, 90}, {780, 260}, "یک ویدیو ببین و ۱۰ سکه هدیه بگیر!", Palette::kBody);
  auto& notice = holder.AddComponent<animemtiyazStart>();
  platform::Button& watch = Clicky(kit.Button("Watch", card, {0, -120}, {560, 130}, Palette::kGood, "تماشای ویدیو"));
  SceneKit::Bind(watch, video, "Request");
  SceneKit::Bind(watch, notice, "playcloseEmtiyaz");
  SceneKit::Bind(
      SceneKit::ClosesPanel(Clicky(kit.Button("Later", card, {0, -290}, {560, 120}, Palette::kLocked, "بعداً"))),
      notice, "playcloseEmtiyaz");
  auto& animator = holder.AddComponent<Animator>();
  animator.onInteger("do", 1, Slide("Panel", {0, 0}, 0.5, Ease::OutBack));
  animator.onInteger("do", 2, SlideAway("Panel", 0.35, Ease::InBack));
}

platform::Component& PlayPanels::Settings(SceneKit& kit, GameObject& canvas) {
  // The switches live on the holder, which stays shown, so a saved "music off" applies
  // as the scene starts; only the panel under it comes and goes.
  GameObject& holder = Layer(kit, canvas, "SettingsMenu", kSettingsOrder);
  GameObject& panel = ParkedPanel(kit, holder);
  GameObject& card = Card(kit, panel, {820, 700}, "تنظیمات", "⚙️");
  auto& settings = holder.AddComponent<settingMenu>();
  settings.imgMusicroshan = platform::Picture::Emoji("🎵");
  settings.imgMusicMute = platform::Picture::Emoji("🔇");
  settings.imgSoundroshan = platform::Picture::Emoji("🔊");
  settings.imgSoundMute = platform::Picture::Emoji("🔈");
  auto toggle = [&](const char* name, Vec2 pos, const char* on, const char* caption) -> platform::Button& {
    GameObject& box = kit.Box(name, card, pos, {170, 170}, platform::Color::White());
    box.GetComponent<platform::Image>()->setPicture(platform::Picture::Emoji(on));
    kit.Caption(std::string(name) + "Caption", card, {pos.x, pos.y - 130}, {260, 80}, caption, Palette::kSmall);
    return SceneKit::Pressable(box);
  };
  settings.btnMusicclick = &toggle("Music", {150, 60}, "🎵", "موسیقی");
  settings.btnSoundclick = &toggle("Sound", {-150, 60}, "🔊", "صدا");
  SceneKit::Bind(*settings.btnMusicclick, settings, "sedaMusice");
  SceneKit::Bind(*settings.btnSoundclick, settings, "sedaSound");
  auto& opener = holder.AddComponent<animseting>();
  SceneKit::Bind(
      SceneKit::ClosesPanel(Clicky(kit.Button("Close", card, {0, -240}, {420, 120}, Palette::kPrimary, "بستن"))),
      opener, "settingclose");
  auto& animator = holder.AddComponent<Animator>();
  animator.onTrigger("settingstart", Slide("Panel", {0, 0}, 0.45, Ease::OutBack));
  animator.onTrigger("settingclose", SlideAway("Panel", 0.3, Ease::InBack));
  return opener;
}

}  // namespace kalameh
