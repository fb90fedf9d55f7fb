#include "Game/UserInterface/AbilityResourceBarDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityResourceBarDef)

bool AbilityResourceBarDef::HasBar() const
{
    // A name outside the list was reported as it was read; it reads no bar data and is not
    // reported again.
    const int32_t type = static_cast<int32_t>(resourceType);
    return type >= 0 && type < kAbilityResourceTypeCount && ShouldShowBar(resourceType);
}

template <typename Io>
void AbilityResourceBarDef::Visit(Io& io)
{
    io.Enum("resourceType", resourceType);
    if (HasBar())
        io.Object("barRenderData", barRenderData);
}
