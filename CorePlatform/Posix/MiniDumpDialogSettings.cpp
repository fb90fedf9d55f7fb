#include "CorePlatform/Posix/MiniDumpDialogSettings.h"

void MiniDumpDialogSettings::Read(Archive& archive)
{
    archive.ReadString("email", email.GetBuffer(), email.Capacity());
}

void MiniDumpDialogSettings::Write(Archive& archive)
{
    archive.WriteString("email", email.GetBuffer(), email.Capacity());
}
