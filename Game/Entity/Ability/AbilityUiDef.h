// What the interface shows of an ability: its icons, name and tooltip sections.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"

class AbilityUiDef : public Archivable
{
public:
    // "abilityBarIcon", "showActionToggleAnimation", "shouldRenderPassiveCooldownOverlay",
    // "infoCardIcon", "name", "redirectDescriptionsToPrimaryAbility", then "descriptionSectionCount"
    // with its "descriptionSection" items (no bound but the archive's).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId abilityBarIcon;
    bool showActionToggleAnimation = false;
    bool shouldRenderPassiveCooldownOverlay = false;
    BrushId infoCardIcon;
    StringId name;
    bool redirectDescriptionsToPrimaryAbility = false;
    DynamicVector<WorldActionInfoCardSection> descriptionSections;

private:
    template <typename Io>
    void Visit(Io& io);
};
