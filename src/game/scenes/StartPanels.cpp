#include "game/scenes/StartPanels.h"

#include <string>

#include "game/ads/BigNativeAd.h"
#include "game/ads/VideoAd.h"
#include "game/effects/ButtonAnimation.h"
#include "game/menu/MainMenuAnimation.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "game/reward/DailyRewardManager.h"
#include "game/scenes/Palette.h"
#include "game/scenes/PressableTint.h"
#include "game/scenes/SceneCommon.h"
#include "game/play/ToPersianNumber.h"

namespace kalameh {

namespace {

using platform::Animator;
using platform::Button;
using platform::Ease;
using platform::GameObject;
using platform::TweenManager;
using platform::Vec2;

constexpr const char* kCoinEmoji = "🪙";

// A button of a pop-up: it bounces and plays the menu's click.
Button& Clicky(const StartPanels::Menu& m, Button& button) {
  SceneKit::Bind(button, m.clicker, "sedaBtnClickPlay");
  SceneCommon::Bouncy(button);
  return button;
}

// The backdrop and the card of a modal pop-up, with its title and close button.
GameObject& Card(const StartPanels::Menu& m, GameObject& panel, Vec2 size, const std::string& title) {
  m.kit.Backdrop(panel, Palette::kBackdrop);
  GameObject& card = m.kit.Box("Card", panel, {0, 0}, size, Palette::kPanel);
  m.kit.Caption("Title", card, {0, size.y / 2 - 90}, {size.x - 300, 110}, title, Palette::kHeading, Palette::kAccent);
  return card;
}

Button& CloseButton(const StartPanels::Menu& m, GameObject& card, Vec2 cardSize) {
  return SceneKit::ClosesPanel(
      m.kit.EmojiButton("Close", card, {cardSize.x / 2 - 70, cardSize.y / 2 - 70}, 100, Palette::kWarn, "✖️"));
}

// The coin that a flight copies: shown (copies keep their template's shown state) but at
// scale 0, so the template itself never shows.
GameObject& CoinTemplate(SceneKit& kit, GameObject& layer) {
  GameObject& coin = kit.Emoji("Coin", layer, {0, 0}, 90, kCoinEmoji);
  coin.transform().setLocalScale({0, 0, 0});
  return coin;
}

// Pops the notice at path in, holds it, and shrinks it away again.
Animator::Clip Pop(std::string path, double hold) {
  return [path, hold](Animator& a) {
    GameObject* target = a.gameObject().Find(path);
    platform::RectTransform* r = target ? target->rectTransform() : nullptr;
    if (!r) return;
    TweenManager& tweens = TweenManager::of(a);
    tweens.Kill(*r);
    r->setLocalScale({0, 0, 0});
    tweens.CreateSequence()
        .Append(tweens.Scale(*r, {1, 1, 1}, 0.25).SetEase(Ease::OutBack))
        .AppendInterval(hold)
        .Append(tweens.Scale(*r, {0, 0, 0}, 0.2).SetEase(Ease::InBack));
  };
}

Animator::Clip Sound(const char* clip) {
  return [clip](Animator& a) {
    if (auto* player = a.gameObject().GetComponent<platform::AudioSource>())
      player->PlayOneShot(platform::AudioClip(clip));
  };
}

// ------------------------------------------------------------------ the mission panel

struct MissionRow {
  GameObject* row;
  platform::RtlText* text;
  platform::Image* status;
};

MissionRow MissionRowAt(SceneKit& kit, GameObject& card, int slot) {
  GameObject& row = kit.Box("Mission " + std::to_string(slot + 1), card, {0, 250.0f - 185.0f * static_cast<float>(slot)}, {800, 165},
                            Palette::kPanelLight);
  platform::RtlText& text = kit.Caption("Text", row, {55, 0}, {620, 145}, "", Palette::kSmall, Palette::kTextDark);
  GameObject& status = kit.Emoji("Status", row, {-325, 0}, 95, "⚪");
  return {&row, &text, status.GetComponent<platform::Image>()};
}

// "Today's reward:" with the manager's label of the day's coins beside a coin.
platform::RtlText& MissionReward(SceneKit& kit, GameObject& card) {
  GameObject& prize = kit.Group("Reward", card, {0, -300}, {800, 100});
  kit.Caption("Label", prize, {170, 0}, {420, 90}, "جایزه امروز:", Palette::kBody);
  kit.Emoji("Coin", prize, {-70, 0}, 70, kCoinEmoji);
  return kit.Caption("Amount", prize, {-230, 0}, {230, 90}, "", Palette::kBody, Palette::kAccent);
}

// ------------------------------------------------------------------ the reward calendar

// Day tiles: four on the first row and three on the second, day 1 at the right.
Vec2 TileAt(int day) {
  if (day < 4) return {345.0f - 230.0f * static_cast<float>(day), 120};
  return {230.0f - 230.0f * static_cast<float>(day - 4), -160};
}

void DayTile(SceneKit& kit, GameObject& card, DailyRewardManager& manager, int day) {
  const bool last = day == DailyRewardManager::kCalendarDays - 1;
  GameObject& tile = kit.Box("Day " + std::to_string(day + 1), card, TileAt(day), {205, 260},
                             last ? Palette::kAccent : Palette::kPanelLight);
  kit.Caption("Day", tile, {0, 92}, {195, 64}, "روز " + ToPersianNumber(day + 1), Palette::kSmall, Palette::kTextDark);
  const std::size_t i = static_cast<std::size_t>(day);
  manager.dayItems[i] = &tile;
  manager.lockIcons[i] = &kit.Emoji("Lock", tile, {0, 4}, 100, "🔒");
  manager.giftIcons[i] = &kit.Emoji("Gift", tile, {0, 4}, 100, "🎁");
  manager.checkIcons[i] = &kit.Emoji("Check", tile, {0, 4}, 100, "✅");
  const int coins = i < manager.rewards.size() ? manager.rewards[i] : 0;
  kit.Caption("Coins", tile, {0, -90}, {195, 64}, ToPersianNumber(coins) + " سکه", Palette::kSmall, Palette::kTextDark);
}

GameObject& Message(SceneKit& kit, GameObject& card, const std::string& name, const std::string& text,
                    platform::Color color) {
  GameObject& box = kit.Box(name, card, {0, 370}, {860, 150}, color);
  kit.Caption("Text", box, {0, 0}, {820, 135}, text, Palette::kSmall);
  return box;
}

}  // namespace

GameObject& StartPanels::Layer(SceneKit& kit, GameObject& parent, const std::string& name, int order, bool presses) {
  GameObject& holder = kit.Screenful(name, parent);
  auto& canvas = holder.AddComponent<platform::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingOrder(order);
  canvas.setPointerReceiver(presses);
  return holder;
}

void StartPanels::MissionPanel(const Menu& m, MainMenuAnimation& animation, Button& open) {
  // The manager stays shown with the scene; the panel under it is what it hides.
  GameObject& holder = Layer(m.kit, m.canvas, "Missions", kPopupOrder, true);
  auto& manager = holder.AddComponent<DailyMissionManager>();
  GameObject& panel = m.kit.Screenful("Panel", holder);
  const Vec2 size{900, 1120};
  GameObject& card = Card(m, panel, size, "مأموریت‌های روزانه");
  Button& close = Clicky(m, CloseButton(m, card, size));
  SceneKit::Bind(close, manager, "CloseMissionPanel");

  const MissionRow rows[] = {MissionRowAt(m.kit, card, 0), MissionRowAt(m.kit, card, 1), MissionRowAt(m.kit, card, 2)};
  manager.mission1Row = rows[0].row;
  manager.mission2Row = rows[1].row;
  manager.mission3Row = rows[2].row;
  manager.mission1Text = rows[0].text;
  manager.mission2Text = rows[1].text;
  manager.mission3Text = rows[2].text;
  manager.mission1Image = rows[0].status;
  manager.mission2Image = rows[1].status;
  manager.mission3Image = rows[2].status;
  manager.emptySprite = platform::Picture::Emoji("⚪");
  manager.checkSprite = platform::Picture::Emoji("✅");
  manager.missionRewardText = &MissionReward(m.kit, card);

  Button& claim = Clicky(m, m.kit.Button("Claim", card, {0, -440}, {480, 125}, Palette::kGood, "دریافت جایزه"));
  claim.gameObject().AddComponent<PressableTint>();
  SceneKit::Bind(claim, manager, "ClaimDailyMissionReward");
  manager.rewardButton = &claim;
  manager.missionPanel = &panel;

  // The flight rises from the claim button to the coin counter, above everything.
  GameObject& coins = m.kit.Screenful("CoinLayer", holder);
  manager.coinPrefab = &CoinTemplate(m.kit, coins);
  manager.coinStartPoint = &claim.gameObject().transform();
  manager.coinTargetPoint = &m.coinTarget;
  manager.coinAnimationLayer = &coins.transform();
  manager.coinSortingOrder = kMissionCoinOrder;
  manager.coinSound = platform::AudioClip("coin");
  manager.coinAudioSource = &holder.AddComponent<platform::AudioSource>();

  // The button goes through the manager (day check and redraw); the menu animation only
  // knows the panel, and its own mission operations stay unbound.
  SceneKit::Bind(open, manager, "OpenMissionPanel");
  animation.dailyMissionPanel = &panel;
  animation.dailyMissionPanelRect = panel.rectTransform();
}

void StartPanels::RewardCalendar(const Menu& m, Button& open) {
  GameObject& holder = Layer(m.kit, m.canvas, "Calendar", kPopupOrder, true);
  auto& manager = holder.AddComponent<DailyRewardManager>();
  GameObject& panel = m.kit.Screenful("Panel", holder);
  const Vec2 size{960, 1200};
  GameObject& card = Card(m, panel, size, "جایزه روزانه");
  manager.rewardPanel = &panel;

  // The manager gives both buttons their actions (and drops run-time listeners), so
  // the bounce and the click are scene bindings here.
  Button& close = CloseButton(m, card, size);
  Button& claim = m.kit.Button("Claim", card, {0, -440}, {520, 130}, Palette::kGood, "دریافت جایزه");
  for (Button* b : {&close, &claim}) {
    SceneCommon::Bouncy(*b);
    SceneKit::Bind(*b, *b->gameObject().GetComponent<ButtonAnimation>(), "Anim");
    SceneKit::Bind(*b, m.clicker, "sedaBtnClickPlay");
  }
  manager.closeButton = &close;
  manager.getRewardButton = &claim;

  manager.messageImage = &m.kit.Emoji("Treasure", card, {0, 370}, 150, "💰");
  manager.noInternetMessage = &Message(m.kit, card, "NoInternet", "اتصال به اینترنت برقرار نیست؛ دوباره امتحان کن.",
                                       Palette::kWarn);
  manager.notRewardTimeMessage =
      &Message(m.kit, card, "NotRewardTime", "جایزه امروز را گرفته‌ای؛ فردا برگرد!", Palette::kPrimary);
  manager.wrongTimeMessage = &Message(m.kit, card, "WrongTime", "تاریخ و ساعت دستگاه را درست کن.", Palette::kWarn);
  for (int day = 0; day < DailyRewardManager::kCalendarDays; ++day) DayTile(m.kit, card, manager, day);

  // The calendar's flight draws above the calendar; it keeps the layer's own order.
  GameObject& coins = Layer(m.kit, holder, "CoinLayer", kRewardCoinOrder, false);
  manager.coinPrefab = &CoinTemplate(m.kit, coins);
  manager.coinStartPoint = &claim.gameObject().transform();
  manager.coinTargetPoint = &m.coinTarget;
  manager.coinAnimationLayer = &coins.transform();
  manager.coinSound = platform::AudioClip("coin");
  manager.coinAudioSource = &holder.AddComponent<platform::AudioSource>();

  // When a reward is due the first opens the calendar (after its missed-day check) and
  // the second is refused while it pops; when none is due, the second opens it.
  SceneKit::Bind(open, manager, "OpenDailyReward");
  SceneKit::Bind(open, manager, "OpenRewardPanel");
}

Button& StartPanels::FreeCoins(const Menu& m, Vec2 pos, Vec2 size) {
  Button& button = Clicky(m, m.kit.IconButton("FreeCoins", m.canvas, pos, size, Palette::kPrimary, "🎬",
                                              "۱۰ سکه رایگان با تماشای ویدیو", Palette::kSmall));
  auto& video = button.gameObject().AddComponent<VideoAd>();
  SceneKit::Bind(button, video, "Request");

  // The coin gain: "+10" pops up under the coin counter, with the coin sound.
  GameObject& gain = Layer(m.kit, m.canvas, "CoinGain", kNoticeOrder, false);
  // Under the coin counter, which hangs from the top.
  GameObject& plus = SceneKit::AtTop(m.kit.Box("Notice", gain, {0, 735}, {250, 100}, Palette::kGood));
  m.kit.Label("Text", plus, {-35, 0}, {150, 90}, "+" + ToPersianNumber(VideoAd::kRewardCoins), Palette::kBody);
  m.kit.Emoji("Coin", plus, {70, 0}, 64, kCoinEmoji);
  plus.transform().setLocalScale({0, 0, 0});
  gain.AddComponent<platform::AudioSource>();
  auto& gainAnimator = gain.AddComponent<Animator>();
  gainAnimator.onState("animads", Pop("Notice", 1.2));
  gainAnimator.onState("animads", Sound("coin"));
  gain.AddComponent<animads>();

  // Closed early: a notice that no coins came.
  GameObject& closed = Layer(m.kit, m.canvas, "VideoClosed", kNoticeOrder, false);
  GameObject& notice = m.kit.Box("Notice", closed, {pos.x, pos.y + size.y / 2 + 90}, {900, 130}, Palette::kWarn);
  m.kit.Caption("Text", notice, {0, 0}, {860, 120}, "ویدیو تا آخر دیده نشد؛ سکه‌ای اضافه نشد.", Palette::kSmall);
  notice.transform().setLocalScale({0, 0, 0});
  closed.AddComponent<Animator>().onState("closeAds", Pop("Notice", 2.0));
  closed.AddComponent<animCloseAds>();
  return button;
}

void StartPanels::NativeBanner(const Menu& m, Vec2 pos, Vec2 size) {
  // The placement stays shown so its retries run; it shows and hides the display.
  // The menu's bottom row: it keeps its distance from the foot of any screen.
  GameObject& holder = SceneKit::AtBottom(m.kit.Group("NativeAd", m.canvas, pos, size));
  auto& ad = holder.AddComponent<BigNativeAd>();
  GameObject& display = m.kit.Box("AdButton", holder, {0, 0}, size, Palette::kPanel);
  const float pictureWidth = size.y * 1.4f;
  GameObject& picture = m.kit.Group("Picture", display, {size.x / 2 - 25 - pictureWidth / 2, 0},
                                    {pictureWidth, size.y - 50});
  ad.adIcon = &picture.AddComponent<platform::RawImage>();
  const float textWidth = size.x - pictureWidth - 75;
  const float textX = size.x / 2 - pictureWidth - 50 - textWidth / 2;
  // The ad network's texts may be in any language: plain labels take their direction
  // from the text itself, and shrink no smaller than kAdTextSize before they wrap or
  // are cut short.
  auto adText = [&](const char* name, GameObject& parent, platform::Vec2 at, platform::Vec2 box, int fontSize,
                    platform::Color color) {
    platform::Text& text = m.kit.Label(name, parent, at, box, "", fontSize, color);
    text.setMinFontSize(kAdTextSize);
    return &text;
  };
  ad.adTitle = adText("Title", display, {textX, size.y / 2 - 40}, {textWidth, 60}, Palette::kBody, Palette::kText);
  ad.adDescription = adText("Description", display, {textX, 2}, {textWidth, 80}, Palette::kSmall,
                            {0.80f, 0.83f, 0.90f, 1});
  GameObject& action = m.kit.Box("Action", display, {textX, -size.y / 2 + 37}, {300, 56}, Palette::kAccent);
  ad.adButtonText = adText("Text", action, {0, 0}, {280, 52}, Palette::kSmall, Palette::kTextDark);
  // The "ad" mark sits on the picture's corner, clear of the texts.
  GameObject& badge = m.kit.Box("Badge", display, {size.x / 2 - 85, size.y / 2 - 40}, {110, 50}, Palette::kLocked);
  m.kit.Caption("Text", badge, {0, 0}, {100, 46}, "تبلیغ", 30);
  ad.adButton = &display;
}

}  // namespace kalameh
