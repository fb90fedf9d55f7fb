#include "Game/Input/Feedback/InputFeedbackEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void InputFeedbackEntry::VisitFields(Fields fields)
{
    fields.Enum("context", context);
    fields.Field("string", string);
    fields.Field("sound", sound);
    fields.Enum("unitDialogType", unitDialogType);
}

void InputFeedbackEntry::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void InputFeedbackEntry::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
