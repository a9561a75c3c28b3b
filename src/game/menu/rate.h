#pragma once
// rate: the store links of the main menu, opened in the Myket store app.
//
// Each operation asks the Intents service to view one link. When no app takes it (the
// store app is not installed) the player sees nothing; the information line
// "bazaar or myket nasb nist!" is logged, and nothing is retried or changed.

#include <string>

#include "platform/object/Component.h"

namespace kalameh {

class rate : public platform::Component {
 public:
  // "myket://comment?id=<package>": the game's rating and comment page.
  void getRateToGame();
  // "myket://developer/<developer>": the maker's other apps.
  void barnamaha();
  // "myket://details?id=<package>": the game's page, for updating.
  void checkUpdat();

 private:
  void Open(const std::string& uri);
};

}  // namespace kalameh
