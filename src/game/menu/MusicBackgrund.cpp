/*
 * Awake either claims the class-wide instance or destroys its own object, returning before a
 * duplicate can replace the first.
 */
#include "game/menu/MusicBackgrund.h"

#include "platform/object/Engine.h"

namespace kalameh {

void MusicBackgrund::Awake() {
  if (MusicBackgrund* first = instance.get(); first && first != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance = this;
  engine().DontDestroyOnLoad(gameObject());
}

}  // namespace kalameh
