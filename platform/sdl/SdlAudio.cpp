/*
 * Plays effects and music through SDL_mixer and tracks each effect by a voice number. Open starts
 * the device or falls back to NullAudio. Play gets the sound from Chunk and a channel from
 * FreeChannel, then notes the voice both in the channel and in voices_; later calls on a voice go
 * through ChannelOf, which checks the two against each other. The mixer's thread reports an ended
 * sound by setting the channel's atomic flag, reaching the object through current_.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/headless/NullAudio.h"

namespace platform::sdl {
namespace {
constexpr int kFirstChannels = 16;

// Values outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

// The mixer's callback carries no user data, so it finds the object here. It also marks the device
// as taken.
std::atomic<SdlAudio*> SdlAudio::current_{nullptr};

std::unique_ptr<AudioBackend> SdlAudio::Open() {
  if (current_) {
    Log::Error("Sound is already open; this engine plays silently");
    return std::make_unique<NullAudio>();
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("No sound device (") + SDL_GetError() + "): playing silently");
    return std::make_unique<NullAudio>();
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error(std::string("No sound device (") + Mix_GetError() + "): playing silently");
    // Undoes the steps that had succeeded, in reverse order.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudio>();
  }
  return std::make_unique<SdlAudio>(Opened{});
}

SdlAudio::SdlAudio(Opened) {
  // Set before the callback is registered, so the callback finds the object from its first call.
  current_ = this;
  allocated_ = Mix_AllocateChannels(kFirstChannels);
  Mix_ChannelFinished(&SdlAudio::ChannelFinished);
}

SdlAudio::~SdlAudio() {
  // The order matters: the callback goes first, then playback stops, and only then are the sounds
  // freed, while the mixer is still open. Clearing current_ last lets Open succeed again.
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  chunks_.clear();
  music_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  current_ = nullptr;
}

void SdlAudio::ChannelFinished(int channel) {
  // Called on the mixer's thread, also from inside Mix_HaltChannel.
  if (SdlAudio* audio = current_; audio && channel >= 0 && channel < kMostChannels)
    audio->channels_[static_cast<size_t>(channel)].finished = true;
}

// The pointer stays valid until the destructor, as entries are not removed before. A file that
// fails to load is kept as null, so it is tried and logged once.
Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
  const std::string file = clip.file.string();
  std::lock_guard lock(chunkMutex_);
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) Log::Error("Sound " + file + " cannot be played: " + Mix_GetError());
    it = chunks_.emplace(file, std::move(chunk)).first;
  }
  return it->second.get();
}

void SdlAudio::Preload(const AudioClip& clip) { Chunk(clip); }

int SdlAudio::FreeChannel() {
  for (int i = 0; i < allocated_; ++i)
    if (channels_[static_cast<size_t>(i)].finished) return i;
  if (allocated_ < kMostChannels) {
    const int first = allocated_;
    // Doubles from 16 to 32 to 64; the lower limit of 1 lets it grow even from no channels.
    allocated_ = Mix_AllocateChannels(std::min(kMostChannels, std::max(1, first * 2)));
    if (allocated_ > first) return first;
  }
  // Every channel is busy: the oldest voice gives way.
  const int oldest = voices_.empty() ? 0 : voices_.begin()->second;
  // Voice numbers rise and the map is sorted, so its first entry is the oldest. Halting sets the
  // channel's finished flag, which Play clears afterwards.
  Mix_HaltChannel(oldest);
  return oldest;
}

int SdlAudio::ChannelOf(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const Channel& c = channels_[static_cast<size_t>(it->second)];
  // If voice 5 lost its channel to voice 21, the channel now names 21, so 5 counts as ended and
  // cannot stop or change the newer sound.
  return c.voice == voice && !c.finished ? it->second : -1;
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clip);
  // 0 means nothing was started; voice numbers begin at 1.
  if (!chunk) return 0;
  // Forget voices that ended, so the table of voices stays small.
  std::erase_if(voices_, [this](const auto& v) { return ChannelOf(v.first) < 0; });
  // Comes after the clean-up, so that FreeChannel does not take an ended voice for the oldest.
  const int channel = FreeChannel();
  Channel& c = channels_[static_cast<size_t>(channel)];
  // The flag is cleared before the sound starts, so its end is never missed.
  c.finished = false;
  c.voice = nextVoice_++;
  // A channel keeps the volume of its last sound, so it is set before the new one starts.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    // No end will be reported for a sound that never began, so the channel is marked free here.
    c.finished = true;
    Log::Error("Sound " + clip.name + " did not start: " + Mix_GetError());
    return 0;
  }
  voices_[c.voice] = channel;
  return c.voice;
}

bool SdlAudio::IsPlaying(int voice) { return ChannelOf(voice) >= 0; }

void SdlAudio::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  voices_.erase(voice);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudio::PlayMusic(const AudioClip& clip, float volume) {
  const std::string file = clip.file.string();
  // Set before the early return, so music that carries on still takes the new volume.
  Mix_VolumeMusic(MixVolume(volume));
  // The same music asked for again (a new screen's music source) carries on where it is.
  if (file == musicFile_ && Mix_PlayingMusic()) return;
  auto it = music_.find(file);
  if (it == music_.end()) {
    MusicPtr music(Mix_LoadMUS(file.c_str()));
    if (!music) Log::Error("Music " + file + " cannot be played: " + Mix_GetError());
    it = music_.emplace(file, std::move(music)).first;
  }
  // When the new file cannot be loaded, the music already playing goes on.
  if (!it->second) return;
  if (Mix_PlayMusic(it->second.get(), -1) != 0) {
    Log::Error("Music " + clip.name + " did not start: " + Mix_GetError());
    return;
  }
  // Noted only after a successful start, so a failed one is tried again at the next request.
  musicFile_ = file;
}

void SdlAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

bool SdlAudio::MusicPlaying() { return Mix_PlayingMusic() != 0; }

void SdlAudio::StopMusic() {
  Mix_HaltMusic();
  musicFile_.clear();
}

}  // namespace platform::sdl
