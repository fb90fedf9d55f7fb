/*
 * Reads and writes one bounty point change as seven named values. Both directions use the same
 * names in the same order, so a field added, renamed or moved in one has to change in the other as
 * well.
 */
#include "Game/Qor/BountyPointChange.h"

void BountyPointChange::Read(Archive& archive)
{
    archive.ReadInt("pointDelta", pointDelta);
    ReadEnum(archive, "pointType", pointType);
    archive.ReadInt("matchType", matchType);
    // The text goes straight into the fixed string's own buffer, so the capacity passed has to be
    // the one Name is declared with, 256.
    archive.ReadString("heroStrengthType", heroStrengthType.GetBuffer(), kNameCapacity);
    archive.ReadString("heroAttackType", heroAttackType.GetBuffer(), kNameCapacity);
    archive.ReadString("heroName", heroName.GetBuffer(), kNameCapacity);
    archive.ReadString("questName", questName.GetBuffer(), kNameCapacity);
}

void BountyPointChange::Write(Archive& archive)
{
    archive.WriteInt("pointDelta", pointDelta);
    WriteEnum(archive, "pointType", pointType);
    archive.WriteInt("matchType", matchType);
    archive.WriteString("heroStrengthType", heroStrengthType.GetBuffer(), kNameCapacity);
    archive.WriteString("heroAttackType", heroAttackType.GetBuffer(), kNameCapacity);
    archive.WriteString("heroName", heroName.GetBuffer(), kNameCapacity);
    archive.WriteString("questName", questName.GetBuffer(), kNameCapacity);
}
