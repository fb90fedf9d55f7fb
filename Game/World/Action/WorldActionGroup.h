// The actions a buff runs for one trigger event or timed action: at most seven world actions under
// one group constraint, run as a whole. Definition data, held by value.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Action/WorldAction.h"

#include <cstdint>
#include <memory>

constexpr int32_t MaxWorldActionGroupActionCount = 7;

class WorldActionGroup : public Archivable
{
public:
    WorldActionGroup() = default;
    WorldActionGroup(const WorldActionGroup& source);
    WorldActionGroup& operator=(const WorldActionGroup& source);

    // Destroys the actions first; the constraint, "actionCount" and each "action". Actions past the
    // seventh are reported ("CanPushBack()") and not kept.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Destroys every action.
    void Clear();

    // Nothing for a group that was never read or whose constraint fails; else every action whose own
    // constraint holds runs, in order, and the results are merged.
    WorldActionResult Execute(const WorldActionParams& params) const;
    bool HasActionOfType(WorldActionType actionType) const;
    // When the group constraint or an action's constraint depends on the buff's child count.
    bool DependsOnChildBuffCount(const WorldActionParams& params) const;
    // Every action's atomic, in order.
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);
    // The buffs a query asks next: of fixed capacity, since the computer players query abilities
    // every decision and a running world allocates nothing.
    using PendingBuffs = FixedVector<Entity*, 32>;

    // The group constraint, then each action's constraint and atomic; the buffs the actions apply
    // are appended to pending for the caller to ask next (one beyond its capacity is reported and
    // left out). Whether it was found.
    bool QueryProperty(PendingBuffs& pending, WorldActionPropertyQuery& query, WorldActionProperty property,
                       const void* extra) const;
    // Reports two or more PlayBuffEffect actions without a condition.
    void Validate(const EntityDef& def) const;

    bool operator==(const WorldActionGroup& rhs) const;

    WorldActionConstraint constraint;
    FixedVector<std::unique_ptr<WorldAction>, MaxWorldActionGroupActionCount> actions;

private:
    template <typename Io>
    void Visit(Io& io);
};
