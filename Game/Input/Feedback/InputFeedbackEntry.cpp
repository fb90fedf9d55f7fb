/*
 * Reads and writes an entry through one Visit, so both directions share the same keys and field
 * order.
 */
#include "Game/Input/Feedback/InputFeedbackEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void InputFeedbackEntry::Visit(Fields fields)
{
    fields.Enum("context", context);
    fields.Field("string", string);
    fields.Field("sound", sound);
    fields.Enum("unitDialogType", unitDialogType);
}

DEFINE_READ_WRITE_THROUGH_VISIT(InputFeedbackEntry)
