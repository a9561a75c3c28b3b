/*
 * Each protected call asks the virtual animator() for its target and forwards to it if there is
 * one, so a derived cue changes where all four calls go by overriding that lookup.
 */
#include "game/menu/AnimatorCue.h"

#include "platform/anim/Animator.h"

namespace kalameh {

void AnimatorCue::Play(const char* state) {
  if (platform::Animator* a = animator()) a->Play(state);
}

void AnimatorCue::SetBool(const char* name, bool value) {
  if (platform::Animator* a = animator()) a->SetBool(name, value);
}

void AnimatorCue::SetInteger(const char* name, int value) {
  if (platform::Animator* a = animator()) a->SetInteger(name, value);
}

void AnimatorCue::SetTrigger(const char* name) {
  if (platform::Animator* a = animator()) a->SetTrigger(name);
}

platform::Animator* AnimatorCue::animator() { return GetComponent<platform::Animator>(); }

}  // namespace kalameh
