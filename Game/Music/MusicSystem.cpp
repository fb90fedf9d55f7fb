/*
 * Each update serves one of two scenes, match or front end: the other scene's track is told to
 * fade, and the scene's own track starts when its pointer is null. A pointer stays set through the
 * fade until OnSoundFinished clears it, so a scene that returns during its own fade-out waits for
 * that end before its track starts afresh.
 */
#include "Game/Music/MusicSystem.h"

#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundId.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Utility/Output.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <initializer_list>

MusicSystem* g_musicSystem = nullptr;

namespace
{
bool IsMusicOn()
{
    // Missing settings count as music off.
    return g_soundSettings != nullptr && g_soundSettings->masterVolumeToggle.GetValue() &&
           g_soundSettings->musicToggle.GetValue();
}

bool ShowsMatch(WorldClient* worldClient)
{
    if (worldClient == nullptr)
        return false;
    const World* world = worldClient->GetWorld();
    // A world that is still loading counts as front end, so the front end's track goes on until
    // the load is done.
    return world != nullptr && world->IsWorldLoaded();
}
} // namespace

MusicSystem::~MusicSystem()
{
    // The sound system outlives no instance it was told to report here.
    for (SoundInstance* instance : {frontEndMusic, worldMusic})
    {
        // An instance that plays on would otherwise call back into a destroyed object.
        if (instance != nullptr)
            instance->callback = nullptr;
    }
}

void MusicSystem::FadeOut(SoundInstance* instance)
{
    // Update comes here every frame, so without the IsFading test the fade would be started anew
    // each time.
    if (instance != nullptr && !instance->IsFading())
        instance->StartFade(0.0f, kFadeSeconds);
}

void MusicSystem::Update(WorldClient* worldClient)
{
    if (!IsMusicOn())
        return;
    if (ShowsMatch(worldClient))
        UpdateMatch(*worldClient);
    else
        UpdateFrontEnd();
}

void MusicSystem::UpdateMatch(WorldClient& worldClient)
{
    FadeOut(frontEndMusic);
    if (worldMusic != nullptr)
        return;
    const WorldScript* script = worldClient.GetWorld()->GetScript();
    if (!ASSERT_AS(script != nullptr, "worldClient->world.script != NULL"))
        return;
    const SoundId* track = script->GetMusicId();
    if (track == nullptr)
        return;
    // A copy: the script's track is constant, and looking the definition up caches it.
    SoundId trackId = *track;
    if (trackId.IsValid())
        worldMusic = PlayMusic(trackId);
}

void MusicSystem::UpdateFrontEnd()
{
    FadeOut(worldMusic);
    if (frontEndMusic != nullptr || g_worldConst == nullptr)
        return;
    SoundId& trackId = g_worldConst->music.frontEndMusicId;
    if (trackId.IsValid())
        frontEndMusic = PlayMusic(trackId);
}

SoundInstance* MusicSystem::PlayMusic(SoundId& soundId)
{
    if (g_soundSystem == nullptr)
        return nullptr;
    PlaySoundParams params;
    params.def = soundId.GetSoundDef();
    params.volume = 1.0f;
    params.fadeIn = true;
    params.stopFadePercent = 1.0f;
    params.fadeDuration = kFadeSeconds;
    SoundInstance* instance = g_soundSystem->PlaySound2d(params);
    // On null the caller's pointer stays null too, and the next update tries again.
    if (instance != nullptr)
        instance->callback = this;
    return instance;
}

void MusicSystem::OnSoundFinished(SoundInstance* instance)
{
    // A null instance would match an empty slot, which is why the assert tests the instance as
    // well.
    SoundInstance** owned =
        instance == frontEndMusic ? &frontEndMusic : (instance == worldMusic ? &worldMusic : nullptr);
    if (!ASSERT_AS(owned != nullptr && instance != nullptr, "false"))
        return;
    if (g_soundSystem != nullptr)
        g_soundSystem->StopSound(instance);
    instance->callback = nullptr;
    *owned = nullptr;
}
