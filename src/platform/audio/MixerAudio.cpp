/*
 * Plays effects and music through SDL_mixer, or goes silent when the constructor cannot open a
 * device. open_ records that outcome and guards the mixer calls, while loads and music requests
 * still update the object's state. Effects stay cached by name until destruction; a single music
 * track is held and freed when stopped.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/app/Trace.h"
#include "platform/audio/AlsaErrors.h"

namespace plat {

static_assert(MixerAudio::kFullVolume == MIX_MAX_VOLUME);

std::shared_ptr<Audio> Audio::createDefault() { return std::make_shared<MixerAudio>(); }

MixerAudio::MixerAudio() {
    // Without a sound card the failure is told once, by the trace below.
    AlsaErrors::silence();
    // An audio subsystem that is already up belongs to other code; the destructor shuts down only
    // one started here.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            trace(std::string("audio: no sound (") + SDL_GetError() + ")");
            return;
        }
        ownsSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        trace(std::string("audio: no sound (") + Mix_GetError() + ")");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // -1 sets the channels that exist now, so this follows the allocation. The loudest sum is 23 +
    // 5 * 21 = 128, exactly kFullVolume, which leaves no room for another channel at this volume.
    Mix_Volume(-1, kEffectVolume);
    Mix_VolumeMusic(kMusicVolume);
}

MixerAudio::~MixerAudio() {
    if (open_) {
        // Playback stops before its sounds are freed, and they are freed before the device closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
    if (open_) Mix_CloseAudio();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::loadEffect(const std::string& name, const std::string& path) {
    // A failed load stays cached as nullptr, so asking again returns false without reading the
    // file. In silence the same nullptr counts as success.
    if (effects_.count(name)) return effects_[name] != nullptr || !open_;
    Mix_Chunk* chunk = nullptr;
    if (open_) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) trace("audio: effect " + name + " not loaded (" + Mix_GetError() + ")");
    }
    effects_[name] = chunk;
    return chunk != nullptr || !open_;
}

void MixerAudio::playEffect(const std::string& name) {
    auto it = effects_.find(name);
    if (!open_ || it == effects_.end() || !it->second) return;
    // A free channel each time, so effects overlap; when all are busy the sound is skipped.
    Mix_PlayChannel(-1, it->second, 0);
}

void MixerAudio::playMusic(const std::string& path) {
    // This also clears musicOn_, so the failure returns below leave it false.
    stopMusic();
    if (!open_) {
        musicOn_ = true;
        return;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        trace("audio: music not loaded (" + std::string(Mix_GetError()) + ")");
        return;
    }
    if (Mix_PlayMusic(music_, -1) != 0) {  // -1: the mixer loops it, no hook on its thread
        trace("audio: music not started (" + std::string(Mix_GetError()) + ")");
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return;
    }
    musicOn_ = true;
}

void MixerAudio::stopMusic() {
    musicOn_ = false;
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

int MixerAudio::busyChannels() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace plat
