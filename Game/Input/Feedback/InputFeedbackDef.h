// The window definition "InputFeedback": one entry per InputFeedbackId, each under the id's name,
// in id order.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Game/Input/Feedback/InputFeedbackEntry.h"
#include "Game/Input/Feedback/InputFeedbackId.h"

class InputFeedbackDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "InputFeedback";

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    ~InputFeedbackDef() override = default;
    // Nothing follows a read.
    void OnLoaded() override {}

    // The entry of a valid id; an Invalid or outside id asserts and gives null.
    const InputFeedbackEntry* GetEntry(InputFeedbackId id) const;
    InputFeedbackEntry& At(InputFeedbackId id) { return entries[static_cast<int32_t>(id)]; }

private:
    FixedArray<InputFeedbackEntry, kInputFeedbackIdCount> entries;

    template <typename Io>
    void Visit(Io& io);
};
