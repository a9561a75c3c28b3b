#pragma once
// MissionData: one mission of the day, made afresh each time today's list is asked for
// (nothing of the day is kept in memory; the stored day number selects the list).

#include <cstdint>
#include <string>
#include <utility>

#include "game/missions/MissionType.h"

namespace kalameh {

class MissionData {
 public:
  MissionData(MissionType missionType, std::int32_t required, std::string text, std::int32_t coins)
      : type(missionType), requiredCount(required), description(std::move(text)), reward(coins) {}

  // The kind of report that counts.
  MissionType type;
  // The number of reports that completes the mission.
  std::int32_t requiredCount;
  // The Persian line the panel shows.
  std::string description;
  // The coins of the whole day; every mission of one day carries the same value.
  std::int32_t reward;
};

}  // namespace kalameh
