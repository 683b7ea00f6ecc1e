/*
 * Exercises real playback through SdlAudio with short tones written to disk first, then the
 * fallback to NullAudio when no driver opens. Tests on the fixture start a clip with Play, keep
 * the returned voice number and ask IsPlaying about it, while music goes through its own calls and
 * has no voice number. Sounds run in real time, so clip lengths are chosen to end within a test or
 * to outlast it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlAudio.h"

using namespace platform;
using platform::sdl::SdlAudio;

namespace {

// Writes a mono 16-bit WAV tone of the given length.
std::filesystem::path WriteTone(const std::string& name, double seconds) {
  const auto file = std::filesystem::path(TAIXIU_TOOLS_DIR) / "audio" / name;
  std::filesystem::create_directories(file.parent_path());
  const uint32_t rate = 22050;
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus two per
  // sample. A 0.1 second tone has 2205 samples, so 4410 data bytes and 4446 here.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  // A step of 0.05 radians per sample at 22050 Hz gives a tone of about 175 Hz, at roughly a
  // quarter of full scale.
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
  return file;
}

AudioClip Clip(const std::string& name, double seconds) {
  AudioClip clip;
  clip.name = name;
  clip.file = WriteTone(name + ".wav", seconds);
  clip.length = static_cast<float>(seconds);
  return clip;
}

// Sound on SDL's dummy device, which plays in real time without a sound card.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = SdlAudio::Open();
    audio = dynamic_cast<SdlAudio*>(backend.get());
    // Open hands back another backend when no device opens, so the cast gives null. Skipping in
    // SetUp keeps the test bodies from running, which is why they use audio unchecked.
    if (!audio) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
  }

  std::unique_ptr<AudioBackend> backend;
  SdlAudio* audio = nullptr;
};

TEST_F(SdlAudioTest, AShortSoundStopsPlayingWhenItEnds) {
  const AudioClip blip = Clip("blip", 0.1);
  const int voice = audio->Play(blip, 1, false);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(audio->IsPlaying(voice));
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The deadline keeps a voice that never ends from hanging the run; the tone itself lasts a tenth
  // of a second.
  while (audio->IsPlaying(voice) && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, AStoppedVoiceStaysStoppedWhenItsChannelIsReused) {
  // Two seconds outlast the test, so a voice found silent was stopped and did not simply run out.
  const AudioClip hum = Clip("hum", 2.0);
  const int first = audio->Play(hum, 1, false);
  audio->Stop(first);
  EXPECT_FALSE(audio->IsPlaying(first));
  const int second = audio->Play(hum, 0.5f, false);
  EXPECT_NE(second, first);
  EXPECT_TRUE(audio->IsPlaying(second));
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_FALSE(audio->IsPlaying(0));
  EXPECT_FALSE(audio->IsPlaying(987654));
}

TEST_F(SdlAudioTest, ManySoundsAtOnceGetMoreChannels) {
  const AudioClip hum = Clip("hum", 2.0);
  std::vector<int> voices;
  for (int i = 0; i < 24; ++i) voices.push_back(audio->Play(hum, 0.1f, true));
  for (int v : voices) EXPECT_TRUE(audio->IsPlaying(v));
  EXPECT_GE(audio->channelCount(), 24);
  // Past the last channel the oldest sound gives way to the newest.
  for (int i = 24; i < SdlAudio::kMostChannels + 1; ++i)
    voices.push_back(audio->Play(hum, 0.1f, true));
  // Both loops together make kMostChannels + 1 calls, one more than there are channels, so one
  // voice has to go.
  EXPECT_FALSE(audio->IsPlaying(voices.front()));
  EXPECT_TRUE(audio->IsPlaying(voices.back()));
}

TEST_F(SdlAudioTest, MusicKeepsPlayingWhenAskedForAgain) {
  AudioClip music;
  music.name = "music";
  music.file = std::filesystem::path(TAIXIU_ASSET_DIR) / "sounds" / "music.ogg";
  if (!std::filesystem::exists(music.file)) music = Clip("music", 3.0);
  audio->PlayMusic(music, 0.5f);
  EXPECT_TRUE(audio->MusicPlaying());
  audio->PlayMusic(music, 0.2f);  // a new screen's music source
  EXPECT_TRUE(audio->MusicPlaying());
  // Passing -1 reads the volume without changing it. With a maximum of 128, 0.2 gives 25.6, which
  // rounds to 26, so the second request's volume took effect.
  EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.2 * MIX_MAX_VOLUME));
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicPlaying());
}

TEST(SdlAudioFallback, WithoutADeviceSoundIsSilentAndSaysSoOnce) {
  // Override priority beats a driver named in the environment. The hint is process-wide and is
  // reset below, or later tests would open no device either.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  int lines = 0;
  auto previous = Log::SetSink([&](Log::Level, std::string_view) { ++lines; });
  auto backend = SdlAudio::Open();
  // The sink holds a reference to the local counter, so it must be replaced before the test
  // returns.
  Log::SetSink(previous);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_NE(dynamic_cast<NullAudio*>(backend.get()), nullptr);
  EXPECT_EQ(lines, 1);
}

}  // namespace
