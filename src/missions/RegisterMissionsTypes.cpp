/*
 * Registers the mission manager's type and a reset that empties its class-wide Instance, leaving
 * the next manager to wake free to register.
 */
#include "missions/RegisterMissionsTypes.h"

#include "missions/DailyMissionManager.h"
#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterMissionsTypes() {
  platform::TypeRegistry::instance().add<DailyMissionManager>("DailyMissionManager");
  platform::ClassValues::instance().addReset("DailyMissionManager", [] { DailyMissionManager::Instance = {}; });
}

}  // namespace kalameh
