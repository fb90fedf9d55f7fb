// The cost panel of an ability button: its rectangle, the underlay of each ability resource type
// (under the type's name) and the cost's text rectangle and font.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/Ability/AbilityEnums.h"

class UseAbilityButtonResourcePanelDef : public Archivable
{
public:
    // "layout", "abilityResourceUnderlays", "textLayout", "textFont".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    EnumIndexedArray<AbilityResourceType, BrushId, kAbilityResourceTypeCount> abilityResourceUnderlays;
    WindowLayout textLayout;
    FontRef textFont;

private:
    template <typename Io>
    void Visit(Io& io);
};
