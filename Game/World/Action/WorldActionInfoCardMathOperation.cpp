/*
 * Stores and compares one operator and operand pair; the operand is kept as a value type, so the
 * number itself is not part of this data.
 */
#include "Game/World/Action/WorldActionInfoCardMathOperation.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionInfoCardMathOperation)

template <typename Io>
void WorldActionInfoCardMathOperation::Visit(Io& io)
{
    io.Enum("operatorType", operatorType);
    io.Enum("operandValue", operandValue);
}

bool WorldActionInfoCardMathOperation::operator==(const WorldActionInfoCardMathOperation& rhs) const
{
    return operatorType == rhs.operatorType && operandValue == rhs.operandValue;
}
