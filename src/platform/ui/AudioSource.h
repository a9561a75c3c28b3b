#pragma once
// AudioSource: a sound player on an object. It plays through the Audio service of the
// engine's services bundle; with no bundle or no Audio service installed, it plays
// nothing and says nothing (sound is never an error for the game).
//
// - PlayOneShot(clip) plays the clip once, over whatever else is playing (another one-shot
//   or the music). No clip (AudioClip{}) plays nothing.
// - Play() plays `clip`: as the looping music when `loop` is on, else once.
// - With `playOnStart` on, Play() runs in the component's Start unless the source is
//   already being destroyed, so a music object that destroys itself while it is made (a
//   second copy of the music) never replaces the music that already plays.
//
// Volumes (0 to 1) are kept as the source's settings; the Audio service plays every
// clip at the loudness its mixer sets ("sound" for one-shots, "music" for the music).

#include "platform/object/Component.h"
#include "platform/ui/AudioClip.h"

namespace platform {

class Audio;

class AudioSource : public Component {
 public:
  const AudioClip& clip() const { return clip_; }
  void setClip(AudioClip clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void setVolume(float volume) { volume_ = volume; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnStart() const { return playOnStart_; }
  void setPlayOnStart(bool on) { playOnStart_ = on; }

  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Play();

  void Start() override;

 private:
  Audio* audio() const;
  // Destroy was requested for this source or its object (or one above it).
  bool goingAway() const;

  AudioClip clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnStart_ = false;
};

}  // namespace platform
