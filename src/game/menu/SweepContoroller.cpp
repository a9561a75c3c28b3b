/*
 * Slides a paged level list to the player's current level and closes the buttons beyond it. Awake
 * takes the category, the saved frontiers and the container's resting position; Start relies on
 * them, picks the category's row and hands it to the turning step and then the locking step. A
 * page turn, by button or at start, changes currentPage and targetPos together, so the two stay in
 * step.
 */
#include "game/menu/SweepContoroller.h"

#include <algorithm>

#include "game/menu/start.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "game/state/PrefKeys.h"

namespace kalameh {

namespace {
std::int32_t SavedProgress(const platform::Prefs* prefs, const char* key) {
  if (!prefs) return 0;
  return std::max<std::int32_t>(0, prefs->GetInt(key, 0));
}
}  // namespace

void SweepContoroller::Awake() {
  dastabandy = start::dastabandy;
  const platform::Prefs* prefs = engine().hasServices() ? engine().services().prefs.get() : nullptr;
  level = SavedProgress(prefs, PrefKeys::kLevel);
  level2 = SavedProgress(prefs, PrefKeys::kLevel2);
  level3 = SavedProgress(prefs, PrefKeys::kLevel3);
  currentPage = 1;
  if (platform::RectTransform* pages = levelpagesRect.get()) targetPos = pages->localPosition();
}

void SweepContoroller::Start() {
  Category c{};
  if (!CategoryRow(c)) return;
  TurnToCurrentLevel(c);
  LockAfter(c);
}

bool SweepContoroller::CategoryRow(Category& out) const {
  switch (dastabandy) {
    // The row is progress, page thresholds and highest locked index. Here 24 thresholds can reach
    // page 25, which begins at index 504 and so covers index 512.
    case 1: out = {level, 24, 512}; return true;
    case 2: out = {level2, 8, 173}; return true;
    case 3: out = {level3, 7, 159}; return true;
    default: return false;
  }
}

void SweepContoroller::TurnToCurrentLevel(const Category& c) {
  for (std::int32_t k = 1; k <= c.thresholds; ++k) {
    // A frontier of 45 passes 21 and 42 but not 63, so Next runs twice and page 3, indexes 42 to
    // 62, comes into view.
    if (c.progress < kButtonsPerPage * k) break;
    Next();
  }
}

void SweepContoroller::LockAfter(const Category& c) {
  // Counted in 64 bits: a damaged frontier of the largest int must not wrap to a lock of everything.
  const std::int64_t last = std::min<std::int64_t>(c.highestLocked, std::int64_t(allBtnLevel.size()) - 1);
  // The button at index progress is the current level and stays open. An empty list makes last -1,
  // so nothing is locked.
  for (std::int64_t i = std::int64_t{c.progress} + 1; i <= last; ++i) {
    platform::GameObject* button = allBtnLevel[static_cast<std::size_t>(i)].get();
    if (!button) continue;
    if (auto* image = button->GetComponent<platform::Image>()) image->setPicture(imgluck);
    if (auto* press = button->GetComponent<platform::Button>()) press->setEnabled(false);
  }
}

void SweepContoroller::Next() {
  if (currentPage >= maxpage) return;
  currentPage += 1;
  // The step is added to the previous target, not to the container's position in mid-slide, so
  // quick presses still land on whole pages.
  targetPos = targetPos + pagestep;
  MovePage();
}

void SweepContoroller::Previous() {
  if (currentPage <= 1) return;
  currentPage -= 1;
  targetPos = targetPos - pagestep;
  MovePage();
}

void SweepContoroller::MovePage() {
  if (platform::RectTransform* pages = levelpagesRect.get())
    platform::DOLocalMove(*pages, targetPos, tweenTime).SetEase(tweenType);
}

}  // namespace kalameh
