/*
 * Moves one cursor image record to and from an archive; reading and writing must keep the same two
 * keys.
 */
#include "Game/UserInterface/CursorIconDef.h"

void CursorIconDef::Read(Archive& archive)
{
    archive.ReadStringOrEmpty("fileName", fileName.GetBuffer(), fileName.Capacity());
    archive.ReadPoint("hotSpot", hotSpot);
}

void CursorIconDef::Write(Archive& archive)
{
    archive.WriteString("fileName", fileName.GetBuffer(), fileName.Capacity());
    archive.WritePoint("hotSpot", hotSpot);
}
