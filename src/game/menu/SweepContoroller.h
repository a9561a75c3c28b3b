#pragma once
// SweepContoroller: the page controller of a level-select scene.
//
// The buttons sit on pages of 21 inside one container (levelpagesRect) that slides by
// pagestep per page. When created it copies the menu's category and reads the three
// saved frontiers (a damaged, negative one reads as 0); before the first frame it slides
// to the page of the current level and locks every level after it: the button objects
// of allBtnLevel from index L + 1 up to the category's highest locked index show imgluck
// and their Button is disabled. A list shorter than that is locked as far as it goes.
// Category 0 (the page reached without a choice) does neither.

#include <cstdint>
#include <vector>

#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/object/Vec.h"
#include "platform/routine/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Picture.h"

namespace kalameh {

class SweepContoroller : public platform::Behaviour {
 public:
  static constexpr std::int32_t kButtonsPerPage = 21;

  std::int32_t dastabandy = 0;
  std::int32_t level = 0, level2 = 0, level3 = 0;
  // The lock picture given to closed buttons (scene data).
  platform::Picture imgluck;
  // The category's level buttons in level order, index 0 = level 1 (scene data).
  std::vector<platform::Ref<platform::GameObject>> allBtnLevel;
  std::int32_t maxpage = 1;
  // The page on view, 1-based.
  std::int32_t currentPage = 1;
  // Where the container is moving to, in its parent's local units.
  platform::Vec3 targetPos{};
  platform::Vec3 pagestep{};
  platform::Ref<platform::RectTransform> levelpagesRect;
  float tweenTime = 0.5f;
  platform::Ease tweenType = platform::Ease::OutQuad;

  // The next / previous page; nothing at the last / first page.
  void Next();
  void Previous();
  // Starts the slide of the container to targetPos, on top of any slide running.
  void MovePage();

  void Awake() override;
  void Start() override;

 private:
  struct Category {
    std::int32_t progress;
    std::int32_t thresholds;
    std::int32_t highestLocked;
  };
  // The chosen category's row, or none for a category other than 1, 2, 3.
  bool CategoryRow(Category& out) const;
  void TurnToCurrentLevel(const Category& c);
  void LockAfter(const Category& c);
};

}  // namespace kalameh
