// The add-on kind's definition part, archived as one object under "iAddonDef": up to four meshes
// attached to the owning unit, the flair effect one of them carries, and the owner's animator
// states in which the add-on is not shown.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Addon/AddonFlairDef.h"
#include "Game/Entity/Addon/AddonMeshDef.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"

#include <cstdint>

class EntityDef;

class IAddonDef : public Archivable
{
public:
    static constexpr int32_t kMaxMeshCount = 4;
    static constexpr int32_t kMaxBlackListedVisibleStateCount = 23;
    static constexpr int32_t kNameCapacity = 256;

    // "name", "meshCount" / "mesh" (at most 4), "flairDef", "blackListedVisibleAnimatorStateCount" /
    // "state" (at most 23).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every mesh is shaded as the first one is (they are drawn in one group); an add-on without
    // meshes has nothing to compare.
    void Validate() const;

    // Whether the add-on shows while its owner's animator is in the state.
    bool IsVisibleInAnimatorState(UnitAnimatorState state) const;
    // The add-on definition of an add-on definition entity; null for another kind.
    static const IAddonDef* FromDef(const EntityDef* def);

    FixedString<kNameCapacity> name;
    FixedVector<AddonMeshDef, kMaxMeshCount> meshes;
    AddonFlairDef flairDef;
    FixedVector<UnitAnimatorState, kMaxBlackListedVisibleStateCount> blackListedVisibleAnimatorStates;

private:
    template <typename Io>
    void Visit(Io& io);
};
