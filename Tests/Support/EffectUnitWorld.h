// The worlds of ClientAbilityUnitWorld with what shows effects on the client world's units: the
// mesh systems (the test unit's mesh with a Target0 point 2 m up), an effect registry holding the
// looping "Test_Glow", the client's effect system, a recording sound system with the 3D sound
// "spawn_3d" and the 2D sound "spawn_2d", a frame clock for the client world, and the program
// clock held still. The client's active side sees no unit until a test says so (See); the units
// made by CreatePresentedUnit are potentially visible. The game view's damage presentation of the
// fake client is the program's while the fixture lives.
#pragma once

#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Sound/SoundSettings.h"
#include "Game/Render/GameViewDamagePresentation.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedEffectCore.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedTestClock.h"

#include <string>
#include <vector>

class EffectUnitWorld : public ClientAbilityUnitWorld
{
protected:
    explicit EffectUnitWorld(const std::vector<std::string>& extraEntities = {})
        : ClientAbilityUnitWorld(extraEntities)
        , previousSettings(g_soundSettings)
        , previousSounds(g_soundSystem)
        , previousRegistry(g_effectDefSystem)
    {
        MeshDef figure;
        figure.materials.PushBack();
        MeshPoint& point = figure.points.PushBack();
        point.name = "Target0";
        point.basis.position = Vector3(0.0f, 2.0f, 0.0f);
        meshes.WriteMesh("Figure", figure);
        EffectDef glow("Test_Glow", DataAddress());
        EffectDefBuilder::AddEmitter(glow, 20.0f);
        meshes.folder.Write("Effect/Test_Glow.effect", EffectDefBuilder::FileText(glow));
        WriteSounds();

        g_soundSettings = &soundSettings;
        g_soundSystem = &sounds;
        sounds.Setup();
        g_effectDefSystem = &registry;
        registry.Setup();
        effects.Setup(nullptr, nullptr);
        fake.viewEffects = &effects;
        client.SetUnitRenderClock(&frames);
        SetDamagePresentation(&presentation);
    }

    // The effects go before the units they show on.
    ~EffectUnitWorld() override
    {
        SetDamagePresentation(nullptr);
        effects.Teardown();
        registry.UnloadAll();
        g_effectDefSystem = previousRegistry;
        sounds.Teardown();
        g_soundSystem = previousSounds;
        g_soundSettings = previousSettings;
    }

    // A unit of the client world that the next build of the potentially visible units lists.
    Entity* CreatePresentedUnit(const char* name, int32_t playerIndex = -1, int32_t teamIndex = 0)
    {
        Entity* unit = CreateUnit(client, name, playerIndex, teamIndex);
        fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        return unit;
    }
    void See(Entity* unit, bool isSeen)
    {
        std::erase(fake.detectedUnits, unit);
        if (isSeen)
            fake.detectedUnits.push_back(unit);
    }
    // Advances the running effects by count steps of 10 ms.
    void StepEffects(int32_t count = 1)
    {
        for (int32_t i = 0; i < count; ++i)
            effects.Update(0.01f);
    }

    OutputCapture output;
    ScopedTestClock programClock;
    ScopedMeshSystems meshes;
    ScopedEffectCore core;
    SoundSettings soundSettings;
    SoundSettings* previousSettings;
    SoundSystem* previousSounds;
    EffectDefSystem* previousRegistry;
    RecordingSoundSystem sounds;
    EffectDefSystem registry;
    EffectSystem effects;
    TestClock frames;
    GameViewDamagePresentation presentation{fake};

private:
    void WriteSounds()
    {
        const std::string header = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";
        meshes.folder.Write("Sound/_SoundManifest.soundManifest",
                            header + "manifestItemCount 1\r\nmanifestItem \"Effects\"\r\n");
        std::string set = header + "soundDefCount 2\r\n";
        for (const bool is3d : {true, false})
            set += std::string("soundDef\r\n\tid \"") + (is3d ? "spawn_3d" : "spawn_2d") +
                   "\"\r\n\ttype \"Effect\"\r\n\tstartVolume 1.0\r\n\tmaxInstances 4\r\n\tminRestartTime 0.0\r\n"
                   "\tis3d " +
                   (is3d ? "true\r\n\tstartFadeDistance 1.0\r\n\tstopFadeDistance 100.0" : "false") +
                   "\r\n\tfileNameCount 1\r\n\tfileName \"spawn\"\r\n";
        meshes.folder.Write("Sound/Effects.sound", set);
    }
};
