/*
 * Opens the mixer once, then starts and stops sounds that the caller names by a voice number. A
 * play call first sweeps out rested clips, then fetches its clip through `tune` or `effect`, which
 * load on first use and stamp the time, and last notes the voice against the music stream or the
 * channel it was given. `stop` finds its target through those notes. The public methods check
 * `open_` before touching the mixer, since a failed constructor leaves it closed.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace sm {
namespace {
int mixVolume(float v) {
  // Clamped before scaling to the mixer's 0 to 128: 0.3 gives lround(38.4) = 38, and 1.7 gives
  // 128.
  return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(AssetLibrary& assets) : assets_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("No sound device (%s): playing in silence", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_Log("No sound device (%s): playing in silence", Mix_GetError());
    // Undone here because the destructor returns early while `open_` is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback halts before the clips are freed, and the clips go before the device closes.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [name, m] : tunes_) Mix_FreeMusic(m.sound);
  for (auto& [name, c] : effects_) Mix_FreeChunk(c.sound);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const ClipInfo& clip) {
  // The entry is made before loading, so a failed load stays as null and isn't read from disk
  // again.
  auto [at, fresh] = effects_.try_emplace(clip.name);
  if (fresh) {
    std::string path = assets_.clipPath(clip).string();
    at->second.sound = Mix_LoadWAV(path.c_str());
    if (!at->second.sound) SDL_Log("Missing sound %s: %s", path.c_str(), Mix_GetError());
  }
  at->second.played = SDL_GetTicks64();
  return at->second.sound;
}

Mix_Music* SdlAudio::tune(const ClipInfo& clip) {
  auto [at, fresh] = tunes_.try_emplace(clip.name);
  if (fresh) {
    std::string path = assets_.clipPath(clip).string();
    at->second.sound = Mix_LoadMUS(path.c_str());
    if (!at->second.sound) SDL_Log("Missing tune %s: %s", path.c_str(), Mix_GetError());
  }
  at->second.played = SDL_GetTicks64();
  return at->second.sound;
}

bool SdlAudio::sounding(const Mix_Chunk* chunk) const {
  // A channel still reports its last chunk after that has ended, so Mix_Playing must agree too.
  // Paused channels count as playing, which keeps their clips.
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
  return false;
}

// Lets go of the clips that have not been played for a while and sound nowhere now.
void SdlAudio::forgetRested() {
  const uint64_t now = SDL_GetTicks64();
  std::erase_if(effects_, [&](const auto& e) {
    const Loaded<Mix_Chunk>& c = e.second;
    if (!c.sound || now - c.played < kKeepMs || sounding(c.sound)) return false;
    Mix_FreeChunk(c.sound);
    return true;
  });
  std::erase_if(tunes_, [&](const auto& e) {
    const Loaded<Mix_Music>& m = e.second;
    if (!m.sound || now - m.played < kKeepMs || m.sound == tunePlaying_) return false;
    Mix_FreeMusic(m.sound);
    return true;
  });
}

void SdlAudio::play(uint32_t voice, const ClipInfo& clip, bool loop, float volume) {
  if (!open_) return;
  forgetRested();
  if (clip.music) {
    Mix_Music* m = tune(clip);
    if (!m) return;
    // Playing a tune replaces the one before it.
    Mix_VolumeMusic(mixVolume(volume));
    // The play counts differ: 1 means once for music, but 0 means once for a channel below. -1
    // loops both.
    if (Mix_PlayMusic(m, loop ? -1 : 1) == 0) {
      musicVoice_ = voice;
      tunePlaying_ = m;
    }
    return;
  }
  Mix_Chunk* c = effect(clip);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0) {  // all busy: the oldest gives way
    ch = Mix_GroupOldest(-1);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    ch = Mix_PlayChannel(ch, c, loop ? -1 : 0);
    if (ch < 0) return;
  }
  Mix_Volume(ch, mixVolume(volume));
  // Overwrites the former voice, so a late `stop` for that one can't silence the new sound.
  channelVoice_[ch] = voice;
}

void SdlAudio::stop(uint32_t voice) {
  // 0 stands for no voice in the notes, so it must not be matched against idle channels.
  if (!open_ || voice == 0) return;
  if (voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    tunePlaying_ = nullptr;
    return;
  }
  for (int ch = 0; ch < kChannels; ++ch)
    if (channelVoice_[ch] == voice) {
      Mix_HaltChannel(ch);
      channelVoice_[ch] = 0;
    }
}

void SdlAudio::pauseAll(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

int SdlAudio::effectsPlaying() const {
  if (!open_) return 0;
  int n = 0;
  for (int ch = 0; ch < kChannels; ++ch) n += Mix_Playing(ch) && !Mix_Paused(ch);
  return n;
}

bool SdlAudio::musicPlaying() const {
  return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

}  // namespace sm
