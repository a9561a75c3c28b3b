/*
 * Describes the play components to the type registry, tying text names to member pointers so that
 * operations and values can be reached by name. One entry point adds the types; the small ones are
 * described in a single chain each, while the controller's builder is handed in turn to helpers
 * for its operations, its plain values and its references. The strings are a contract of their
 * own: renaming a C++ member leaves them valid, but changing a string breaks whatever still uses
 * the old name.
 */
#include "game/play/RegisterPlayTypes.h"

#include "platform/object/FieldJson.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "game/play/TxtBtn.h"
#include "game/play/adpelorin.h"
#include "game/play/animBaranda.h"
#include "game/play/btns.h"
#include "game/play/gamemaneger.h"

namespace kalameh {

namespace {

using nlohmann::json;
using platform::TypeRegistry;

void RegisterKeysAndCells(TypeRegistry& registry) {
  // The key's letter is given out twice, as the field "Character" and as "letter" in the object's
  // dump, so both names have to stay.
  registry.add<btns>("btns")
      .op("sendChar", &btns::sendChar)
      .field("Character", &btns::Character)
      .ref(&btns::_btns)
      .objectDump([](const btns& key, json& o) { o["letter"] = platform::ToFieldJson(key.Character); });
  // Two operations here differ by little more than case: ClearChar empties the cell itself, while
  // cleanChar only passes the cell's Id to the controller that owns it.
  registry.add<TxtBtn>("TxtBtn")
      .op("ClearChar", &TxtBtn::ClearChar)
      .op("cleanChar", &TxtBtn::cleanChar)
      .field("Id", &TxtBtn::Id)
      .field("isFromHelp", &TxtBtn::isFromHelp)
      .ref(&TxtBtn::Txt1)
      .ref(&TxtBtn::img1)
      .ref(&TxtBtn::selfButton)
      .objectDump([](const TxtBtn& cell, json& o) {
        // The id is written for each dumped cell, but a cell without a fill gets no "color" entry
        // at all, so a reader of the dump has to accept its absence.
        o["id"] = cell.Id;
        // A cell's colour is its fill's, which the scene may put on a child over a slot.
        if (const platform::Image* fill = cell.img1.get()) o["color"] = platform::ToFieldJson(fill->color());
      });
}

void RegisterOverlayAndPromotion(TypeRegistry& registry) {
  registry.add<animBaranda>("animBaranda")
      .op("baranda", &animBaranda::baranda)
      .op("marhalaNext", &animBaranda::marhalaNext)
      .ref(&animBaranda::_animator);
  // No animator reference is registered for the promotion, since it looks one up on its own object
  // at each trigger. Its two fields are working copies: inestall reads the flag afresh from the
  // preferences and a payment reads the balance afresh, so setting them here changes neither.
  registry.add<adpelorin>("adpelorin")
      .op("adin", &adpelorin::adin)
      .op("adclose", &adpelorin::adclose)
      .op("inestall", &adpelorin::inestall)
      .field("emtiyaz", &adpelorin::emtiyaz)
      .field("adrewardpelorin", &adpelorin::adrewardpelorin);
}

// A registered name need not match its method: "GetState" runs GetStateByNumber and
// "PlayStageEnterAnimation" runs StartStageEnterAnimation. The text "adpelorinShow" must stay as
// it is, because PlayScreen::refuseForCoins schedules the delayed promotion by that string.
void RegisterControllerOperations(platform::TypeBuilder<gamemaneger>& type) {
  type.op("GetState", &gamemaneger::GetStateByNumber)
      .op("cleanchar", &gamemaneger::cleanchar)
      .op("checkAnswer", &gamemaneger::checkAnswer)
      .op("branda", &gamemaneger::branda)
      .op("nextMarhala", &gamemaneger::nextMarhala)
      .op("GoToNextLevel", &gamemaneger::GoToNextLevel)
      .op("UpdateLevelText", &gamemaneger::UpdateLevelText)
      .op("shafhaStart", &gamemaneger::shafhaStart)
      .op("GetDataFromDataBase", &gamemaneger::GetDataFromDataBase)
      .op("setDataForBtns", &gamemaneger::setDataForBtns)
      .op("CreatGameObject", &gamemaneger::CreatGameObject)
      .op("PlayStageEnterAnimation", &gamemaneger::StartStageEnterAnimation)
      .op("GetHelp", &gamemaneger::GetHelp)
      .op("adpelorinShow", &gamemaneger::adpelorinShow)
      .op("sedaChakosh", &gamemaneger::sedaChakosh)
      .op("tabligh", &gamemaneger::tabligh);
}

void RegisterControllerFields(platform::TypeBuilder<gamemaneger>& type) {
  using g = gamemaneger;
  // The state names after CurrenState carry no numbers and are told apart by position alone, so a
  // state added to the enum needs its name at the same place in the list. The field shemareshClick
  // mirrors a saved counter: a value set here is used by the next level transition, but the next
  // scene entry overwrites it from the store.
  type.field("adrewardpelorin", &g::adrewardpelorin)
      .field("btnclickaudio", &g::btnclickaudio)
      .field("btncleneaudio", &g::btncleneaudio)
      .field("wrongaudio", &g::wrongaudio)
      .field("winaudio", &g::winaudio)
      .field("chakoshaudio", &g::chakoshaudio)
      .field("btnsClickPlay", &g::btnsClickPlay)
      .field("helpaudio", &g::helpaudio)
      .field("CurrenState", &g::CurrenState, {"Redy", "InGame", "WinGame"})
      .field("Level", &g::Level)
      .field("levelbtns", &g::levelbtns)
      .field("Level2", &g::Level2)
      .field("levelbtns2", &g::levelbtns2)
      .field("dastaBandy", &g::dastaBandy)
      .field("shemareshClick", &g::shemareshClick)
      .field("BtnCharacter", &g::BtnCharacter)
      .field("Answer", &g::Answer)
      .field("AnswerBarandastring", &g::AnswerBarandastring)
      .field("GetAnswer", &g::GetAnswer)
      .field("num", &g::num)
      .field("counter", &g::counter)
      .field("move", &g::move)
      .field("NumChar", &g::NumChar)
      .field("RowsConter", &g::RowsConter)
      .field("emtiyaz", &g::emtiyaz)
      .field("initialPosition", &g::initialPosition)
      .field("isRevealedByHelp", &g::isRevealedByHelp)
      .field("answerChecked", &g::answerChecked)
      .field("answerCellDelay", &g::answerCellDelay)
      .field("letterButtonDelay", &g::letterButtonDelay)
      .field("bottomButtonDelay", &g::bottomButtonDelay)
      .field("isStageAnimating", &g::isStageAnimating);
}

void RegisterControllerRefs(platform::TypeBuilder<gamemaneger>& type) {
  using g = gamemaneger;
  // References are passed without a text name, unlike the fields above. Several are the members
  // PlayScreen::Over picks by name from a controller, so renaming one in C++ means changing that
  // template too. The list btnChar is rebuilt by PlayScreen::findKeys, which discards earlier
  // entries.
  type.ref(&g::AudioSource_)
      .ref(&g::ImgSoal)
      .ref(&g::Imgjavab)
      .ref(&g::AnswerBaranda)
      .ref(&g::chakoshTedadText)
      .ref(&g::levelText)
      .ref(&g::AllText)
      .ref(&g::EnterBtns)
      .ref(&g::pref_btn)
      .ref(&g::pref_enfegar)
      .ref(&g::Rows)
      .ref(&g::btnChar)
      .ref(&g::btnhelp)
      .ref(&g::winPanelAnimation)
      .ref(&g::BottomButtons);
}

}  // namespace

void RegisterPlayTypes() {
  TypeRegistry& registry = TypeRegistry::instance();
  RegisterKeysAndCells(registry);
  RegisterOverlayAndPromotion(registry);
  // Kept in a named variable because the three helpers take the builder by non-const reference and
  // go on describing the same type.
  platform::TypeBuilder<gamemaneger> controller = registry.add<gamemaneger>("gamemaneger");
  RegisterControllerOperations(controller);
  RegisterControllerFields(controller);
  RegisterControllerRefs(controller);
}

}  // namespace kalameh
