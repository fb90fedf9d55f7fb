/*
 * Archives the voice lines of one kind through a single Visit that serves both reading and
 * writing, and reports data that contradicts itself. The special case flag goes into the archive
 * before the special cases, because it decides whether their list is visited at all.
 */
#include "Game/Entity/Unit/UnitDialogTypeDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogTypeDef)

template <typename Io>
void UnitDialogTypeDef::Visit(Io& io)
{
    io.Float("minRestartTime", minRestartTime);
    io.DynamicList("soundDefCount", "soundDef", soundDefs);
    io.Bool("hasSpecialCaseDialog", hasSpecialCaseDialog);
    // When the flag reads as false the list below is not visited, so an object read a second time
    // would keep its earlier special cases without this.
    if (io.IsReading())
        specialCases.Clear();
    if (hasSpecialCaseDialog)
        io.DynamicList("specialCaseCount", "specialCase", specialCases);
}

void UnitDialogTypeDef::Validate(const char* unitDefName, UnitDialogType type, bool isHero)
{
    for (UnitDialogLine& line : soundDefs)
        UnitDialogLine::ValidateSoundType(
            line.soundId, isHero, "id.Def()->type == SoundType::VoiceSolo || id.Def()->type == SoundType::VoiceGroup",
            "id.Def()->type == SoundType::VoiceGroup");
    // A read cannot leave this mismatch behind, since it empties the list first; only code that
    // sets the fields directly can.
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
