/*
 * Stores the variants of one kind of ping, picks the one to draw and passes texture loading on to
 * their layers. While hasUnitDefs is off, the unit variants are neither stored, picked nor set up.
 */
#include "Game/Window/Hud/PingRenderDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PingRenderDef)

template <typename Io>
void PingRenderDef::Visit(Io& io)
{
    io.Object("atPosition", atPosition);
    io.Bool("hasUnitDefs", hasUnitDefs);
    if (!hasUnitDefs)
        return;
    io.Object("onFriendlyUnit", onFriendlyUnit);
    io.Object("onEnemyUnit", onEnemyUnit);
}

const PingDef& PingRenderDef::Def(bool isOnUnit, bool isFriendly) const
{
    if (!isOnUnit || !hasUnitDefs)
        return atPosition;
    return isFriendly ? onFriendlyUnit : onEnemyUnit;
}

void PingRenderDef::RenderSetup()
{
    if (atPosition.isVisibleInMainView)
        PingMainViewRenderData::RenderSetup(atPosition.mainView);
    if (!hasUnitDefs)
        return;
    for (PingDef* variant : {&onFriendlyUnit, &onEnemyUnit})
        if (variant->isVisibleInMainView)
            PingMainViewRenderData::RenderSetup(variant->mainView);
}

void PingRenderDef::RenderTeardown()
{
    // No flag is tested here, so textures are given back even if a flag has changed since the
    // setup.
    for (PingDef* variant : {&atPosition, &onFriendlyUnit, &onEnemyUnit})
        PingMainViewRenderData::RenderTeardown(variant->mainView);
}
