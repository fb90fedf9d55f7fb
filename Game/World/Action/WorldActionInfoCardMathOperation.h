// One step of a tooltip number's arithmetic: an operator and the value type of its operand.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionKindEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class WorldActionInfoCardMathOperation : public Archivable
{
public:
    // "operatorType", "operandValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionInfoCardMathOperation& rhs) const;

    WorldActionInfoCardMathOperatorType operatorType = WorldActionInfoCardMathOperatorType::Invalid;
    WorldActionValueType operandValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
