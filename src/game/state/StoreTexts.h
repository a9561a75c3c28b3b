#pragma once
// What the player reads when their saved game is not kept as it should be: short and
// calm, never an error dialog.

namespace kalameh::StoreTexts {

// The saved game found at start could not be used; a new one began.
inline constexpr char kSetAside[] = "ذخیرهٔ قبلی بازی خوانا نبود؛ بازی از نو ذخیره می‌شود.";
// The saved game can be read but not written: nothing of this run is kept.
inline constexpr char kReadOnly[] = "پیشرفت این بار بازی ذخیره نمی‌شود.";
// A save could not be written; the next one tries again.
inline constexpr char kSaveFailing[] = "ذخیرهٔ بازی فعلاً ممکن نیست؛ دوباره امتحان می‌کنیم.";
// The game is open in another tab, which holds the saved game; this one keeps nothing
// until that one is closed.
inline constexpr char kOpenElsewhere[] = "بازی در زبانهٔ دیگری هم باز است؛ تا آن را نبندید، پیشرفت این‌جا ذخیره نمی‌شود.";

}  // namespace kalameh::StoreTexts
