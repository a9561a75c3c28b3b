#pragma once
// The keys of the preference store that the saved state and play own. Integers are
// 32-bit signed; a missing key reads as the default noted here. The mission and reward
// keys ("DailyMission_...", "DailyReward_...") are constants of the components that
// own them.

namespace kalameh::PrefKeys {

// Coin balance; 20, written on the first run by the coin counter.
inline constexpr char kMyEmtiyaz[] = "myEmtiyaz";
// Frontier of category 1 (picture to word): 0-based index of the first unsolved level; 0.
inline constexpr char kLevel[] = "level";
// Frontier of category 2 (combined pictures); 0.
inline constexpr char kLevel2[] = "level2";
// Frontier of category 3 (proverbs); 0.
inline constexpr char kLevel3[] = "level3";
// Comma-separated 0-based indices of the proverb levels solved at least once; "".
inline constexpr char kProverbCompletedLevels[] = "Proverb_Completed_Levels";
// Play-scene entries and level transitions, spacing the interstitials and the promotion; 0.
inline constexpr char kShemareshClick[] = "shemareshClick";
// 1 once the sibling-game reward has been paid; 0.
inline constexpr char kAdpelorin[] = "adpelorin";
// Music and sound switches: 1 on, anything else off; default the settings' own value.
inline constexpr char kSedamusic[] = "sedamusic";
inline constexpr char kSedasound[] = "sedasound";

}  // namespace kalameh::PrefKeys
