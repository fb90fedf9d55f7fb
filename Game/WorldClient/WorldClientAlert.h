// One alert the client shows its player: its kind, when it began (game seconds), where it points
// and the unit it follows, if any (by id: the alert outlives no unit, whose release removes it).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityReference.h"
#include "Game/WorldClient/WorldClientAlertType.h"

class WorldClientAlert : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool HasAnchorUnit() const { return anchorUnit.id != kNoEntityId; }

    WorldClientAlertType alertType = WorldClientAlertType::Invalid;
    float startTime = 0.0f;
    Vector3 position = Vector3(0.0f, 0.0f, 0.0f);
    EntityReference anchorUnit;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
