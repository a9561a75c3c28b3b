#pragma once
// A mission panel scene built in code, and an engine with headless services whose clock
// stands on a chosen date.
//
//   Canvas/MissionPanel/Row1..Row3 (Text, Status), RewardText, RewardButton
//   Canvas/CoinStart, Canvas/CoinTarget, Canvas/CoinLayer, Canvas/AfterLayer
//   Templates (hidden)/Coin      the coin template; a copy of it is shown
//   Missions                     DailyMissionManager + AudioSource
//
// The reward button is bound to ClaimDailyMissionReward, as a scene would bind it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/missions/DailyMissionManager.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "platform/object/Engine.h"
#include "platform/services/DateText.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

inline platform::LocalTime At(const std::string& text) {
  return *platform::DateText::ParseExact(text, "yyyy-MM-dd HH:mm:ss");
}

struct MissionScene {
  DailyMissionManager* manager = nullptr;
  platform::GameObject* panel = nullptr;
  platform::GameObject* rows[3] = {};
  platform::RtlText* texts[3] = {};
  platform::Image* images[3] = {};
  platform::RtlText* rewardText = nullptr;
  platform::Button* rewardButton = nullptr;
  platform::GameObject* coinLayer = nullptr;
  platform::GameObject* coinStart = nullptr;
  platform::GameObject* coinTarget = nullptr;
  platform::GameObject* coinTemplate = nullptr;
};

// The scene; with `withPanel` false only the manager (a play scene's manager).
inline MissionScene BuildMissionScene(platform::Engine& e, bool withPanel = true) {
  MissionScene s;
  platform::GameObject& missions = e.CreateObject("Missions");
  s.manager = &missions.AddComponent<DailyMissionManager>();
  if (!withPanel) return s;
  DailyMissionManager& m = *s.manager;
  platform::GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
  s.panel = &e.CreateUIObject("MissionPanel", &canvas);
  s.panel->rectTransform()->setSizeDelta({900, 1200});
  s.panel->AddComponent<platform::Image>();
  for (int i = 0; i < 3; ++i) {
    platform::GameObject& row = e.CreateUIObject("Row" + std::to_string(i + 1), s.panel);
    row.transform().setLocalPosition({0, 300.0f - 200.0f * i, 0});
    s.rows[i] = &row;
    s.texts[i] = &e.CreateUIObject("Text", &row).AddComponent<platform::RtlText>();
    s.images[i] = &e.CreateUIObject("Status", &row).AddComponent<platform::Image>();
    s.images[i]->setPicture(platform::Picture::File("blank.png"));
  }
  m.mission1Row = s.rows[0], m.mission2Row = s.rows[1], m.mission3Row = s.rows[2];
  m.mission1Text = s.texts[0], m.mission2Text = s.texts[1], m.mission3Text = s.texts[2];
  m.mission1Image = s.images[0], m.mission2Image = s.images[1], m.mission3Image = s.images[2];
  s.rewardText = &e.CreateUIObject("RewardText", s.panel).AddComponent<platform::RtlText>();
  m.missionRewardText = s.rewardText;
  platform::GameObject& button = e.CreateUIObject("RewardButton", s.panel);
  button.transform().setLocalPosition({0, -450, 0});
  button.AddComponent<platform::Image>();
  s.rewardButton = &button.AddComponent<platform::Button>();
  s.rewardButton->onClick.AddBinding(m, "ClaimDailyMissionReward");
  m.rewardButton = s.rewardButton;
  m.missionPanel = s.panel;
  m.emptySprite = platform::Picture::File("empty.png");
  m.checkSprite = platform::Picture::File("check.png");

  s.coinStart = &e.CreateUIObject("CoinStart", &canvas);
  s.coinStart->transform().setLocalPosition({100, -300, 0});
  s.coinTarget = &e.CreateUIObject("CoinTarget", &canvas);
  s.coinTarget->transform().setLocalPosition({-400, 800, 0});
  s.coinLayer = &e.CreateUIObject("CoinLayer", &canvas);
  e.CreateUIObject("AfterLayer", &canvas).AddComponent<platform::Image>();
  platform::GameObject& templates = e.CreateUIObject("Templates");
  templates.SetActive(false);
  s.coinTemplate = &e.CreateUIObject("Coin", &templates);
  s.coinTemplate->AddComponent<platform::Image>().setPicture(platform::Picture::File("coin.png"));
  m.coinPrefab = s.coinTemplate;
  m.coinStartPoint = &s.coinStart->transform();
  m.coinAnimationLayer = &s.coinLayer->transform();
  m.coinSound = platform::AudioClip("coin");
  m.coinAudioSource = &missions.AddComponent<platform::AudioSource>();
  return s;
}

// An engine with headless services, the clock on 2026-12-22 10:00 and every class-wide
// value at its process-start state.
class MissionFixture : public EngineFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  MissionFixture() {
    platform::ClassValues::instance().ResetAll();
    services.clock()->setLocal(At("2026-12-22 10:00:00"));
  }

  // Builds the scene the way a scene load does (lifecycle calls after the builder) and
  // runs the first frame, in which the manager starts.
  MissionScene StartScene(bool withPanel = true) {
    MissionScene s;
    {
      platform::Engine::BuildScope scope(engine);
      s = BuildMissionScene(engine, withPanel);
    }
    engine.Step(kFrame);
    return s;
  }
  void RunFor(double seconds) { engine.RunFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)), kFrame); }

  platform::HeadlessPrefs& prefs() { return *services.prefs(); }
  // Info, warning and error lines since the last call, as "level: text".
  std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    for (const auto& line : services.log()->take())
      out.push_back(std::string(platform::LogLevelName(line.level)) + ": " + line.text);
    return out;
  }

  platform::HeadlessServices services{engine};
};

}  // namespace kalameh::test
