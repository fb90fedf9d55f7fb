// The layout of the status overlay over a hero, for heroes with one given number of ability
// resources: where its name, underlay with outline, health bar, resource bars, capture bar, level
// text and target icon sit in an area of the reference size, and the underlay brushes of the
// active player's, an ally's and an enemy's hero.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class Brush;

class MainViewHeroOverlayData : public Archivable
{
public:
    // One bar per resource of the hero's abilities definition, at most.
    static constexpr int32_t kMaxAbilityResourceBarCount = 2;

    // The labels in their order; a resource bar count above two is reported and nothing of the
    // overlay after it is read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The underlay (or its outline) of the active player's hero, else of an allied or an enemy
    // hero; each brush looked up again only after the brush system moved on. Null for an empty
    // name or a brush the system does not know.
    Brush* GetUnderlayBrush(bool isAllied, bool isActivePlayer) const;
    Brush* GetUnderlayOutlineBrush(bool isAllied, bool isActivePlayer) const;

    // The area size the layouts are made for.
    Point referenceAreaSize;
    WindowLayout playerNameLayout;
    WindowLayout underlayOutlineLayout;
    BrushId activePlayerUnderlayOutline;
    BrushId alliedPlayerUnderlayOutline;
    BrushId enemyPlayerUnderlayOutline;
    WindowLayout underlayLayout;
    BrushId activePlayerUnderlay;
    BrushId alliedPlayerUnderlay;
    BrushId enemyPlayerUnderlay;
    WindowLayout healthBarLayout;
    // In the order of the hero's resource list.
    FixedVector<WindowLayout, kMaxAbilityResourceBarCount> abilityResourceBarLayouts;
    WindowLayout captureBarLayout;
    WindowLayout levelTextLayout;
    WindowLayout targetHeroIconLayout;

private:
    template <typename Fields>
    void Visit(Fields fields);
    static Brush* ChooseBrush(const BrushId& active, const BrushId& allied, const BrushId& enemy, bool isAllied,
                              bool isActivePlayer);
};
