// The ground markers' look: a texture per kind of marker, the colours the abilities' range
// markers take by relation, range and whether they can be cast, and the colour and fade of the
// marker of a point-targeted order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Render/UserInterfaceBillboardType.h"

class UserInterfaceBillboardDef : public Archivable
{
public:
    static constexpr int32_t kMaxTextureNameLength = 256;
    using TextureName = FixedString<kMaxTextureNameLength + 1>;

    // "textureNames", the nine colours, "orderBillboardFadeTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EnumIndexedArray<UserInterfaceBillboardType, TextureName, kUserInterfaceBillboardTypeCount> textureNames;
    Color ownedEntityColor = kOpaqueWhite;
    Color alliedEntityColor = kOpaqueWhite;
    Color hostileEntityColor = kOpaqueWhite;
    Color neutralEntityColor = kOpaqueWhite;
    Color inAbilityRangeColor = kOpaqueWhite;
    Color outOfAbilityRangeColor = kOpaqueWhite;
    Color unableToCastAbilityColor = kOpaqueWhite;
    Color abilityInvalidPositionColor = kOpaqueWhite;
    Color orderBillboardColor = kOpaqueWhite;
    // Seconds the order marker takes to fade out.
    float orderBillboardFadeTime = 0.0f;

private:
    template <typename Fields>
    void Visit(Fields fields);

    static inline const Color kOpaqueWhite = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
