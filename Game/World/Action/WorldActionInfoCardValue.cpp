#include "Game/World/Action/WorldActionInfoCardValue.h"

void WorldActionInfoCardValue::Read(Archive& archive)
{
    ReadEnum(archive, "valueType", valueType);
    ReadDynamicVector(archive, "compoundOperatorCount", "compoundOperator", compoundOperators);
    ReadEnum(archive, "valueFormat", valueFormat);
    ReadEnum(archive, "rawRatioFormat", rawRatioFormat);
    ReadEnum(archive, "calculatedRatioFormat", calculatedRatioFormat);
    archive.ReadField("label", label);
    archive.ReadInt("formatVisibleMinimumLevel", formatVisibleMinimumLevel);
}

void WorldActionInfoCardValue::Write(Archive& archive)
{
    WriteEnum(archive, "valueType", valueType);
    WriteDynamicVector(archive, "compoundOperatorCount", "compoundOperator", compoundOperators);
    WriteEnum(archive, "valueFormat", valueFormat);
    WriteEnum(archive, "rawRatioFormat", rawRatioFormat);
    WriteEnum(archive, "calculatedRatioFormat", calculatedRatioFormat);
    archive.WriteField("label", label);
    archive.WriteInt("formatVisibleMinimumLevel", formatVisibleMinimumLevel);
}
