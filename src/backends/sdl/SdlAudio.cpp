/*
 * Plays clips from a folder through SDL_mixer. Opening the device decides everything after it:
 * while open_ is false, playback calls return early, and only the bookkeeping of volumes and
 * expected clips goes on. One-shots go through ChunkOf, which keeps each decoded clip in chunks_,
 * while music is loaded from its file at each playMusic. Both look files up with FileOf and share
 * reported_, so a clip warned about on one path is not warned about again on the other.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr int kChunkSamples = 1024;

// Rounds the gain to SDL_mixer's 0 to 128 scale: -20 dB is gain 0.1, 12.8, so level 13. Below
// about -48 dB the level already rounds to 0.
int MixerLevelOf(float decibels) {
  return static_cast<int>(std::lround(SdlAudio::GainOf(decibels) * MIX_MAX_VOLUME));
}

std::string MixerError() { return Mix_GetError(); }

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path clipsFolder, Log& log)
    : folder_(std::move(clipsFolder)), log_(log), music_(nullptr, &Mix_FreeMusic) {
  open_ = OpenDevice();
  if (open_) ApplyVolumes();
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Music and chunks are freed here because the members' own destructors run after this body, when
  // the mixer is already closed.
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.error(std::string("audio: SDL's audio cannot start (") + SDL_GetError() + "); the game plays silent");
    return false;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    log_.warning("audio: Ogg Vorbis clips cannot be decoded (" + MixerError() + ")");
  // No format changes allowed: SDL converts, so the device plays exactly what the header says.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kChunkSamples, nullptr, 0) != 0) {
    log_.error("audio: no sound device can be opened (" + MixerError() + "); the game plays silent");
    // Undone here because the destructor returns early when open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

float SdlAudio::GainOf(float decibels) {
  // NaN fails both comparisons, so without its own test it would reach pow and then the rounding
  // to an integer.
  if (std::isnan(decibels) || decibels <= kSilentDb) return 0.0f;
  if (decibels >= 0.0f) return 1.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

void SdlAudio::playOneShot(const std::string& clip) {
  if (!open_) return;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (chunk == nullptr) return;
  // Every channel busy: this one-shot is dropped rather than cutting one off.
  if (Mix_PlayChannel(-1, chunk, 0) == -1) log_.warning("audio: no free channel for " + clip + " (" + MixerError() + ")");
}

void SdlAudio::playMusic(const std::string& clip) {
  if (!open_) return;
  // Comes before the lookup, so the old track ends and any waiting music is forgotten even when
  // the new clip cannot play.
  stopMusic();
  std::optional<std::filesystem::path> file = FileOf(clip);
  if (!file && later_.count(clip) != 0) {
    waitingMusic_ = clip;
    return;
  }
  if (!file) {
    WarnOnce(clip, "has no file in " + folder_.string());
    return;
  }
  music_.reset(Mix_LoadMUS(file->c_str()));
  if (!music_) {
    WarnOnce(clip, "cannot be decoded (" + MixerError() + ")");
    return;
  }
  if (Mix_PlayMusic(music_.get(), -1) != 0) log_.warning("audio: music " + clip + " cannot play (" + MixerError() + ")");
}

void SdlAudio::stopMusic() {
  waitingMusic_.clear();
  if (!open_) return;
  Mix_HaltMusic();
  music_.reset();
}

bool SdlAudio::setMixerFloat(const std::string& mixer, const std::string& parameter, float value) {
  if (parameter != kVolume) return false;
  volumes_[mixer] = value;
  if (open_) ApplyVolumes();
  return true;
}

std::optional<float> SdlAudio::getMixerFloat(const std::string& mixer, const std::string& parameter) const {
  if (parameter != kVolume) return std::nullopt;
  auto it = volumes_.find(mixer);
  return it == volumes_.end() ? 0.0f : it->second;
}

std::optional<std::filesystem::path> SdlAudio::FileOf(const std::string& clip) const {
  std::error_code error;
  // The shipped clips are Ogg Vorbis; a WAV of the same name is a left-over or a stand-in.
  for (const char* suffix : {".ogg", ".wav", ""}) {
    std::filesystem::path file = folder_ / (clip + suffix);
    // The error_code overload makes a failed file query count as no file instead of throwing. The
    // empty test keeps a nameless clip from matching a file called just ".ogg".
    if (!clip.empty() && std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

Mix_Chunk* SdlAudio::ChunkOf(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  // A reported clip is not looked up again, even if its file appears afterwards.
  if (reported_.count(clip) != 0) return nullptr;
  std::optional<std::filesystem::path> file = FileOf(clip);
  // Returns without marking the clip reported, so a later one-shot can still load it.
  if (!file && later_.count(clip) != 0) return nullptr;
  if (!file) {
    WarnOnce(clip, "has no file in " + folder_.string());
    return nullptr;
  }
  std::string problem;
  Mix_Chunk* chunk = Decode(*file, clip, problem);
  if (chunk == nullptr) WarnOnce(clip, problem);
  return chunk;
}

Mix_Chunk* SdlAudio::Decode(const std::filesystem::path& file, const std::string& clip, std::string& problem) {
  Chunk chunk(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk);
  if (!chunk) {
    problem = "cannot be decoded (" + MixerError() + ")";
    return nullptr;
  }
  // Map nodes do not move, so the returned pointer stays valid as other clips are added.
  return chunks_.emplace(clip, std::move(chunk)).first->second.get();
}

bool SdlAudio::prepare(const std::string& clip) {
  if (!open_) return false;
  if (chunks_.count(clip) != 0) return true;
  if (reported_.count(clip) != 0) return false;
  std::optional<std::filesystem::path> file = FileOf(clip);
  std::string problem;
  return file && Decode(*file, clip, problem) != nullptr;
}

void SdlAudio::expectLater(const std::string& clip) { later_.insert(clip); }

void SdlAudio::clipArrived(const std::string& clip) {
  // Erased first, so if the file is still missing playMusic warns instead of waiting again.
  later_.erase(clip);
  if (!waitingMusic_.empty() && waitingMusic_ == clip) playMusic(clip);
}

void SdlAudio::WarnOnce(const std::string& clip, const std::string& problem) {
  if (reported_.insert(clip).second) log_.warning("audio: clip " + clip + " " + problem);
}

void SdlAudio::ApplyVolumes() {
  // A mixer never set reads as 0 dB, so both start at full level.
  Mix_Volume(-1, MixerLevelOf(getMixerFloat(kSoundMixer, kVolume).value_or(0.0f)));
  Mix_VolumeMusic(MixerLevelOf(getMixerFloat(kMusicMixer, kVolume).value_or(0.0f)));
}

}  // namespace platform
