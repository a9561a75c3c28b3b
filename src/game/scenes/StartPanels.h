#pragma once
// StartPanels: the main menu's pop-ups and offers — the daily-mission panel, the daily
// reward calendar, the free-coins video with its two coin effects, and the native banner
// area — each built with every reference its component needs.
//
// Layout units: the 1080 x 1920 canvas, origin at the centre, y up.
//
// The scene rules they keep: the managers and effects sit on holder objects that stay
// shown, so their start steps run with the scene; the mission panel and the calendar are
// the objects the managers themselves hide and show. Both pop-ups carry a backdrop that
// swallows presses to the menu beneath. Their coin flights land on the coin counter's
// coin, which the menu draws above the pop-ups.

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "game/scenes/SceneKit.h"

namespace kalameh {

class MainMenuAnimation;

class StartPanels {
 public:
  // Draw order of the menu's layers (higher is drawn later, on top).
  static constexpr int kSettingsOrder = 10;
  static constexpr int kHelpOrder = 20;
  static constexpr int kPopupOrder = 30;     // the mission panel and the calendar
  static constexpr int kCounterOrder = 40;   // the coin counter, where the coins land
  static constexpr int kNoticeOrder = 60;    // the free-coins effects
  static constexpr int kMissionCoinOrder = 100;
  static constexpr int kRewardCoinOrder = 110;
  // The smallest size of the native ad's texts, in layout units.
  static constexpr int kAdTextSize = 28;

  // What the menu's pop-ups need from the menu: the click-sound player and where coins land.
  struct Menu {
    SceneKit& kit;
    platform::GameObject& canvas;
    platform::Component& clicker;     // the menu controller (sedaBtnClickPlay)
    platform::Transform& coinTarget;  // the coin of the coin counter
  };

  // The DailyMissionManager with its panel (three rows, reward label and button, close,
  // coin flight); `open` calls OpenMissionPanel. The menu animation gets the panel's
  // references, though none of its own mission operations is bound.
  static void MissionPanel(const Menu& m, MainMenuAnimation& animation, platform::Button& open);
  // The DailyRewardManager with its calendar (seven tiles with lock, gift and check, the
  // get-reward and close buttons, three messages, coin flight); `open` calls
  // OpenDailyReward, then OpenRewardPanel.
  static void RewardCalendar(const Menu& m, platform::Button& open);
  // The free-coins button (VideoAd.Request) at pos, and the coin-gain ("animads") and
  // closed-early ("closeAds") effects on holders that stay shown.
  static platform::Button& FreeCoins(const Menu& m, platform::Vec2 pos, platform::Vec2 size);
  // The native banner area at pos: BigNativeAd on a shown holder; its display under it.
  static void NativeBanner(const Menu& m, platform::Vec2 pos, platform::Vec2 size);

  // A full-screen holder drawn at its own order; `presses` gives it a pointer receiver.
  static platform::GameObject& Layer(SceneKit& kit, platform::GameObject& parent, const std::string& name, int order,
                                     bool presses);
};

}  // namespace kalameh
