// The condition in front of a world action, an action group, an ability's use and an auto-cast
// condition: a kind and the atomic of that kind it owns. Written as "constraintType" followed, one
// indent level deeper, by the atomic's own keys. A record that was read always has an atomic unless
// its kind was no name; the kind None always holds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionKindEnums.h"

#include <memory>

class WorldActionConstraint : public Archivable
{
public:
    WorldActionConstraint() = default;
    // Copies the atomic through its archived form.
    WorldActionConstraint(const WorldActionConstraint& source);
    WorldActionConstraint& operator=(const WorldActionConstraint& source);

    // Reads the kind, replaces the atomic by a new one of that kind with its defaults and reads it;
    // "atomic != NULL" is reported when the kind has none.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The factory: the atomic of a kind with its defaults (asserting the slot is empty). A kind
    // outside the enumeration, or one whose test is not in the program, is reported and creates
    // nothing; Invalid creates nothing silently.
    static std::unique_ptr<WorldActionConstraintAtomic> CreateAtomic(WorldActionConstraintType type);
    // Replaces the atomic by a new one of type with its defaults.
    void SetType(WorldActionConstraintType newType);

    // Forwards to the atomic; without one, false (nothing to hold) and nothing found.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const;
    bool IsValidForAbilityConstraint() const;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const;
    bool DependsOnChildBuffCount(const WorldActionParams& params) const;
    // Reports "atomic != NULL" for a record without an atomic.
    void Validate(const EntityDef& def) const;

    // The same kind and the same archived fields.
    bool operator==(const WorldActionConstraint& rhs) const;

    WorldActionConstraintType constraintType = WorldActionConstraintType::Invalid;
    std::unique_ptr<WorldActionConstraintAtomic> atomic;

private:
    template <typename Io>
    void Visit(Io& io);
};
