#pragma once
// ButtonClickedEvent: what a button does when it is clicked, in two parts.
//
// - Bindings: scene data (ButtonBinding), made by scene builders. They are copied with
//   the button and are never removed by RemoveAllListeners.
// - Listeners: functions added by code at run time. They belong to this button only: a
//   copy of the button starts with none.
//
// Invoke calls every binding, in the order added, then every listener, in the order
// added. A binding whose target reads as none is skipped silently (its object is gone);
// one whose operation is unknown, or whose argument does not fit the operation, is
// skipped with an error in the log. Listeners and bindings may be added or removed from
// inside Invoke: the change applies from the next Invoke on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ButtonBinding.h"

namespace platform {

class ButtonClickedEvent {
 public:
  using ListenerId = std::uint64_t;

  ButtonClickedEvent() = default;
  // A copy keeps the bindings and drops the listeners.
  ButtonClickedEvent(const ButtonClickedEvent& other) : bindings_(other.bindings_) {}
  ButtonClickedEvent& operator=(const ButtonClickedEvent&) = delete;

  // --- run-time listeners ---
  // Returns the id that RemoveListener takes.
  ListenerId AddListener(std::function<void()> listener);
  void RemoveListener(ListenerId id);
  // Removes every run-time listener; the bindings stay.
  void RemoveAllListeners();
  std::size_t listenerCount() const { return listeners_.size(); }

  // --- scene bindings ---
  void AddBinding(Component& target, std::string operation);
  void AddBinding(Component& target, std::string operation, int argument);
  const std::vector<ButtonBinding>& bindings() const { return bindings_; }
  // For the type description's reference visitor (Instantiate's remapping).
  std::vector<ButtonBinding>& mutableBindings() { return bindings_; }

  // Calls the bindings, then the listeners.
  void Invoke();

 private:
  struct Listener {
    ListenerId id;
    std::shared_ptr<std::function<void()>> call;
  };
  static void callBinding(const ButtonBinding& binding);

  std::vector<ButtonBinding> bindings_;
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace platform
