// The worlds of AbilityUnitWorld with three plain buff kinds in the data, Test_BuffA, Test_BuffB
// and Test_BuffC (one level, no actions, no window; a fixture may ask for more), whose
// definitions a test fills in code, and helpers that set buffs up on units the way the unit's buff component does:
// created in the world, set up with an owner, the first spawner and Test_Strike as the source kind, activated, killed
// and released. Test_Strike's value tables are the ones the buffs' values read.
#pragma once

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/TestWorldActionAtomic.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A test action that runs a function with the params it is given.
class CallbackAtomic : public WorldActionAtomic
{
public:
    explicit CallbackAtomic(std::function<void(const WorldActionParams&)> callback)
        : callback(std::move(callback))
    {
    }
    WorldActionResult Execute(const WorldActionParams& params) override
    {
        callback(params);
        return WorldActionResult();
    }

    std::function<void(const WorldActionParams&)> callback;
};

class BuffUnitWorld : public AbilityUnitWorld
{
protected:
    BuffUnitWorld()
        : BuffUnitWorld(std::vector<std::string>())
    {
    }
    // With further plain buff kinds of these names.
    explicit BuffUnitWorld(const std::vector<std::string>& extraBuffNames)
        : AbilityUnitWorld(BuffTexts(extraBuffNames))
    {
    }
    // And entities of other kinds, given as their texts.
    BuffUnitWorld(const std::vector<std::string>& extraBuffNames, const std::vector<std::string>& extraEntities)
        : AbilityUnitWorld(Joined(BuffTexts(extraBuffNames), extraEntities))
    {
    }

    static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    static std::vector<std::string> BuffTexts(const std::vector<std::string>& extraBuffNames)
    {
        std::vector<std::string> texts = {BuffText("Test_BuffA"), BuffText("Test_BuffB"), BuffText("Test_BuffC")};
        for (const std::string& name : extraBuffNames)
            texts.push_back(BuffText(name.c_str()));
        return texts;
    }

public:
    // A plain buff kind of the name; with the helpers below, for fixtures of other bases too.
    static std::string BuffText(const char* name)
    {
        return Lines({std::string("entityName \"") + name + "\"",
                      "entityType \"Buff\"",
                      "iBuffDef",
                      "\tlevelCount 1",
                      "\tui",
                      "\t\tbuffWindowVisibility \"Never\"",
                      "\t\tdurationBarVisibility \"Never\"",
                      "\t\tinfoCardValueCount 0",
                      "\toverrideShader",
                      "\t\tshaderType \"\"",
                      "\tstackingLimit 0",
                      "\tmakeDeadOnOwnerMadeDead false",
                      "\tmakeDeadOnSourceAbilityDetached false",
                      "\tonOwnerDeathWhenCannotDiePriority -1",
                      "\talwaysExecuteOnOwnerDeathWhenCannotDie false",
                      "\tbuffTraitCount 0",
                      "\tregisterForAssistActor \"\"",
                      "\tchildrenCauseVisibility false",
                      "\teventActionGroupCount 0",
                      "\ttimeActionCount 0",
                      "\tfloatModifierCount 0",
                      "\tdynamicFloatModifierCount 0",
                      "\tunitTraitCount 0"});
    }

    static IBuffDef& BuffDef(const char* name) { return *IBuffDef::FromDef(Def(name)); }

    // The event's group of the kind, made to run (constraint None).
    static WorldActionGroup& EventGroup(const char* buffName, BuffActionTriggerEvent event)
    {
        IBuffDef& def = BuffDef(buffName);
        WorldActionGroup& group = def.eventActionGroups[static_cast<int32_t>(event)];
        if (group.constraint.constraintType == WorldActionConstraintType::Invalid)
            group.constraint.SetType(WorldActionConstraintType::None);
        if (!def.eventTypes.Contains(event))
            def.eventTypes.PushBack(event);
        return group;
    }

    // Appends an action of type (constraint None) that runs callback.
    static void AddAction(WorldActionGroup& group, std::function<void(const WorldActionParams&)> callback,
                          WorldActionType type = WorldActionType::UseEntityOperatorsOnSingleEntity)
    {
        WorldAction& action = *(group.actions.PushBack() = std::make_unique<WorldAction>());
        action.constraint.SetType(WorldActionConstraintType::None);
        action.type = type;
        action.atomic = std::make_unique<CallbackAtomic>(std::move(callback));
    }
    // A fixed value of Test_Strike's tables at every level.
    static void SetValue(WorldActionValueType type, float value)
    {
        WorldActionValueTable& table = AbilityDef("Test_Strike").valueTables[static_cast<int32_t>(type)];
        table = WorldActionValueTable();
        table.InitFixed(value);
    }

    // The set-up of a buff on owner caused by spawner through Test_Strike, at level 0.
    static BuffSetup SetupOf(Entity* owner, Entity* spawner, Entity* parent = nullptr, float startDelay = 0.0f)
    {
        BuffSetup setup;
        setup.owner = owner;
        setup.firstSpawner = spawner;
        setup.previousSpawner = spawner;
        setup.ownershipUnit = spawner;
        setup.proxySourceAbility = Proxy("Test_Strike");
        setup.parentBuff = parent;
        setup.level = 0;
        setup.startDelay = startDelay;
        return setup;
    }

    // A pending buff of the kind on owner, caused by spawner, at level 0.
    static Entity* CreateBuff(World& world, const char* name, Entity* owner, Entity* spawner = nullptr,
                              Entity* parent = nullptr, float startDelay = 0.0f)
    {
        Entity* buff = world.Entities().CreateEntity(Def(name), nullptr);
        buff->IBuff()->Init(SetupOf(owner, spawner, parent, startDelay));
        return buff;
    }

    // A buff of the kind added to unit's buffs (caused by the unit itself) and made active at once,
    // a child of parent when one is given.
    static Entity* AddActiveBuff(World& world, Entity* unit, const char* name, Entity* parent = nullptr)
    {
        World::RandModifiableScope simulating(world);
        Entity* buff = unit->IUnit()->buffs.AddBuff(Proxy(name), SetupOf(unit, unit, parent), false);
        unit->IUnit()->buffs.UpdatePendingBuffs();
        return buff;
    }

protected:
    Entity* CreateBuff(const char* name, Entity* owner, Entity* spawner = nullptr, Entity* parent = nullptr,
                       float startDelay = 0.0f)
    {
        return CreateBuff(server, name, owner, spawner, parent, startDelay);
    }

    // What the unit's buff component does with a dead buff that is due.
    static void ReleaseBuff(World& world, Entity* buff)
    {
        buff->IBuff()->Release();
        world.Entities().ReleaseEntity(buff);
    }
};
