/*
 * Polls the page controller every frame and rewrites the label, so a page turn needs no call to
 * this component.
 */
#include "game/scenes/PageCaption.h"

#include "game/menu/SweepContoroller.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/RtlText.h"
#include "game/play/ToPersianNumber.h"

namespace kalameh {

void RegisterPageCaption(platform::TypeRegistry& registry) {
  registry.add<PageCaption>("PageCaption").ref(&PageCaption::pages);
}

void PageCaption::Update() {
  const SweepContoroller* controller = pages.get();
  auto* label = gameObject().GetComponent<platform::RtlText>();
  if (!controller || !label) return;
  // With currentPage 2 and maxpage 9 the line reads "صفحه ۲ از ۹"; the page number is shown as
  // stored.
  label->setText("صفحه " + ToPersianNumber(controller->currentPage) + " از " + ToPersianNumber(controller->maxpage));
}

}  // namespace kalameh
