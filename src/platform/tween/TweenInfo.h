#pragma once
// A read-only description of a running tween, for tests and the headless dump.

#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform {

struct TweenInfo {
  // "localScale", "localPosition", "position", "anchoredPosition", "localRotation",
  // "punchScale" or "sequence".
  std::string what;
  double delay = 0;     // seconds before the first cycle
  double duration = 0;  // seconds of one cycle (a sequence: its whole timeline)
  double elapsed = 0;   // seconds advanced so far, the delay included
  int loops = 1;        // -1: without end
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaledTime = false;
};

}  // namespace platform
