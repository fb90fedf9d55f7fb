#include "Game/Entity/Unit/UnitDialogDef.h"

#include "Core/Utility/Output.h"

void UnitDialogDef::Read(Archive& archive)
{
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        typeDefs[i] = UnitDialogTypeDef();
    int32_t count = 0;
    archive.ReadElementCount("dialogTypeCount", count, ElementCountOptions{});
    for (int32_t n = 0; n < count && !archive.HasFailed(); ++n)
    {
        UnitDialogType type = UnitDialogType::Invalid;
        ReadEnum(archive, "dialogType", type);
        const int32_t i = static_cast<int32_t>(type);
        if (!ASSERT_AS(typeDefs.IsIndexValid(i), "IsIndexValid(i)"))
        {
            UnitDialogTypeDef dropped;
            archive.ReadObject("dialogTypeDef", dropped);
            continue;
        }
        archive.ReadObject("dialogTypeDef", typeDefs[i]);
    }
}

void UnitDialogDef::Write(Archive& archive)
{
    archive.WriteElementCount("dialogTypeCount", UsedTypeCount(), ElementCountOptions{});
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        if (!typeDefs[i].HasLines())
            continue;
        UnitDialogType type = static_cast<UnitDialogType>(i);
        WriteEnum(archive, "dialogType", type);
        archive.WriteObject("dialogTypeDef", typeDefs[i]);
    }
}

int32_t UnitDialogDef::UsedTypeCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        count += typeDefs[i].HasLines() ? 1 : 0;
    return count;
}
