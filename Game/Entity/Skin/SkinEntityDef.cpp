#include "Game/Entity/Skin/SkinEntityDef.h"

void SkinEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iSkinDef", iSkinDef);
}

void SkinEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iSkinDef", iSkinDef);
}

void SkinEntityDef::Validate(const EntityDef* requestingDef)
{
    iSkinDef.Validate(requestingDef != nullptr ? *requestingDef : *this);
}
