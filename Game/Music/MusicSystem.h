// Plays one music track at a time: the front end's track from the world constants while no match
// shows, and the game mode's track while a match shows, fading the other one out. Updated once a
// frame by the game driver, outside the simulation; nothing here reaches the world state.
//
// It owns its two instances through the sound system's callback: a track that faded out ends on
// its own and is forgotten here, so that the next change of scene can start it again.
#pragma once

#include "Core/Sound/SoundInstanceCallback.h"

class SoundId;
class SoundInstance;
class WorldClient;

class MusicSystem : public SoundInstanceCallback
{
public:
    static constexpr float kFadeSeconds = 3.0f;

    MusicSystem() = default;
    virtual ~MusicSystem();
    MusicSystem(const MusicSystem&) = delete;
    MusicSystem& operator=(const MusicSystem&) = delete;

    // Once a frame; worldClient may be null. Does nothing while the "Sound" settings have the
    // master volume or the music switched off.
    void Update(WorldClient* worldClient);
    // Starts the track in 2D at full volume, fading in over kFadeSeconds, owned by this system;
    // null when the sound system refused it.
    SoundInstance* PlayMusic(SoundId& soundId);
    // The sound system let one of the two instances go: it is forgotten. Any other instance
    // asserts "false".
    void OnSoundFinished(SoundInstance* instance) override;

    SoundInstance* GetFrontEndMusic() const { return frontEndMusic; }
    SoundInstance* GetWorldMusic() const { return worldMusic; }

private:
    // Starts fading the instance to silence unless it is absent or fading already.
    static void FadeOut(SoundInstance* instance);
    void UpdateMatch(WorldClient& worldClient);
    void UpdateFrontEnd();

    SoundInstance* frontEndMusic = nullptr;
    SoundInstance* worldMusic = nullptr;
};

extern MusicSystem* g_musicSystem;
