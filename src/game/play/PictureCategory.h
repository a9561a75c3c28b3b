#pragma once
// PictureCategory: what sets the two picture categories apart in the picture controller
// gamemaneger — category 1 (picture to word: `Level`, the chosen `levelbtn`, the saved
// frontier "level", 513 levels, its own milestones and mission, the record's first
// columns) and category 2 (combined pictures: `Level2`, `levelbtn2`, "level2", 174
// levels, the record's last columns). The controller's level bookkeeping is written once
// over a category instead of once per category.
//
// A category is a short-lived view over the controller's fields, valid while that
// controller lives, and never stored. Main thread only.

#include <cstdint>
#include <optional>
#include <span>

#include "game/play/DataBase.h"

namespace kalameh {

class gamemaneger;

class PictureCategory {
 public:
  // The category the controller plays (its dastaBandy); none for a number other than 1 or 2.
  static std::optional<PictureCategory> Of(gamemaneger& controller);
  // Whether the controller's level is the saved frontier of its category (false with none).
  static bool AtFrontier(const gamemaneger& controller);

  int& level() const;
  const char* frontierKey() const { return rule_.frontierKey; }
  int fullCap() const { return rule_.fullCap; }
  // The last level index play may reach with this table (see gamemaneger::lastLevel).
  int lastLevel() const;
  // The saved frontier; a damaged store's negative value reads as the first level, so
  // the first win there writes a sound value back.
  int savedFrontier() const;

  // The scene start: the chosen level is copied, the level starts at the saved frontier,
  // and a table shorter than the category's levels is warned of once.
  void begin() const;
  // The level start: a level chosen on the level page (1-based; below 1 plays the first)
  // is taken and consumed.
  void takeChosenLevel() const;
  // A right answer: the first solution of the frontier pays `coins` and moves the frontier
  // on (not at the cap: a re-solve there pays nothing, as the last level does with a full
  // table); the level moves on past the solved one either way.
  void creditWin(std::int32_t coins) const;
  // How this category's first solutions count for the daily missions.
  void (*mission() const)(int) { return rule_.mission; }
  // Whether the coin-notice panel opens as this level is about to start. Each category
  // tests its own list only: a category-1 scene keeps Level2 at whatever the scene gave
  // it (3 by default, itself a category-2 milestone).
  bool milestoneAhead() const;

  // This category's columns of a record.
  const platform::Picture& picture(const DataBase& record) const { return record.*rule_.picture; }
  // Loads the record's answer, display strings, key letters and question picture.
  void load(const DataBase& record) const;

 private:
  struct Rule {
    int gamemaneger::* level;
    int gamemaneger::* chosenCopy;
    std::int32_t* chosen;
    const char* frontierKey;
    int fullCap;
    std::span<const int> milestones;
    void (*mission)(int);
    platform::Picture DataBase::* picture;
    std::vector<std::u16string> DataBase::* answer;
    std::vector<std::string> DataBase::* display;
    std::vector<char16_t> DataBase::* keys;
  };
  PictureCategory(gamemaneger& controller, const Rule& rule) : c_(controller), rule_(rule) {}
  static const Rule* RuleOf(const gamemaneger& controller);
  static int SavedFrontier(const gamemaneger& controller, const Rule& rule);

  gamemaneger& c_;
  const Rule& rule_;
};

}  // namespace kalameh
