#include "Game/Entity/Unit/UnitDialogTypeDef.h"

#include "Core/Utility/Output.h"

void UnitDialogTypeDef::Read(Archive& archive)
{
    archive.ReadFloat("minRestartTime", minRestartTime);
    ReadDynamicVector(archive, "soundDefCount", "soundDef", soundDefs);
    archive.ReadBool("hasSpecialCaseDialog", hasSpecialCaseDialog);
    specialCases.Clear();
    if (hasSpecialCaseDialog)
        ReadDynamicVector(archive, "specialCaseCount", "specialCase", specialCases);
}

void UnitDialogTypeDef::Write(Archive& archive)
{
    archive.WriteFloat("minRestartTime", minRestartTime);
    WriteDynamicVector(archive, "soundDefCount", "soundDef", soundDefs);
    archive.WriteBool("hasSpecialCaseDialog", hasSpecialCaseDialog);
    if (hasSpecialCaseDialog)
        WriteDynamicVector(archive, "specialCaseCount", "specialCase", specialCases);
}

void UnitDialogTypeDef::Validate(const char* unitDefName, UnitDialogType type, bool isHero)
{
    for (UnitDialogLine& line : soundDefs)
        UnitDialogLine::ValidateSoundType(
            line.soundId, isHero, "id.Def()->type == SoundType::VoiceSolo || id.Def()->type == SoundType::VoiceGroup",
            "id.Def()->type == SoundType::VoiceGroup");
    if (!hasSpecialCaseDialog && specialCases.Count() > 0)
    {
        REPORT_ERROR("%s 's %s dialog def hasSpecialCaseDialog == false but specialCase.Count() == %d", unitDefName,
                     ToString(type), specialCases.Count());
        return;
    }
    if (hasSpecialCaseDialog && specialCases.Count() == 0)
    {
        REPORT_ERROR("%s 's %s dialog def hasSpecialCaseDialog == true but specialCase.Count() == 0", unitDefName,
                     ToString(type));
        return;
    }
    for (UnitDialogSpecialCase& specialCase : specialCases)
        specialCase.Validate(isHero);
}
