/*
 * Maps an ability resource type to its bar look, using the type's value as the index and its
 * ToString name as the archive key.
 */
#include "Game/Window/Hud/HeroBottomBar/ResourceBarRenderDatas.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ResourceBarRenderDatas)

template <typename Io>
void ResourceBarRenderDatas::Visit(Io& io)
{
    for (int32_t i = 0; i < kAbilityResourceTypeCount; ++i)
        io.Object(ToString(static_cast<AbilityResourceType>(i)), entries[i]);
}

CompositeBarRenderData* ResourceBarRenderDatas::Find(AbilityResourceType type)
{
    // Checked before indexing, so a stray value gives null.
    const int32_t index = static_cast<int32_t>(type);
    return entries.IsIndexValid(index) ? &entries[index] : nullptr;
}
