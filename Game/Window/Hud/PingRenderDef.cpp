#include "Game/Window/Hud/PingRenderDef.h"

void PingRenderDef::Read(Archive& archive)
{
    archive.ReadObject("atPosition", atPosition);
    archive.ReadBool("hasUnitDefs", hasUnitDefs);
    if (!hasUnitDefs)
        return;
    archive.ReadObject("onFriendlyUnit", onFriendlyUnit);
    archive.ReadObject("onEnemyUnit", onEnemyUnit);
}

void PingRenderDef::Write(Archive& archive)
{
    archive.WriteObject("atPosition", atPosition);
    archive.WriteBool("hasUnitDefs", hasUnitDefs);
    if (!hasUnitDefs)
        return;
    archive.WriteObject("onFriendlyUnit", onFriendlyUnit);
    archive.WriteObject("onEnemyUnit", onEnemyUnit);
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
    for (PingDef* variant : {&atPosition, &onFriendlyUnit, &onEnemyUnit})
        PingMainViewRenderData::RenderTeardown(variant->mainView);
}
