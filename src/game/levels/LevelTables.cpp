/*
 * Turns the three content files into the tables that the play scenes read. LoadAll has each file
 * read under its own rules, converts the resulting levels into records and stores the set in one
 * static Tables object; Pictures and Proverbs hand out references into that object.
 */
#include "game/levels/LevelTables.h"

#include <string>

#include "platform/text/Utf.h"

namespace kalameh {

namespace {

struct Tables {
  std::vector<DataBase> pictures;
  std::vector<DataBase> combined;
  std::vector<DataBase3> proverbs;
};

Tables& Loaded() {
  static Tables tables;
  return tables;
}

std::vector<char16_t> Letters(const std::u16string& keys) { return {keys.begin(), keys.end()}; }

}  // namespace

LevelContent::Rules LevelTables::PictureRules() {
  LevelContent::Rules rules;
  rules.maxRecords = 5130;
  return rules;
}

// Starts from the picture rules, so a change to the keys or rows there applies here too; just the
// record bound differs.
LevelContent::Rules LevelTables::CombinedRules() {
  LevelContent::Rules rules = PictureRules();
  rules.maxRecords = 1740;
  return rules;
}

// With keysGiven off the levels carry no keys of their own, which is why ToProverbTable copies
// none.
LevelContent::Rules LevelTables::ProverbRules() {
  LevelContent::Rules rules;
  rules.keyCount = 28;
  rules.keysGiven = false;
  rules.rowCount = 4;
  rules.metrics.raiseByLastRow = {0, 40, 80, 110};
  rules.maxLetters = 28;
  rules.maxRecords = 650;
  return rules;
}

void LevelTables::LoadAll(const std::filesystem::path& contentFolder) {
  Tables fresh;
  fresh.pictures = ToPictureTable(LevelContent::Load(contentFolder / kPictureFile, PictureRules()), 1);
  fresh.combined = ToPictureTable(LevelContent::Load(contentFolder / kCombinedFile, CombinedRules()), 2);
  fresh.proverbs = ToProverbTable(LevelContent::Load(contentFolder / kProverbFile, ProverbRules()));
  // Reached after all three loads and conversions have succeeded; a throw above discards fresh
  // alone. A repeated load replaces the records, so pointers to single records do not outlive it.
  Loaded() = std::move(fresh);
}

const std::vector<DataBase>& LevelTables::Pictures(int category) {
  // Any category other than 2, not just 1, yields the picture table.
  return category == 2 ? Loaded().combined : Loaded().pictures;
}

const std::vector<DataBase3>& LevelTables::Proverbs() { return Loaded().proverbs; }

std::vector<DataBase> LevelTables::ToPictureTable(const std::vector<LevelContent::Level>& levels, int category) {
  std::vector<DataBase> table;
  for (const LevelContent::Level& level : levels) {
    DataBase record;
    if (category == 2) {
      record.ImgLevel2 = level.picture;
      record.Answer2 = level.answer;
      record.AnswerBaranda2 = {level.display};
      record.BtnChar2 = Letters(level.keys);
    } else {
      record.ImgLevel = level.picture;
      record.Answer = level.answer;
      record.AnswerBaranda = {level.display};
      record.BtnChar = Letters(level.keys);
    }
    table.push_back(std::move(record));
  }
  return table;
}

std::vector<DataBase3> LevelTables::ToProverbTable(const std::vector<LevelContent::Level>& levels) {
  std::vector<DataBase3> table;
  for (const LevelContent::Level& level : levels) table.push_back({level.picture, level.answer, {level.display}});
  return table;
}

}  // namespace kalameh
