/*
 * Mixes a fixed pool of voices into one stereo float stream: the main side starts and steers
 * voices, and one thread at a time pulls frames through MixInto. Main-side bookkeeping is guarded
 * by mutex_, which the mixer never takes; the two sides meet in atomics. A voice's life is a
 * handshake of generation numbers: Play publishes requestGen, a stop sets stopGen, the mixer
 * answers with doneGen when the voice has ended, and a later Play reclaims the slot and its
 * samples. Volume, pitch, bus and the flags are read afresh for each block.
 */
#include "engine/audio/AudioMixerEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Debug.h"

namespace eng {
namespace {

constexpr int kCh = AudioFormat::kChannels;
static_assert(kCh == 2, "the pitched inner loop is written for stereo");
// About +24 dB.
constexpr float kMaxGain = 16.0f;

// A non-finite gain turns into silence, since one NaN would spoil the whole mixed sum.
float SafeGain(float g) { return std::isfinite(g) ? std::clamp(g, 0.0f, kMaxGain) : 0.0f; }
// A non-finite pitch falls back to normal speed. MixVoice divides by the pitch, so the lower limit
// must stay above zero.
float SafePitch(float p) {
  return std::isfinite(p) ? std::clamp(p, AudioMixerEngine::kMinPitch, AudioMixerEngine::kMaxPitch)
                          : 1.0f;
}

}  // namespace

// Never destroyed: sources, mixers and a device callback may still reach it while statics
// are torn down at exit.
AudioMixerEngine& AudioMixerEngine::Instance() {
  static auto* engine = new AudioMixerEngine();
  return *engine;
}

AudioMixerEngine::AudioMixerEngine() : slots_(std::make_unique<Slot[]>(kMaxVoices)) {
  for (auto& g : busGain_) g.store(1.0f, std::memory_order_relaxed);
  // Marked as used for good, so AcquireBus does not hand it to a group as its own.
  busUsed_[kMasterBus] = true;
}

// ===========================================================================================
// Main side: voices
// ===========================================================================================

AudioMixerEngine::Slot* AudioMixerEngine::Find(VoiceId voice) {
  if (!voice.IsValid() || voice.slot >= static_cast<uint32_t>(kMaxVoices)) return nullptr;
  Slot& s = slots_[voice.slot];
  // The generation must match, so an id kept after its voice ended finds nothing once the slot has
  // been given to another voice.
  return s.inUse && s.gen == voice.generation ? &s : nullptr;
}

const AudioMixerEngine::Slot* AudioMixerEngine::Find(VoiceId voice) const {
  return const_cast<AudioMixerEngine*>(this)->Find(voice);
}

bool AudioMixerEngine::Alive(const Slot& s) const {
  // A requested stop counts at once, although the mixer may still be sounding the voice until its
  // next block.
  return s.inUse && !s.stopRequested && s.doneGen.load(std::memory_order_acquire) != s.gen;
}

void AudioMixerEngine::RequestStop(Slot& s) {
  s.stopRequested = true;
  // The store names the generation to stop, so a late stop cannot hit the slot's next voice.
  s.stopGen.store(s.gen, std::memory_order_release);
}

// Frees the slots whose voices the mixer has finished; only then may a clip buffer go.
void AudioMixerEngine::Reclaim() {
  for (int i = 0; i < kMaxVoices; ++i) {
    Slot& s = slots_[i];
    // The acquire pairs with the release in Finish: the mixer's last read of the samples happens
    // before the buffer is let go here. Freeing on this side also keeps deallocation out of the
    // mixing thread.
    if (s.inUse && s.doneGen.load(std::memory_order_acquire) == s.gen) {
      s.inUse = false;
      s.hold.reset();
    }
  }
}

int AudioMixerEngine::FreeSlot() {
  for (int n = 0; n < kMaxVoices; ++n) {
    // The search starts after the slot handed out last, so slots are taken in turn.
    int i = (cursor_ + n) % kMaxVoices;
    if (!slots_[i].inUse) {
      cursor_ = (i + 1) % kMaxVoices;
      return i;
    }
  }
  return -1;
}

AudioMixerEngine::VoiceId AudioMixerEngine::Play(const AudioClip& clip,
                                                 const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  Reclaim();
  int index = FreeSlot();
  if (index < 0) {
    Debug::LogWarning("AUDIO: all " + std::to_string(kMaxVoices) + " voices are busy; '" +
                      clip.name() + "' is not played");
    return {};
  }
  Slot& s = slots_[index];
  // Zero is skipped when the counter wraps: 4294967295 is followed by 1.
  s.gen = s.gen + 1 == 0 ? 1 : s.gen + 1;
  // With no device and no converted samples the voice gets a null pointer and only its position
  // advances, which spares the conversion. It stays silent for its whole life, even if a device
  // opens meanwhile.
  if (clip.mixReady() || heard()) {
    s.hold = clip.mixData();
    s.data = s.hold->data();
  } else {
    s.hold.reset();
    s.data = nullptr;
  }
  // Plain fields may be written here because the mixer leaves a finished slot's data alone until
  // requestGen changes.
  s.frames = clip.mixFrames();
  s.owner = settings.owner;
  // Kept apart from the volume so that SetOwnerVolume can apply it again: volume 0.5 with scale
  // 0.8 gives a gain of 0.4.
  s.scale = settings.volumeScale;
  s.inUse = true;
  s.stopRequested = false;
  s.isPaused = settings.paused;
  s.gain.store(SafeGain(settings.volume * settings.volumeScale), std::memory_order_relaxed);
  s.pitch.store(SafePitch(settings.pitch), std::memory_order_relaxed);
  s.bus.store(std::clamp(settings.bus, 0, kMaxBuses - 1), std::memory_order_relaxed);
  s.loop.store(settings.loop, std::memory_order_relaxed);
  s.mute.store(settings.mute, std::memory_order_relaxed);
  s.paused.store(settings.paused, std::memory_order_relaxed);
  s.position.store(0.0, std::memory_order_relaxed);
  s.requestGen.store(s.gen, std::memory_order_release);  // publishes everything above
  return {static_cast<uint32_t>(index), s.gen};
}

void AudioMixerEngine::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (Slot* s = Find(voice)) RequestStop(*s);
}

bool AudioMixerEngine::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Slot* s = Find(voice);
  // A paused voice is alive but not playing.
  return s && Alive(*s) && !s->isPaused;
}

bool AudioMixerEngine::IsAlive(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Slot* s = Find(voice);
  return s && Alive(*s);
}

double AudioMixerEngine::PlaybackTime(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Slot* s = Find(voice);
  if (!s || !Alive(*s)) return 0.0;
  // The position is in frames at the mixer's rate, so 24000 is 0.5 s. It is a place in the clip,
  // not time elapsed: it runs twice as fast at pitch 2 and starts over when the clip loops.
  return s->position.load(std::memory_order_relaxed) / AudioFormat::kSampleRate;
}

void AudioMixerEngine::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Slot* s = Find(voice)) s->loop.store(loop, std::memory_order_relaxed);
}

void AudioMixerEngine::StopAll() {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < kMaxVoices; ++i)
    if (Alive(slots_[i])) RequestStop(slots_[i]);
}

int AudioMixerEngine::voicesInUse() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // Voices asked to stop are left out, though their slots stay taken until the mixer has finished
  // them and Play reclaims them.
  for (int i = 0; i < kMaxVoices; ++i) n += Alive(slots_[i]) ? 1 : 0;
  return n;
}

// ===========================================================================================
// Main side: an owner's voices
// ===========================================================================================

template <typename Fn>
void AudioMixerEngine::ForOwner(uint32_t owner, Fn&& fn) {
  // Owner 0 stands for no owner. The caller must hold mutex_, and only voices alive now are
  // reached; later ones take their values from the settings given to Play.
  if (owner == 0) return;
  for (int i = 0; i < kMaxVoices; ++i) {
    Slot& s = slots_[i];
    if (s.owner == owner && Alive(s)) fn(s);
  }
}

uint32_t AudioMixerEngine::NewOwner() {
  std::lock_guard lock(mutex_);
  uint32_t id = nextOwner_++;
  // Keeps 0 from being handed out as an id after the counter wraps.
  if (nextOwner_ == 0) nextOwner_ = 1;
  return id;
}

void AudioMixerEngine::StopOwner(uint32_t owner) {
  std::lock_guard lock(mutex_);
  ForOwner(owner, [this](Slot& s) { RequestStop(s); });
}

bool AudioMixerEngine::IsOwnerPlaying(uint32_t owner) const {
  std::lock_guard lock(mutex_);
  bool playing = false;
  const_cast<AudioMixerEngine*>(this)->ForOwner(owner,
                                                [&](Slot& s) { playing = playing || !s.isPaused; });
  return playing;
}

void AudioMixerEngine::SetOwnerVolume(uint32_t owner, float volume) {
  std::lock_guard lock(mutex_);
  ForOwner(owner, [volume](Slot& s) {
    s.gain.store(SafeGain(volume * s.scale), std::memory_order_relaxed);
  });
}

void AudioMixerEngine::SetOwnerMute(uint32_t owner, bool mute) {
  std::lock_guard lock(mutex_);
  ForOwner(owner, [mute](Slot& s) { s.mute.store(mute, std::memory_order_relaxed); });
}

void AudioMixerEngine::SetOwnerPaused(uint32_t owner, bool paused) {
  std::lock_guard lock(mutex_);
  ForOwner(owner, [paused](Slot& s) {
    // Two copies: isPaused answers queries on this side, and paused tells the mixer.
    s.isPaused = paused;
    s.paused.store(paused, std::memory_order_relaxed);
  });
}

void AudioMixerEngine::SetOwnerPitch(uint32_t owner, float pitch) {
  std::lock_guard lock(mutex_);
  float p = SafePitch(pitch);
  ForOwner(owner, [p](Slot& s) { s.pitch.store(p, std::memory_order_relaxed); });
}

void AudioMixerEngine::SetOwnerBus(uint32_t owner, int bus) {
  std::lock_guard lock(mutex_);
  int b = std::clamp(bus, 0, kMaxBuses - 1);
  ForOwner(owner, [b](Slot& s) { s.bus.store(b, std::memory_order_relaxed); });
}

// ===========================================================================================
// Main side: buses
// ===========================================================================================

int AudioMixerEngine::AcquireBus() {
  std::lock_guard lock(mutex_);
  for (int i = 1; i < kMaxBuses; ++i) {
    if (busUsed_[i]) continue;
    busUsed_[i] = true;
    // Full gain until the group's mixer pushes its own.
    busGain_[i].store(1.0f, std::memory_order_relaxed);
    return i;
  }
  Debug::LogError("AUDIO: all " + std::to_string(kMaxBuses - 1) +
                  " mixer buses are taken; the new group plays at full volume");
  // SetBusGain ignores the master bus, so groups that share it cannot change each other's volume.
  return kMasterBus;
}

void AudioMixerEngine::ReleaseBus(int bus) {
  if (bus <= kMasterBus || bus >= kMaxBuses) return;
  std::lock_guard lock(mutex_);
  busUsed_[bus] = false;
  busGain_[bus].store(1.0f, std::memory_order_relaxed);
}

void AudioMixerEngine::SetBusGain(int bus, float linear) {
  if (bus <= kMasterBus || bus >= kMaxBuses) return;
  busGain_[bus].store(SafeGain(linear), std::memory_order_relaxed);
}

float AudioMixerEngine::busGain(int bus) const {
  if (bus < 0 || bus >= kMaxBuses) return 1.0f;
  return busGain_[bus].load(std::memory_order_relaxed);
}

// ===========================================================================================
// Mixer side: no locks, no allocation, no logging
// ===========================================================================================

// Takes up a newly requested voice and applies a pending stop.
void AudioMixerEngine::Sync(Slot& s) {
  // The acquire pairs with the release at the end of Play, so the samples, length and settings
  // written there are visible before the voice is mixed.
  uint32_t requested = s.requestGen.load(std::memory_order_acquire);
  if (requested != s.mixGen) {
    s.mixGen = requested;
    s.active = true;
    s.pos = 0.0;
  }
  // Checked after the take-up above, so a voice stopped before its first block still passes
  // through Finish and its slot can be freed.
  if (s.active && s.stopGen.load(std::memory_order_acquire) == s.mixGen) Finish(s);
}

void AudioMixerEngine::Finish(Slot& s) {
  s.active = false;
  s.pos = 0.0;
  s.position.store(0.0, std::memory_order_relaxed);
  // Must stay last: once doneGen is published the main side may drop the samples and reuse the
  // slot, so nothing here may touch either afterwards.
  s.doneGen.store(s.mixGen, std::memory_order_release);
}

// Adds one voice onto `out`. The position counts source frames with a fraction, and the pitch is
// how far it moves per output frame. A voice that ends midway leaves the rest of the block as the
// other voices made it.
void AudioMixerEngine::MixVoice(Slot& s, float* out, int frames, float gain) {
  const float* d = s.data;
  const int64_t len = s.frames;
  const bool loop = s.loop.load(std::memory_order_relaxed);
  const double step = s.pitch.load(std::memory_order_relaxed);
  double pos = s.pos;
  int i = 0;
  if (len <= 0) return Finish(s);
  if (!d) return AdvanceSilent(s, frames);
  // A voice returned to pitch 1 may sit between two frames, say at 10.5, and then still needs
  // interpolation.
  if (step == 1.0 && pos == std::floor(pos)) {
    // Unpitched: whole frames, copied in runs up to the clip's end.
    auto p = static_cast<int64_t>(pos);
    while (i < frames) {
      // With 1000 frames, p at 900 and 512 wanted, the first run is 100 frames; a looping voice
      // then goes on with 412 from the start.
      int64_t run = std::min<int64_t>(frames - i, len - p);
      const float* src = d + p * kCh;
      float* dst = out + static_cast<int64_t>(i) * kCh;
      for (int64_t k = 0; k < run * kCh; ++k) dst[k] += src[k] * gain;
      i += static_cast<int>(run);
      p += run;
      if (p < len) continue;
      if (!loop) return Finish(s);
      p = 0;
    }
    pos = static_cast<double>(p);
  } else {
    // Pitched: linear interpolation between neighbouring frames, in runs that stay clear of
    // the last frame so the inner loop needs no wrap checks.
    while (i < frames) {
      // Frames before the last one, less one so rounding drift can never reach past the end.
      auto safe = static_cast<int64_t>(std::ceil((static_cast<double>(len - 1) - pos) / step)) - 1;
      // With 1000 frames, pos 990 and step 2, safe is ceil(4.5) - 1 = 4: the run reads at 990,
      // 992, 994 and 996, and frame 998 is left to the edge step below. Near the end safe can fall
      // to zero or less, and the edge step does all the work.
      int run = static_cast<int>(std::clamp<int64_t>(safe, 0, frames - i));
      // 32.32 fixed point inside the run: an integer add per frame instead of float work.
      constexpr double kOne = 4294967296.0;
      // Only the fraction goes into fp, so its upper 32 bits count whole frames from base. At
      // pitch 1.5 from a whole position the offsets are 0, 1, 3, 4 with fractions 0, 0.5, 0, 0.5.
      auto base = static_cast<int64_t>(pos);
      auto fp = static_cast<uint64_t>((pos - static_cast<double>(base)) * kOne);
      auto fstep = static_cast<uint64_t>(step * kOne);
      const float* src = d + base * kCh;
      float* dst = out + static_cast<int64_t>(i) * kCh;
      for (int k = 0; k < run; ++k, fp += fstep) {
        const float* a = src + (fp >> 32) * kCh;
        float frac = static_cast<float>(fp & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        dst[2 * k] += (a[0] + (a[2] - a[0]) * frac) * gain;
        dst[2 * k + 1] += (a[1] + (a[3] - a[1]) * frac) * gain;
      }
      pos = static_cast<double>(base) + static_cast<double>(fp) / kOne;
      i += run;
      if (i >= frames) break;
      // One frame at the edge: past the last frame it blends towards the loop's start.
      auto i0 = static_cast<int64_t>(pos);
      auto frac = static_cast<float>(pos - static_cast<double>(i0));
      // Without a loop the last frame blends with itself, so its value is held instead of reading
      // past the buffer.
      int64_t i1 = i0 + 1 < len ? i0 + 1 : (loop ? 0 : i0);
      for (int c = 0; c < kCh; ++c) {
        float a = d[i0 * kCh + c];
        out[static_cast<int64_t>(i) * kCh + c] += (a + (d[i1 * kCh + c] - a) * frac) * gain;
      }
      ++i;
      pos += step;
      if (pos < static_cast<double>(len)) continue;
      if (!loop) return Finish(s);
      // The overshoot is kept, so looping does not disturb the pitch: 999.5 plus 1.5 is 1001,
      // which becomes 1 in a clip of 1000 frames. fmod also copes with a step longer than the
      // clip.
      pos = std::fmod(pos, static_cast<double>(len));
    }
  }
  s.pos = pos;
  s.position.store(pos, std::memory_order_relaxed);
}

// A voice without samples: only its position moves, so it ends when the clip would have.
void AudioMixerEngine::AdvanceSilent(Slot& s, int frames) {
  const auto len = static_cast<double>(s.frames);
  // Moves a whole block at once: from 900, 512 frames at pitch 1 reach 1412, which a looping clip
  // of 1000 frames turns into 412, just where audible mixing would be.
  double pos = s.pos + static_cast<double>(frames) * s.pitch.load(std::memory_order_relaxed);
  if (pos >= len) {
    if (!s.loop.load(std::memory_order_relaxed)) return Finish(s);
    pos = std::fmod(pos, len);
  }
  s.pos = pos;
  s.position.store(pos, std::memory_order_relaxed);
}

void AudioMixerEngine::MixInto(float* out, int frames) {
  ENG_ASSERT(frames >= 0 && (out || frames == 0), "MixInto needs a buffer of frames * 2 floats");
  // The flag detects overlapping calls and does not wait for them; the slots' mixer-side fields
  // have no other protection.
  bool wasMixing = mixing_.exchange(true, std::memory_order_acquire);
  ENG_ASSERT(!wasMixing,
             "AUDIO: MixInto ran on two threads at once; mix offline only while no "
             "device is open");
  // Voices add to the buffer, so it must start at zero.
  if (frames > 0) std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kCh);
  for (int v = 0; v < kMaxVoices; ++v) {
    Slot& s = slots_[v];
    // Runs before the checks below, so a paused voice can still be stopped, and a call with zero
    // frames still takes up starts and stops.
    Sync(s);
    if (!s.active || frames == 0 || s.paused.load(std::memory_order_relaxed)) continue;
    // A muted voice is mixed with gain 0 rather than skipped, so it keeps its place in time and
    // can end.
    float gain =
        s.mute.load(std::memory_order_relaxed)
            ? 0.0f
            : s.gain.load(std::memory_order_relaxed) *
                  busGain_[s.bus.load(std::memory_order_relaxed)].load(std::memory_order_relaxed);
    MixVoice(s, out, frames, gain);
  }
  // Clamped only after all voices are summed: 0.9 + 0.5 - 0.6 comes out as 0.8, which clamping
  // along the way would have changed.
  for (int k = 0; k < frames * kCh; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
  mixedFrames_.fetch_add(frames, std::memory_order_relaxed);
  // Pairs with the acquire above, so a different thread that mixes next sees the positions this
  // call left.
  mixing_.store(false, std::memory_order_release);
}

}  // namespace eng
