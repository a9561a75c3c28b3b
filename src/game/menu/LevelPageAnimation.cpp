/*
 * Pops in a page's buttons through one coroutine. PlayAnimation replaces the running coroutine
 * with a new PopIn, which waits for the frame's end, has GroupRows order the buttons by position,
 * then shrinks them all and starts one delayed scale tween per button.
 */
#include "game/menu/LevelPageAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenShortcuts.h"

namespace kalameh {

namespace {
// Positions come from the anchored position where there is a RectTransform, otherwise from the
// local position. Neither depends on the button's own scale, so a half-grown page still groups the
// same way.
platform::Vec2 Place(const platform::Button* b) {
  const platform::RectTransform* r = b->gameObject().rectTransform();
  return r ? r->anchoredPosition() : b->transform().localPosition().xy();
}

// Sorts by the page order: a clearly higher button first, else the one more to the left.
// That order is not transitive across rows, so an insertion sort (well defined for any
// comparison) does it instead of std::sort, whose behaviour would then be undefined.
void SortForRows(std::vector<platform::Button*>& buttons, float tolerance) {
  auto before = [tolerance](const platform::Button* a, const platform::Button* b) {
    const platform::Vec2 pa = Place(a), pb = Place(b);
    if (std::fabs(pa.y - pb.y) > tolerance) return pa.y > pb.y;
    return pa.x < pb.x;
  };
  for (std::size_t i = 1; i < buttons.size(); ++i)
    for (std::size_t j = i; j > 0 && before(buttons[j], buttons[j - 1]); --j) std::swap(buttons[j], buttons[j - 1]);
}
}  // namespace

void LevelPageAnimation::OnEnable() { PlayAnimation(); }

void LevelPageAnimation::Start() { PlayAnimation(); }

void LevelPageAnimation::PlayAnimation() {
  // OnEnable and Start can both arrive before the first pop-in has got past its wait; stopping the
  // earlier coroutine leaves one to do the work.
  if (IsCoroutineRunning(popIn_)) StopCoroutine(popIn_);
  popIn_ = StartCoroutine(PopIn());
}

std::vector<std::vector<platform::Button*>> LevelPageAnimation::GroupRows(std::vector<platform::Button*> buttons,
                                                                          float rowTolerance) {
  SortForRows(buttons, rowTolerance);
  std::vector<std::vector<platform::Button*>> rows;
  for (platform::Button* b : buttons) {
    // Heights are compared with the row's first button, not its latest, so rows cannot creep
    // downwards. With a tolerance of 20 and heights met as 100, 85, 70, the second joins the first
    // (15 apart), but 70 is 30 from 100 and opens a new row.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const std::vector<platform::Button*>& r) {
      return std::fabs(Place(r.front()).y - Place(b).y) <= rowTolerance;
    });
    if (row == rows.end()) rows.push_back({b});
    else row->push_back(b);
  }
  for (auto& row : rows)
    std::stable_sort(row.begin(), row.end(),
                     [](const platform::Button* a, const platform::Button* b) { return Place(a).x < Place(b).x; });
  return rows;
}

platform::Routine LevelPageAnimation::PopIn() {
  co_await platform::WaitForEndOfFrame{};
  std::vector<platform::Button*> buttons = gameObject().GetComponentsInChildren<platform::Button>(true);
  if (buttons.empty()) {
    engine().log().warning("هیچ Button ای داخل " + gameObject().name() + " پیدا نشد!");
    co_return;
  }
  std::vector<std::vector<platform::Button*>> rows = GroupRows(buttons, rowTolerance);
  engine().log().info(gameObject().name() + " - تعداد دکمهها: " + std::to_string(buttons.size()) + " - تعداد ردیفها: " +
                      std::to_string(rows.size()));
  // Old tweens must die before the scale is set, or they would go on writing over it. Later rows
  // wait at startScale during their delay; with the defaults row 2 starts at 0.24 s and ends at
  // 0.59 s.
  for (platform::Button* b : buttons) {
    platform::DOKill(b->transform());
    b->transform().setLocalScale({startScale, startScale, startScale});
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (platform::Button* b : rows[r])
      platform::DOScale(b->transform(), platform::Vec3{1, 1, 1}, duration)
          .SetDelay(rowDelay * static_cast<double>(r))
          .SetEase(platform::Ease::OutBack);
}

}  // namespace kalameh
