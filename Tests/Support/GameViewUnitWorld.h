// The worlds of EffectUnitWorld shown as a client with a main view shows them: the fake client's
// world effects, on its effect system under a camera that looks down at the origin, and the active
// player's hero Test_Speaker, whose skin answers hits as Stone and speaks a move line ("vo_move"),
// an attack line ("vo_attack", "vo_attack_plain" when the target is a Test_Plain) and a death line
// ("vo_death"). The hero and the units of SeenUnit are seen, and drawn in the frame that made them.
#pragma once

#include "Core/Render/Camera/Camera.h"
#include "Core/Sound/SoundDef.h"
#include "Game/Effect/WorldEffects.h"
#include "Support/EffectUnitWorld.h"
#include "Support/RunAsSimulation.h"
#include "Support/SkinEntityText.h"

#include <string>
#include <vector>

class GameViewUnitWorld : public EffectUnitWorld
{
protected:
    GameViewUnitWorld()
        : EffectUnitWorld(Entities())
    {
        camera.viewport = Viewport(640u, 360u, 0.0f, 1.0f);
        camera.basis = Basis(Vector3(0.0f, 18.0f, -14.0f), Vector3(), Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
        worldEffects.SetupPools(16, 16);
        worldEffects.SetEffectSystem(&effects);
        worldEffects.SetViewCamera(&camera);
        fake.shownWorldEffects = &worldEffects;
        client.SetWorldEffects(&worldEffects);
        sounds.AddSoundDefs({{"vo_move", SoundType::VoiceSolo, false},
                             {"vo_attack", SoundType::VoiceSolo, false},
                             {"vo_attack_plain", SoundType::VoiceSolo, false},
                             {"vo_death", SoundType::VoiceSolo, false}});
        // The player of seat 0 looks on, for team 0.
        fake.activePlayerIndex = 0;
        fake.activeTeamIndex = 0;
        fake.SetActivePlayer(0, false);
        hero = SeenUnit("Test_Speaker", 0);
        fake.heroUnit = hero;
    }
    // The effects go before the units they show on.
    ~GameViewUnitWorld() override
    {
        worldEffects.Clear();
        client.SetWorldEffects(nullptr);
        fake.shownWorldEffects = nullptr;
        fake.heroUnit = nullptr;
        fake.SetActivePlayer(-1, false);
    }

    // A unit of the client world that team 0 sees, drawn in the current frame.
    Entity* SeenUnit(const char* name, int32_t teamIndex = 1)
    {
        Entity* unit = CreatePresentedUnit(name, -1, teamIndex);
        See(unit, true);
        RunAsSimulation(client, [&] { unit->IUnit()->detect.SetDetected(0, true); });
        Draw(unit);
        return unit;
    }
    // The main view's visibility pass of the current frame over the unit, as drawing it runs it.
    void Draw(Entity* unit) { unit->IUnit()->render.UpdateVisibility(frames.frameCounter, camera, false); }
    // Ticks of the client: the world effects, then the effect system, as the client runs them.
    void StepWorldEffects(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i)
        {
            client.SetTick(client.GetTick() + 1);
            worldEffects.Update();
            effects.Update(0.01f);
        }
    }
    // The names of the sounds played so far, in order.
    std::vector<std::string> PlayedSounds() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < sounds.played.size(); ++i)
            names.emplace_back(sounds.PlayedName(i));
        return names;
    }

    Camera camera;
    WorldEffects worldEffects{&fake};
    Entity* hero = nullptr;

private:
    static std::vector<std::string> Entities()
    {
        const std::string line = "\t\t\tsoundDefCount 1\r\n\t\t\tsoundDef\r\n\t\t\t\tplayChanceWeight 1\r\n";
        const std::string dialog =
            "\tdialog\r\n\t\tdialogTypeCount 3\r\n"
            "\t\tdialogType \"MoveCommand\"\r\n\t\tdialogTypeDef\r\n\t\t\tminRestartTime 0\r\n" +
            line + "\t\t\t\tsoundId \"vo_move\"\r\n\t\t\thasSpecialCaseDialog false\r\n" +
            "\t\tdialogType \"AttackCommand\"\r\n\t\tdialogTypeDef\r\n\t\t\tminRestartTime 0\r\n" + line +
            "\t\t\t\tsoundId \"vo_attack\"\r\n\t\t\thasSpecialCaseDialog true\r\n\t\t\tspecialCaseCount 1\r\n"
            "\t\t\tspecialCase\r\n\t\t\t\tplayConstraint\r\n\t\t\t\t\tconstraintType \"IsSpecificUnit\"\r\n"
            "\t\t\t\t\tatomic\r\n\t\t\t\t\t\tunitDefId \"Test_Plain\"\r\n\t\t\t\tpercentChanceToPlay 1\r\n"
            "\t\t\t\tsoundDefCount 1\r\n\t\t\t\tsoundDef\r\n\t\t\t\t\tplayChanceWeight 1\r\n"
            "\t\t\t\t\tsoundId \"vo_attack_plain\"\r\n"
            "\t\tdialogType \"Death\"\r\n\t\tdialogTypeDef\r\n\t\t\tminRestartTime 0\r\n" +
            line + "\t\t\t\tsoundId \"vo_death\"\r\n\t\t\thasSpecialCaseDialog false\r\n";
        std::string effects = EmptyEffectsLines();
        effects.replace(effects.find("defenseType \"\""), std::string("defenseType \"\"").size(),
                        "defenseType \"Stone\"");
        return {SkinText("Skin-Speaker", {}, false, EmptyAnimatorLines(), effects, EmptyFootstepsLines(), dialog),
                WithSkinGroups(UnitText("Test_Speaker", PlainAbilities()), {{"Default", {"Skin-Speaker"}}})};
    }
};
