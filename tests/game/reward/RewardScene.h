#pragma once
// A small reward scene built in code, the way a scene builder would: a canvas with the
// calendar panel (seven tiles with their icons, the close and get-reward buttons), the
// three messages, the message image, the coin pieces and a sound player, and the
// manager on an object of its own with every reference set.

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/object/Engine.h"
#include "platform/services/DateText.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "game/reward/DailyRewardManager.h"

namespace kalameh::test {

inline platform::GameObject& RewardUi(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                                      platform::Vec2 at = {}) {
  platform::GameObject& o = engine.CreateUIObject(name, parent);
  o.rectTransform()->setAnchoredPosition(at);
  return o;
}

inline platform::GameObject& RewardMessage(platform::Engine& engine, const std::string& name, platform::GameObject* parent) {
  platform::GameObject& o = RewardUi(engine, name, parent);
  o.AddComponent<platform::Text>().setText(name);
  return o;
}

inline void BuildRewardScene(platform::Engine& engine) {
  using platform::GameObject;
  GameObject& canvas = RewardUi(engine, "Canvas", nullptr);
  canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
  GameObject& panel = RewardUi(engine, "RewardPanel", &canvas);
  panel.rectTransform()->setSizeDelta({900, 1400});

  GameObject& managerObject = engine.CreateObject("DailyReward");
  auto& m = managerObject.AddComponent<DailyRewardManager>();
  m.rewardPanel = panel;
  for (int i = 0; i < DailyRewardManager::kCalendarDays; ++i) {
    GameObject& tile = RewardUi(engine, "Day" + std::to_string(i + 1), &panel, {-360.0f + 120.0f * i, 300});
    m.dayItems[i] = tile;
    m.lockIcons[i] = RewardUi(engine, "Lock", &tile);
    m.giftIcons[i] = RewardUi(engine, "Gift", &tile);
    m.checkIcons[i] = RewardUi(engine, "Check", &tile);
  }
  GameObject& close = RewardUi(engine, "Close", &panel, {400, 650});
  m.closeButton = close.AddComponent<platform::Button>();
  GameObject& claim = RewardUi(engine, "GetReward", &panel, {0, -550});
  m.getRewardButton = claim.AddComponent<platform::Button>();

  m.noInternetMessage = RewardMessage(engine, "NoInternet", &canvas);
  m.notRewardTimeMessage = RewardMessage(engine, "NotRewardTime", &canvas);
  m.wrongTimeMessage = RewardMessage(engine, "WrongTime", &canvas);
  m.messageImage = RewardUi(engine, "MessageImage", &canvas);

  GameObject& coin = RewardUi(engine, "Coin", &canvas);
  coin.SetActive(false);  // a template, never shown itself
  m.coinPrefab = coin;
  m.coinStartPoint = RewardUi(engine, "CoinStart", &canvas, {100, -200}).transform();
  m.coinAnimationLayer = RewardUi(engine, "CoinLayer", &canvas).transform();
  GameObject& sound = engine.CreateObject("CoinSound");
  m.coinAudioSource = sound.AddComponent<platform::AudioSource>();
  m.coinSound = platform::AudioClip("coin");
}

// The reward manager of the engine's scene.
inline DailyRewardManager& RewardManagerOf(platform::Engine& engine) {
  return *engine.FindPath("DailyReward")->GetComponent<DailyRewardManager>();
}

// A UTC calendar day, for building dates.
inline std::chrono::sys_days UtcDay(int year, unsigned month, unsigned day) {
  return std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

// An HTTP Date header for this UTC day and time of day, weekday included.
inline std::string HttpDate(std::chrono::sys_days day, int hour, int minute, int second = 0) {
  using namespace std::chrono;
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const year_month_day date{day};
  const weekday wd{day};
  char out[64];
  std::snprintf(out, sizeof out, "%s, %02u %s %04d %02d:%02d:%02d GMT", kDays[wd.c_encoding()],
                static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                static_cast<int>(date.year()), hour, minute, second);
  return out;
}

}  // namespace kalameh::test
