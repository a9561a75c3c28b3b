/*
 * Publishes the state components under string names: the type registry gets each class with its
 * scene references, the class-value registry a reset for each and readers for the coin and hammer
 * counts.
 */
#include "game/state/RegisterStateTypes.h"

#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"
#include "game/state/StoreNotice.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

void RegisterStateTypes() {
  platform::TypeRegistry::instance()
      .add<emtiyazmanager>("emtiyazmanager")
      .ref(&emtiyazmanager::emtiyaz_text);
  platform::TypeRegistry::instance()
      .add<StoreNotice>("StoreNotice")
      .ref(&StoreNotice::note)
      .ref(&StoreNotice::text);
  platform::ClassValues& values = platform::ClassValues::instance();
  // A lambda reads the balance when asked, not at registration.
  values.add("emtiyazmanager.emtiyaz", [] { return emtiyazmanager::emtiyaz; });
  values.add("emtiyazmanager.chakoshTedad", [] { return emtiyazmanager::chakoshTedad; });
  values.addReset("emtiyazmanager", &emtiyazmanager::ResetClassValues);
  values.addReset("StoreNotice", &StoreNotice::ResetClassValues);
}

}  // namespace kalameh
