// A labelled trigger with a value for the rules of the world's game mode.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class SendTriggerToWorldScriptAtomic : public WorldActionAtomic
{
public:
    static constexpr int32_t kMaxLabelLength = 255;

    // "triggerLabel", "triggerValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The params must name the world; a world without a script hears nothing.
    WorldActionResult Execute(const WorldActionParams& params) override;

    FixedString<kMaxLabelLength + 1> triggerLabel;
    WorldActionValueType triggerValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
