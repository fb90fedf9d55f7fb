#include "Game/Entity/Skin/UnitSkinUiDef.h"

void UnitSkinUiDef::Read(Archive& archive)
{
    archive.ReadField("inGameOverrideName", inGameOverrideName);
    archive.ReadField("inGameOverrideDesc", inGameOverrideDesc);
}

void UnitSkinUiDef::Write(Archive& archive)
{
    archive.WriteField("inGameOverrideName", inGameOverrideName);
    archive.WriteField("inGameOverrideDesc", inGameOverrideDesc);
}
