/*
 * Plays clips through the engine's Audio service, which is looked up afresh for each sound, so no
 * pointer to it is kept. Start leads into Play, and Play picks music or a one-shot by the loop
 * flag.
 */
#include "platform/ui/AudioSource.h"

#include "platform/object/Engine.h"
#include "platform/services/Services.h"

namespace platform {

Audio* AudioSource::audio() const {
  Engine& e = engine();
  return e.hasServices() ? e.services().audio.get() : nullptr;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float /*volumeScale: the mixer sets loudness*/) {
  Audio* out = audio();
  if (out && clip) out->playOneShot(clip.name());
}

void AudioSource::Play() {
  Audio* out = audio();
  if (!out || !clip_) return;
  if (loop_)
    out->playMusic(clip_.name());
  else
    out->playOneShot(clip_.name());
}

void AudioSource::Start() {
  if (playOnStart_ && !goingAway()) Play();
}

// Asks the component first, then its object and each ancestor up to the root.
bool AudioSource::goingAway() const {
  if (destroyRequested()) return true;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (o->destroyRequested()) return true;
  return false;
}

}  // namespace platform
