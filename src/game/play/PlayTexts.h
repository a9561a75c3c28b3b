#pragma once
// The texts of picture play that reach the log or the screen, byte for byte as the
// game writes them.

namespace kalameh::PlayTexts {

// Info line when a level that was solved before is solved again.
inline constexpr char kReplayedLevel[] = "این مرحله قبلاً حل شده؛ مأموریت روزانه افزایش پیدا نمیکند.";
// Warning when a first solution finds no live mission manager.
inline constexpr char kNoMissionManager[] = "DailyMissionManager در صحنه یافت نشد! ماموریت روزانه ثبت نشد.";
// The level caption's word, followed by the level number in Persian digits.
inline constexpr char kLevelCaption[] = "مرحله ";
// Errors of the answer overlay's animator.
inline constexpr char kNoOverlayAnimator[] = "Animator component not found on animBaranda object!";
inline constexpr char kNoController[] = "No gamemaneger or gamemaneger3 found in scene!";

}  // namespace kalameh::PlayTexts
