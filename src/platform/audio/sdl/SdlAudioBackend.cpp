#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/sdl/MixerLibrary.h"
#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
constexpr int kChunkSamples = 1024;

// Sends standard error to /dev/null for its lifetime.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when a saved copy exists, since otherwise the destructor could not bring
        // stderr back.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        // After dup2 the standard descriptor refers to /dev/null on its own, so this extra one can
        // go.
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// The device sums every voice and clamps the sum: the tunes alone peak near full scale, so with the
// effects of a run on top the mix would clip. Every voice plays at half its level (6 dB of headroom).
constexpr float kHeadroom = 0.5f;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    Shutdown();
}

bool SdlAudioBackend::Init() {
    if (open_) return true;
    mix_ = MixerLibrary::Get();
    if (!mix_) {
        Debug::Log("Audio: " + MixerLibrary::failure() + ", playing silently");
        return false;
    }
    bool opened = false;
    {
        // The sound libraries print a page of driver chatter when there is no device; one line says it.
        QuietStderr quiet;
        opened = StartSubsystem(nullptr) && OpenDevice();
    }
    if (opened) {
        LogDevice();
        return true;
    }
    Debug::Log(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
    StopSubsystem();
    // Mix_OpenAudio does not fall back by itself when the default driver has no device.
    if (StartSubsystem("dummy") && OpenDevice()) return true;
    Debug::Log(std::string("Audio: the silent driver failed too: ") + SDL_GetError());
    StopSubsystem();
    return false;
}

bool SdlAudioBackend::StartSubsystem(const char* driver) {
    // Override priority beats a driver named in the environment. The hint is reset right after the
    // start, so it does not steer later ones.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!subsystemStarted_) return false;
    const char* current = SDL_GetCurrentAudioDriver();
    // Someone else still holds the subsystem with the failed driver: switch the driver under it.
    if (driver && (!current || std::strcmp(current, driver) != 0)) {
        // These two calls bypass the reference count of SDL_InitSubSystem. The reference taken
        // above is still held, even when the switch fails, and StopSubsystem gives it back.
        SDL_AudioQuit();
        if (SDL_AudioInit(driver) != 0) return false;
    }
    return true;
}

// Gives back only a reference this object took, so calling it twice, or after a failed start, does
// nothing.
void SdlAudioBackend::StopSubsystem() {
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
}

bool SdlAudioBackend::OpenDevice() {
    // No format changes allowed: SDL converts for the hardware, so clips can be handed over as they are.
    if (mix_->OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kChunkSamples, nullptr, 0) != 0)
        return false;
    if (mix_->AllocateChannels(kChannels) < kChannels) {
        mix_->CloseAudio();
        return false;
    }
    mix_->QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    mix_->Volume(-1, MixerVolume(1.0f));
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : "";
    open_ = true;
    return true;
}

void SdlAudioBackend::LogDevice() const {
    Debug::Log("Audio: " + driver_ + " driver, " + std::to_string(deviceRate_) + " Hz, " +
               std::to_string(deviceChannels_) + " channel(s)");
}

void SdlAudioBackend::Shutdown() {
    if (open_) {
        mix_->HaltChannel(-1);
        FreeChunks();
        mix_->CloseAudio();
    }
    open_ = false;
    driver_.clear();
    StopSubsystem();
}

void SdlAudioBackend::FreeChunks() {
    for (auto& [clip, entry] : chunks_) mix_->FreeChunk(entry.chunk);
    chunks_.clear();
}

int SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || !clip.hasSamples()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = FreeChannel();
    if (!chunk || channel < 0) return 0;
    mix_->Volume(channel, MixerVolume(volume));
    if (mix_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) != channel) return 0;
    generations_[channel] = NextGeneration(generations_[channel]);
    ++playCount_;
    return MakeVoiceId(channel, generations_[channel]);
}

int SdlAudioBackend::FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!mix_->Playing(channel)) return channel;
    }
    return -1;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    CachedChunk& entry = chunks_[&clip];
    // A different clip may now live at a cached address; the sample buffer tells them apart.
    if (entry.chunk && entry.source == clip.samples().data() && entry.sourceCount == clip.samples().size()) {
        return entry.chunk;
    }
    if (entry.chunk) mix_->FreeChunk(entry.chunk);
    entry = CachedChunk{};
    if (!BuildChunk(clip, entry)) {
        Debug::Log("Audio: cannot prepare clip " + clip.name() + ": " + SDL_GetError());
        chunks_.erase(&clip);
        return nullptr;
    }
    return entry.chunk;
}

bool SdlAudioBackend::BuildChunk(const AudioClip& clip, CachedChunk& entry) const {
    const auto& samples = clip.samples();
    auto* bytes = const_cast<Uint8*>(reinterpret_cast<const Uint8*>(samples.data()));
    auto length = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate(), deviceFormat_,
                                         static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (needed < 0) return false;
    if (needed > 0) {
        entry.converted.assign(static_cast<std::size_t>(length) * cvt.len_mult, 0);
        std::memcpy(entry.converted.data(), bytes, length);
        cvt.buf = entry.converted.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        entry.converted.resize(static_cast<std::size_t>(cvt.len_cvt));
        bytes = entry.converted.data();
        length = static_cast<Uint32>(cvt.len_cvt);
    }
    entry.source = samples.data();
    entry.sourceCount = samples.size();
    entry.chunk = mix_->QuickLoad_RAW(bytes, length);
    return entry.chunk != nullptr;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    const int channel = VoiceSlot(voice);
    if (!open_ || channel < 0 || channel >= kChannels) return -1;
    if (generations_[channel] != VoiceGeneration(voice) || !mix_->Playing(channel)) return -1;
    return channel;
}

void SdlAudioBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mix_->HaltChannel(channel);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mix_->Volume(channel, MixerVolume(volume));
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        mix_->Pause(channel);
    } else {
        mix_->Resume(channel);
    }
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    return ChannelOf(voice) >= 0;
}

// The mixer keeps its own time; voices are checked when asked, so a frame has nothing to advance.
void SdlAudioBackend::Update(double) {}

int SdlAudioBackend::PlayingCount() const {
    return open_ ? mix_->Playing(-1) : 0;
}

void SdlAudioBackend::StopAll() {
    if (open_) mix_->HaltChannel(-1);
}

}  // namespace lanehop
