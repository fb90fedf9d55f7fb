/*
 * Reads and writes the entries through one Visit and looks them up by id.
 */
#include "Game/Input/Feedback/InputFeedbackDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(InputFeedbackDef)

template <typename Io>
void InputFeedbackDef::Visit(Io& io)
{
    // The key is the id's name, so renaming an id changes the key its entry is stored under.
    for (int32_t i = 0; i < kInputFeedbackIdCount; ++i)
        io.Object(ToString(static_cast<InputFeedbackId>(i)), entries[i]);
}

const InputFeedbackEntry* InputFeedbackDef::GetEntry(InputFeedbackId id) const
{
    const int32_t index = static_cast<int32_t>(id);
    // Invalid and too large ids both fail this check.
    if (!ASSERT_AS(entries.IsIndexValid(index), "entries.IsIndexValid(id)"))
        return nullptr;
    return &entries[index];
}
