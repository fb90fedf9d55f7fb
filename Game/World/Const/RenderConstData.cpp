#include "Game/World/Const/RenderConstData.h"

void RenderConstData::Read(Archive& archive)
{
    archive.ReadColor("clearColor", clearColor);
    archive.ReadFloat("deathDissolveTime", deathDissolveTime);
    archive.ReadFloat("scaleRate", scaleRate);
    archive.ReadFloat("grassHeroMaxAlpha", grassHeroMaxAlpha);
    archive.ReadFloat("grassAlphaForRevealPosition", grassAlphaForRevealPosition);
    archive.ReadFloat("grassAlphaForCursorOver", grassAlphaForCursorOver);
    archive.ReadFloat("grassAlphaLerpStartDistance", grassAlphaLerpStartDistance);
    archive.ReadFloat("grassRevealPositionOffset", grassRevealPositionOffset);
    archive.ReadInt("heroStatusOffset", heroStatusOffset);
    archive.ReadInt("nonHeroStatusOffset", nonHeroStatusOffset);
}

void RenderConstData::Write(Archive& archive)
{
    archive.WriteColor("clearColor", clearColor);
    archive.WriteFloat("deathDissolveTime", deathDissolveTime);
    archive.WriteFloat("scaleRate", scaleRate);
    archive.WriteFloat("grassHeroMaxAlpha", grassHeroMaxAlpha);
    archive.WriteFloat("grassAlphaForRevealPosition", grassAlphaForRevealPosition);
    archive.WriteFloat("grassAlphaForCursorOver", grassAlphaForCursorOver);
    archive.WriteFloat("grassAlphaLerpStartDistance", grassAlphaLerpStartDistance);
    archive.WriteFloat("grassRevealPositionOffset", grassRevealPositionOffset);
    archive.WriteInt("heroStatusOffset", heroStatusOffset);
    archive.WriteInt("nonHeroStatusOffset", nonHeroStatusOffset);
}
