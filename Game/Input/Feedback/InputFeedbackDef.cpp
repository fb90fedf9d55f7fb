#include "Game/Input/Feedback/InputFeedbackDef.h"

#include "Core/Utility/Output.h"

void InputFeedbackDef::Read(Archive& archive)
{
    for (int32_t i = 0; i < kInputFeedbackIdCount; ++i)
        archive.ReadObject(ToString(static_cast<InputFeedbackId>(i)), entries[i]);
}

void InputFeedbackDef::Write(Archive& archive)
{
    for (int32_t i = 0; i < kInputFeedbackIdCount; ++i)
        archive.WriteObject(ToString(static_cast<InputFeedbackId>(i)), entries[i]);
}

const InputFeedbackEntry* InputFeedbackDef::GetEntry(InputFeedbackId id) const
{
    const int32_t index = static_cast<int32_t>(id);
    if (!ASSERT_AS(entries.IsIndexValid(index), "entries.IsIndexValid(id)"))
        return nullptr;
    return &entries[index];
}
