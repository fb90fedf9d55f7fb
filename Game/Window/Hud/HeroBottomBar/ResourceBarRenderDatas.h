// The look of a resource bar for each kind of ability resource, indexed by the resource type and
// kept under the type's names ("Mana", "Health", "Rage", "Energy").
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/UserInterface/CompositeBarRenderData.h"

class ResourceBarRenderDatas : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Null for a type outside the table (none, or a value no type has).
    CompositeBarRenderData* Find(AbilityResourceType type);

    FixedArray<CompositeBarRenderData, kAbilityResourceTypeCount> entries;

private:
    template <typename Io>
    void Visit(Io& io);
};
