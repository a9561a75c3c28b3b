#pragma once
// DataBase3: one proverb level of the scene's level table (authored with the scene, one
// record per level index from 0). The controller never changes a record; it keeps its
// own copies of the arrays for the level being played.

#include <string>
#include <vector>

#include "platform/ui/Picture.h"

namespace kalameh {

struct DataBase3 {
  // The question picture; after a win it is also the answer picture.
  platform::Picture ImgLevel;
  // The proverb's words in reading order; every UTF-16 code unit of every word is one
  // answer cell and one key letter (a space or a zero-width non-joiner included).
  std::vector<std::u16string> Answer;
  // The proverb as shown after a win (UTF-8); only element 0 is shown.
  std::vector<std::string> AnswerBaranda;
};

}  // namespace kalameh
