// The worlds of BuffUnitWorld with two more unit kinds for actions that create units: Test_Bolt, a
// skill-shot projectile without a bounding radius of its own, and Test_Pup, a pet. The owner is a
// Test_TwoSets of player 0 at the origin facing +z; Params run actions as its Test_Strike would,
// with the stream open as in a tick. Buff agents are the shipped Agent_Buff.
#pragma once

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldConst.h"
#include "Support/BuffUnitWorld.h"

#include <string>
#include <vector>

class CreatedUnitWorld : public BuffUnitWorld
{
protected:
    CreatedUnitWorld()
        : BuffUnitWorld(std::vector<std::string>(), ExtraUnits())
    {
        // The test systems' constants start empty; the agent kind is the shipped one.
        g_worldConst->unit.buffAgent.SetName("Agent_Buff");
        owner = CreateUnit("Test_TwoSets", 0, 0);
    }

    // Test_Bolt and Test_Pup join the test file through the entity texts the buff world passes on.
    static std::vector<std::string> ExtraUnits()
    {
        std::string bolt = UnitText("Test_Bolt", PlainAbilities());
        Replace(bolt, "boundingRadius 0.5", "boundingRadius 0.0");
        Replace(bolt, "ignoreBoundingRadiusForWorldActionDistances false",
                "ignoreBoundingRadiusForWorldActionDistances true");
        Replace(bolt, "trait \"Minion\"", "trait \"SkillShotProjectile\"");
        std::string pup = UnitText("Test_Pup", PlainAbilities());
        Replace(pup, "isPet false", "isPet true");
        return {bolt, pup};
    }

    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }

    WorldActionParams Params(World& world, Entity* unit) const
    {
        WorldActionParams params;
        params.world = &world;
        params.currentSpawner = unit;
        params.firstSpawner = unit;
        params.ownershipUnit = unit;
        params.ownershipUnitOwnership =
            Ownership(unit->IUnit()->ownership.TeamIndex(), unit->IUnit()->ownership.PlayerIndex());
        params.proxySourceAbility = Proxy("Test_Strike");
        return params;
    }
    WorldActionParams Params() { return Params(server, owner); }

    // The units of the kind in the world, in creation order.
    static std::vector<Entity*> UnitsOf(const World& world, const char* name)
    {
        std::vector<Entity*> units;
        const EntityList& all = world.Entities().EntitiesOfType(EntityType::Unit);
        for (EntityList::ConstIterator each = all.Begin(); each != all.End(); ++each)
        {
            if ((*each)->Def() == Def(name))
                units.push_back(*each);
        }
        return units;
    }

    // An active buff of the kind on unit, caused by the owner with Test_Strike.
    Entity* ActiveBuff(Entity* unit, const char* name) const
    {
        BuffSetup setup;
        setup.firstSpawner = owner;
        setup.previousSpawner = owner;
        setup.ownershipUnit = owner;
        setup.proxySourceAbility = Proxy("Test_Strike");
        Entity* buff = unit->IUnit()->buffs.AddBuff(Proxy(name), setup, false);
        unit->IUnit()->buffs.UpdatePendingBuffs();
        return buff;
    }

    static void Place(Entity* unit, const Vector3& position)
    {
        Basis basis = unit->IUnit()->basis.Basis();
        basis.position = position;
        unit->IUnit()->basis.SetBasis(basis, true);
    }

    static const Vector3& PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    // The world's stream after count more draws from its state now.
    static RandomStream AfterDraws(const World& world, int32_t count)
    {
        RandomStream stream = world.GetRandomStreamState();
        for (int32_t i = 0; i < count; ++i)
            stream.NextFloat();
        return stream;
    }
    // How many draws took the world's stream from before to where it is now; -1 beyond 1000.
    static int32_t DrawsSince(const RandomStream& before, const World& world)
    {
        RandomStream stream = before;
        for (int32_t count = 0; count <= 1000; ++count)
        {
            if (SameStream(stream, world.GetRandomStreamState()))
                return count;
            stream.NextFloat();
        }
        return -1;
    }
    // The draws that creating one unit of the kind takes.
    int32_t CreationDraws(const char* name)
    {
        const RandomStream before = server.GetRandomStreamState();
        CreateUnit(name, 0, 0);
        return DrawsSince(before, server);
    }

    static bool SameStream(const RandomStream& a, const RandomStream& b)
    {
        int32_t left = 0;
        int32_t right = 0;
        a.GetChecksum(left);
        b.GetChecksum(right);
        return left == right && a.GetIy() == b.GetIy();
    }

    Entity* owner = nullptr;
};
