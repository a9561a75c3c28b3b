/*
 * Describes the letter key and the proverb controller to the type registry, tying string names to
 * their operations and fields and listing the references they hold. The public entry point
 * registers the key in one chain, then obtains one builder for the controller and hands it to
 * three helpers in turn. Each helper adds to that same builder. The names are plain strings, so
 * renaming a C++ member leaves them as they were, and lookups by name depend on them.
 */
#include "game/proverb/RegisterProverbTypes.h"

#include "platform/object/FieldJson.h"
#include "platform/object/TypeRegistry.h"
#include "game/proverb/btns3.h"
#include "game/proverb/gamemaneger3.h"

namespace kalameh {

namespace {

using nlohmann::json;
using G = gamemaneger3;

// The dump adds the key's current Character under "letter", passed through ToFieldJson because it
// is a single UTF-16 code unit and not a string.
void RegisterKey(platform::TypeRegistry& registry) {
  registry.add<btns3>("btns3")
      .op("sendChar", &btns3::sendChar)
      .field("Character", &btns3::Character)
      .ref(&btns3::_btns)
      .objectDump([](const btns3& key, json& object) { object["letter"] = platform::ToFieldJson(key.Character); });
}

// Operations are member functions bound by name. Some change saved state or spend coins, such as
// helpjavab and SaveProverbLevelCompleted, so calling one by name has the same effects as calling
// it in play.
void RegisterOperations(platform::TypeBuilder<G>& type) {
  type.op("GetDataFromDataBase", &G::GetDataFromDataBase)
      .op("CreatGameObject", &G::CreatGameObject)
      .op("setDataForBtns", &G::setDataForBtns)
      .op("GetState", &G::GetState)
      .op("cleanchar", &G::cleanchar)
      .op("checkAnswer", &G::checkAnswer)
      .op("branda", &G::branda)
      .op("nextMarhala", &G::nextMarhala)
      .op("GoToNextLevel", &G::GoToNextLevel)
      .op("ClearLevel", &G::ClearLevel)
      .op("shafhaStart", &G::shafhaStart)
      .op("SaveProverbLevelCompleted", &G::SaveProverbLevelCompleted)
      .op("UpdateLevelText", &G::UpdateLevelText)
      .op("GetHelp", &G::GetHelp)
      .op("helpjavab", &G::helpjavab)
      .op("adpelorinShow", &G::adpelorinShow)
      .op("sedaChakosh", &G::sedaChakosh)
      .op("tabligh", &G::tabligh)
      .op("playHelpSound", &G::playHelpSound)
      .op("StartEntranceAnimation", &G::StartEntranceAnimation);
}

// The names given for CurrenState follow the numeric order of GameState3: 0 Redy, 1 InGame, 2
// WinGame; a reordered enum needs the same change here. LevelKey and CompletedLevelsKey are
// static, so no pointer to member exists for them and a lambda returns the value.
// entranceAnimation is reported as whether its coroutine is running, not as the handle.
void RegisterFields(platform::TypeBuilder<G>& type) {
  type.field("Level", &G::Level)
      .field("Answer", &G::Answer)
      .field("AnswerBarandastring", &G::AnswerBarandastring)
      .field("NumChar", &G::NumChar)
      .field("GetAnswer", &G::GetAnswer)
      .field("helpLocked", &G::helpLocked)
      .field("counter", &G::counter)
      .field("move", &G::move)
      .field("RowsConter", &G::RowsConter)
      .field("BtnCharacter", &G::BtnCharacter)
      .field("btnclickaudio", &G::btnclickaudio)
      .field("btncleneaudio", &G::btncleneaudio)
      .field("wrongaudio", &G::wrongaudio)
      .field("winaudio", &G::winaudio)
      .field("chakoshaudio", &G::chakoshaudio)
      .field("btnsClickPlay", &G::btnsClickPlay)
      .field("helpaudio", &G::helpaudio)
      .field("emtiyaz", &G::emtiyaz)
      .field("levelbtns", &G::levelbtns)
      .field("num", &G::num)
      .field("CurrenState", &G::CurrenState, {"Redy", "InGame", "WinGame"})
      .field("initialPosition", &G::initialPosition)
      .field("shemareshClick", &G::shemareshClick)
      .field("currentLevelFinished", &G::currentLevelFinished)
      .field("LevelKey", [](const G&) -> json { return G::LevelKey; })
      .field("CompletedLevelsKey", [](const G&) -> json { return G::CompletedLevelsKey; })
      .field("adrewardpelorin", &G::adrewardpelorin)
      .field("entranceAnimation", [](const G& g) -> json { return g.IsCoroutineRunning(g.entranceAnimation); });
}

// References are passed without a name, both single ones and whole vectors such as Rows, AllText
// and btnChar.
void RegisterReferences(platform::TypeBuilder<G>& type) {
  type.ref(&G::ImgSoal)
      .ref(&G::pref_btn)
      .ref(&G::Rows)
      .ref(&G::AllText)
      .ref(&G::EnterBtns)
      .ref(&G::btnChar)
      .ref(&G::Imgjavab)
      .ref(&G::AnswerBaranda)
      .ref(&G::chakoshTedadText)
      .ref(&G::btnhelp)
      .ref(&G::winPanelAnimation)
      .ref(&G::AudioSource_)
      .ref(&G::levelText)
      .ref(&G::pref_enfegar)
      .ref(&G::bottomButtons);
}

}  // namespace

void RegisterProverbTypes() {
  platform::TypeRegistry& registry = platform::TypeRegistry::instance();
  RegisterKey(registry);
  platform::TypeBuilder<G> controller = registry.add<G>("gamemaneger3");
  RegisterOperations(controller);
  RegisterFields(controller);
  RegisterReferences(controller);
}

}  // namespace kalameh
