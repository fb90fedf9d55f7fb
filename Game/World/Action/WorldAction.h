// One data-driven step by which an ability or a buff changes the world: a constraint, a kind and the
// atomic of that kind. Definition data: made when a definition is read, never changed while a match
// runs. Archived as the constraint, "actionType", and one indent deeper the atomic's fields.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionConstraint.h"
#include "Game/World/Action/WorldActionKindEnums.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionResult.h"

#include <cstddef>
#include <memory>

class Entity;
class EntityDef;
class WorldActionParams;

class WorldAction final : public Archivable
{
public:
    WorldAction() = default;
    // Copies the constraint and the atomic through their archived forms.
    WorldAction(const WorldAction& source);
    WorldAction& operator=(const WorldAction& source);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The factory: the atomic of type with its defaults, asserting the slot is empty. Invalid leaves
    // none; a kind outside the enumeration, or one whose atomic is not in the program, is reported
    // and leaves none.
    void CreateAtomic();
    // The storage size of the kind's atomic, for the debug size report; 0 for a kind whose atomic
    // is not in the program, and, reported "false", for a value outside the enumeration.
    static size_t AtomicSize(WorldActionType type);

    // The atomic's result when the constraint holds (no primary, no secondary), else all zero.
    WorldActionResult Execute(const WorldActionParams& params) const;
    WorldActionTargetingType TargetingType() const;
    // The constraint, then the atomic, then the definition of the buff the action applies.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const;
    // The proxy entity of the buff definition the action applies, or null.
    Entity* AppliedBuff() const;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);

    // The same constraint, kind and atomic fields.
    bool operator==(const WorldAction& rhs) const;

    WorldActionConstraint constraint;
    WorldActionType type = WorldActionType::Invalid;
    std::unique_ptr<WorldActionAtomic> atomic;

private:
    template <typename Io>
    void Visit(Io& io);
};
