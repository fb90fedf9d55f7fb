/*
 * Reads and writes the e-mail through one shared Visit, under the name "email".
 */
#include "CorePlatform/Posix/MiniDumpDialogSettings.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MiniDumpDialogSettings)

template <typename Io>
void MiniDumpDialogSettings::Visit(Io& io)
{
    io.String("email", email.GetBuffer(), email.Capacity());
}
