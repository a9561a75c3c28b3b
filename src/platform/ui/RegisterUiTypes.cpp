/*
 * Describes the interface components to the shared TypeRegistry, so that they can be dumped,
 * called by operation name and copied with their references. RegisterUiTypes fetches the registry
 * and hands it to one helper for each group of types. The field getters read a live component and
 * return its value as json; none of them writes a value back.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/object/TypeRegistry.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

using nlohmann::json;

void RegisterCanvas(TypeRegistry& registry) {
  registry.add<Canvas>("Canvas")
      .field("overrideSorting", [](const Canvas& c) -> json { return c.overrideSorting(); })
      .field("sortingOrder", [](const Canvas& c) -> json { return c.sortingOrder(); })
      .field("pointerReceiver", [](const Canvas& c) -> json { return c.hasPointerReceiver(); });
}

void RegisterImages(TypeRegistry& registry) {
  registry.add<Image>("Image")
      .field("enabled", [](const Image& i) -> json { return i.enabled(); })
      .field("picture", [](const Image& i) { return ToFieldJson(i.picture()); })
      .field("color", [](const Image& i) { return ToFieldJson(i.color()); })
      .field("blocksPresses", [](const Image& i) -> json { return i.blocksPresses(); });
  registry.add<RawImage>("RawImage").field("picture", [](const RawImage& i) { return ToFieldJson(i.picture()); });
}

void RegisterLabels(TypeRegistry& registry) {
  // Label is abstract and is described for what its two kinds share, so these fields are listed
  // once and reached through base.
  registry.add<Label>("Label")
      .field("text", [](const Label& l) -> json { return l.text(); })
      .field("color", [](const Label& l) { return ToFieldJson(l.color()); })
      .field("fontSize", [](const Label& l) -> json { return l.fontSize(); });
  registry.add<Text>("Text").base<Label>();
  registry.add<RtlText>("RtlText").base<Label>();
}

void RegisterButton(TypeRegistry& registry) {
  // A binding that names Press still goes through actsOnPress, so a button that is not
  // interactable ignores it.
  registry.add<Button>("Button")
      .op("Press", &Button::Press)
      .field("enabled", [](const Button& b) -> json { return b.enabled(); })
      .field("interactable", [](const Button& b) -> json { return b.interactable(); })
      .field("minHitSize", [](const Button& b) { return ToFieldJson(b.minHitSize()); })
      .refs([](Button& b, RefVisitor& v) {
        // Goes over the button's own bindings, not a copy of the list, so that Instantiate can
        // point a copied button's targets into the copy.
        for (ButtonBinding& binding : b.onClick.mutableBindings()) v.visit(binding.target);
      });
}

void RegisterAudioSource(TypeRegistry& registry) {
  // Play takes no argument, so a binding can name it; PlayOneShot needs a clip, which a binding's
  // optional int cannot carry.
  registry.add<AudioSource>("AudioSource")
      .op("Play", &AudioSource::Play)
      .field("clip", [](const AudioSource& a) { return ToFieldJson(a.clip()); })
      .field("volume", [](const AudioSource& a) -> json { return a.volume(); })
      .field("loop", [](const AudioSource& a) -> json { return a.loop(); })
      .field("playOnStart", [](const AudioSource& a) -> json { return a.playOnStart(); });
}

}  // namespace

void RegisterUiTypes() {
  TypeRegistry& registry = TypeRegistry::instance();
  RegisterCanvas(registry);
  RegisterImages(registry);
  RegisterLabels(registry);
  RegisterButton(registry);
  RegisterAudioSource(registry);
}

}  // namespace platform
