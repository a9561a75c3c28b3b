#pragma once
// The texts the proverb play writes: log lines and the level caption, byte for byte as
// the game has always written them (players' bug reports and tools search for them).

namespace kalameh::ProverbTexts {

// The level table is missing or empty (error).
inline constexpr char kDbEmpty[] = "DB is empty in gamemaneger3";
// No letter key is shown in the scene when the keys get their letters (warning).
inline constexpr char kNoKeys[] = "هیچ دکمهای با Tag = btnCharacter پیدا نشد.";
// A typed solution of a proverb already in the completed list, followed by its index (info).
inline constexpr char kAlreadySolved[] = "این مرحله قبلاً حل شده است: ";
// A first solution or reveal with no live mission manager (warning).
inline constexpr char kNoMissionManager[] = "DailyMissionManager در صحنه یافت نشد! ماموریت ضربالمثل ثبت نشد.";
// A reveal of a proverb already in the completed list (info).
inline constexpr char kRevealAlreadySolved[] = "مرحله قبلاً حل شده؛ جایزه دوباره داده نمیشود.";
// The level caption, followed by the level number in Persian digits.
inline constexpr char kLevelCaption[] = "مرحله ";

}  // namespace kalameh::ProverbTexts
