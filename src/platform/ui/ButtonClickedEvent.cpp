/*
 * Keeps a button's two lists of click handlers and runs them. Invoke copies both lists, passes
 * each binding to callBinding, which looks the operation up by name in the target's type
 * description, and then calls the listeners. Nothing is checked when a binding is added, so a
 * wrong name or argument shows only in the log, at a click.
 */
#include "platform/ui/ButtonClickedEvent.h"

#include <algorithm>

#include "platform/object/Engine.h"
#include "platform/object/TypeRegistry.h"
#include "platform/services/Log.h"

namespace platform {

ButtonClickedEvent::ListenerId ButtonClickedEvent::AddListener(std::function<void()> listener) {
  // Ids count up from 1 and are not reused, so a stale id can't remove a later listener.
  ListenerId id = nextId_++;
  listeners_.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
  return id;
}

void ButtonClickedEvent::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void ButtonClickedEvent::RemoveAllListeners() { listeners_.clear(); }

void ButtonClickedEvent::AddBinding(Component& target, std::string operation) {
  bindings_.push_back({Ref<Component>(target), std::move(operation), std::nullopt});
}

void ButtonClickedEvent::AddBinding(Component& target, std::string operation, int argument) {
  bindings_.push_back({Ref<Component>(target), std::move(operation), argument});
}

void ButtonClickedEvent::Invoke() {
  // Snapshots: a handler may add or remove handlers on this very button.
  std::vector<ButtonBinding> bindings = bindings_;
  // The copy shares each function through its shared_ptr, so a listener that removes itself stays
  // alive until its call returns.
  std::vector<Listener> listeners = listeners_;
  for (const ButtonBinding& binding : bindings) callBinding(binding);
  for (const Listener& listener : listeners)
    if (*listener.call) (*listener.call)();
}

void ButtonClickedEvent::callBinding(const ButtonBinding& binding) {
  Component* target = binding.target.get();
  if (!target) return;
  const TypeInfo* info = target->typeInfo();
  const Operation* op = info ? info->findOperation(binding.operation) : nullptr;
  std::string name = (info ? info->name : std::string("an unregistered type")) + "." + binding.operation;
  if (!op) {
    target->engine().log().error("button binding skipped: " + name + " is not a registered operation");
  } else if (op->takesInt != binding.argument.has_value()) {
    target->engine().log().error("button binding skipped: " + name +
                                 (op->takesInt ? " takes an int and none was bound" : " takes no argument"));
  } else {
    // The 0 reaches only operations that take no int, since a missing argument was refused above.
    op->call(*target, binding.argument.value_or(0));
  }
}

}  // namespace platform
