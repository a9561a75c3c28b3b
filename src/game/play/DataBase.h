#pragma once
// DataBase: one record of a picture scene's level table, authored with the scene (one
// record per level index). It carries one data set per picture category; category 1
// reads the first four fields, category 2 the last four. Nothing in play ever changes
// a record.

#include <string>
#include <vector>

#include "platform/ui/Picture.h"

namespace kalameh {

struct DataBase {
  // --- category 1: picture to word ---
  platform::Picture ImgLevel;             // the question picture
  std::vector<std::u16string> Answer;     // one string per word, in reading order; a code unit per cell
  std::vector<std::string> AnswerBaranda; // display text of the answer (UTF-8); element 0 is shown
  std::vector<char16_t> BtnChar;          // the letters of the letter keys, in key order
  // --- category 2: combined pictures ---
  platform::Picture ImgLevel2;
  std::vector<std::u16string> Answer2;
  std::vector<std::string> AnswerBaranda2;
  std::vector<char16_t> BtnChar2;
};

}  // namespace kalameh
