#include "Game/World/Action/WorldActionInfoCardMathOperation.h"

void WorldActionInfoCardMathOperation::Read(Archive& archive)
{
    ReadEnum(archive, "operatorType", operatorType);
    ReadEnum(archive, "operandValue", operandValue);
}

void WorldActionInfoCardMathOperation::Write(Archive& archive)
{
    WriteEnum(archive, "operatorType", operatorType);
    WriteEnum(archive, "operandValue", operandValue);
}

bool WorldActionInfoCardMathOperation::operator==(const WorldActionInfoCardMathOperation& rhs) const
{
    return operatorType == rhs.operatorType && operandValue == rhs.operandValue;
}
