#pragma once
// A player's journey through the real game: the kalameh binary in its headless mode,
// fed a script of taps, typed letters, waits and scripted network answers, and the
// dumps it printed, read the way a player reads the screen (texts, pictures, what a
// press would act on) and the way the game keeps its word (the saved preferences).

#include <gtest/gtest.h>


#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/DumpReading.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {

// The device's date and time at the start of every journey, unless it says otherwise.
inline constexpr const char* kJourneyDay = "2026-12-22 12:00:00";

// Script pieces, with the waits the scenes' animations need: the menu's entrance and a
// level page's pop-in end within 1.5 s, a level's entrance within 3 s, the win panel's
// within 2 s.
namespace step {
inline std::string MenuIn() { return "wait 1.5\n"; }
inline std::string Tap(const std::string& path) { return "tap " + path + "\n"; }
inline std::string Type(const std::string& letters) { return "type " + letters + "\n"; }
inline std::string Dump() { return "dump\n"; }
// A category button of the menu, then its level page has come in.
inline std::string OpenCategory(const std::string& button) { return Tap("Canvas/" + button) + "wait 1.5\n"; }
// Level n (from 1) on its page of 21, then its entrance has ended.
inline std::string OpenLevel(int n) {
  return Tap("Canvas/Pages/Page " + std::to_string((n - 1) / 21 + 1) + "/Level " + std::to_string(n)) + "wait 3\n";
}
inline std::string WinShown() { return "wait 2\n"; }
inline std::string Next() { return Tap("Canvas/WinLayer/WinPanel/Card/Next") + "wait 3\n"; }
// The home control of a play scene or a level page, then the menu has come in.
inline std::string Home() { return Tap("Canvas/Back") + "wait 1.5\n"; }
inline std::string OpenMissions() { return Tap("Canvas/DailyMission") + "wait 0.6\n"; }
inline std::string OpenCalendar() { return Tap("Canvas/DailyReward") + "wait 0.6\n"; }
}  // namespace step

struct Journey {
  int exitCode = -1;
  std::string err;
  std::vector<nlohmann::json> dumps;

  // Every error-level log line of every dump.
  std::string Errors() const {
    std::string all;
    for (const auto& d : dumps)
      for (const auto& l : d["log"])
        if (l["level"] == "error") all += l["text"].get<std::string>() + "\n";
    return all;
  }
};

// Runs the script through the game's binary with --seed 7, the device clock at `clock`
// and the extra options.
inline Journey Play(const std::string& script, const std::vector<std::string>& extra = {},
                    const std::string& clock = kJourneyDay) {
  std::vector<std::string> args = {"--headless", "--seed", "7", "--clock", clock};
  args.insert(args.end(), extra.begin(), extra.end());
  const ProcessResult r = RunWithScript(GameBinary(), args, script);
  Journey j;
  j.exitCode = r.exitCode;
  j.err = r.err;
  j.dumps = DumpsIn(r.out);
  return j;
}

// A data folder of its own for a journey that restarts the game; removed with it.
class SaveFolder {
 public:
  explicit SaveFolder(const std::string& name) : folder_("journey-" + name) {}
  std::vector<std::string> Option() const { return {"--data-dir", folder_.string()}; }

 private:
  TempFolder folder_;
};

// --- reading a dump as a player reads the screen ---

inline std::string Field(const nlohmann::json& dump, const std::string& path, const char* field) {
  const nlohmann::json o = ObjectAt(dump, path);
  if (o.is_null()) return "<no object>";
  return o.contains(field) ? o[field].get<std::string>() : "<no " + std::string(field) + ">";
}
inline std::string TextOf(const nlohmann::json& dump, const std::string& path) { return Field(dump, path, "text"); }
inline std::string PictureOf(const nlohmann::json& dump, const std::string& path) {
  return Field(dump, path, "picture");
}
inline bool Shown(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json o = ObjectAt(dump, path);
  return !o.is_null() && o["shown"] == true;
}
// Whether a press on the object would act (shown, enabled, interactable).
inline bool Pressable(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json o = ObjectAt(dump, path);
  return !o.is_null() && o.value("interactable", false);
}
// The letters of the shown letter keys, sorted.
inline std::vector<std::string> ShownKeyLetters(const nlohmann::json& dump) {
  std::vector<std::string> letters;
  for (const auto& o : dump["objects"])
    if (o.contains("letter") && o["shown"] == true && o["letter"] != "") letters.push_back(o["letter"]);
  std::sort(letters.begin(), letters.end());
  return letters;
}
inline int Count(const nlohmann::json& array, const std::string& what) {
  int n = 0;
  for (const auto& e : array) n += e == what;
  return n;
}
// Calls on animation controllers since the last dump with that state or parameter.
inline int AnimCalls(const nlohmann::json& dump, const std::string& name) {
  int n = 0;
  for (const auto& a : dump["anim"]) n += a["name"] == name;
  return n;
}
inline bool HasAd(const nlohmann::json& dump, const std::string& prefix) {
  for (const auto& a : dump["ads"])
    if (a.get<std::string>().rfind(prefix, 0) == 0) return true;
  return false;
}
inline int Coins(const nlohmann::json& dump) { return dump["values"]["emtiyazmanager.emtiyaz"].get<int>(); }
inline nlohmann::json Pref(const nlohmann::json& dump, const std::string& key) {
  return dump["prefs"].contains(key) ? dump["prefs"][key] : nlohmann::json();
}

}  // namespace kalameh::test
