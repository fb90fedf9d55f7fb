// Everything the interface needs to present one kind of unit: its mini-map icon, whether and how
// it is selected, the front end's hero data, its encyclopedia page, where its overlay and floating
// texts stand, its health bar, and its name and descriptions. Read under "ui" of the unit
// definition; pure data, used by the game view, the HUD and the front end.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitHeroScreenDef.h"
#include "Game/Entity/Unit/UnitMiniMapPortraitDef.h"
#include "Game/Entity/Unit/UnitRudizozovuLinkDef.h"

#include <cstdint>

class UnitUserInterfaceDef : public Archivable
{
public:
    using MiniMapIconType = UnitIconType;

    // The unit's mark on the mini-map: a pixel box, or portraits chosen by health, by relation to
    // the active player and, for dynamic portraits, by death.
    class MiniMapDef : public Archivable
    {
    public:
        static constexpr int32_t kMaxPortraitCount = 6;
        using Portraits = FixedVector<UnitMiniMapPortraitDef, kMaxPortraitCount>;

        // "iconType", "iconSize"; for Portrait and DynamicPortrait "portraitCount"/"portrait",
        // "hasEnemyPortraits" (then "enemyPortraitCount"/"portrait"), "hasActivePlayerPortait"
        // (then "activePlayerPortrait"); "deadPortrait" for DynamicPortrait only. Longer portrait
        // lists are reported and keep their first six.
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        bool HasPortraits() const
        {
            return iconType == MiniMapIconType::Portrait || iconType == MiniMapIconType::DynamicPortrait;
        }

        MiniMapIconType iconType = MiniMapIconType::Invalid;
        Point iconSize;
        Portraits portraits;
        bool hasEnemyPortraits = false;
        Portraits enemyPortraits;
        bool hasActivePlayerPortrait = false;
        BrushId activePlayerPortrait;
        BrushId deadPortrait;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // The keys from "miniMap" to "shortDescription" in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The same archived form.
    bool operator==(const UnitUserInterfaceDef& rhs) const;

    MiniMapDef miniMap;
    bool isSelectable = false;
    float selectionRadius = 0.0f;
    bool showInfoCardOnMainViewHover = false;
    UnitHeroScreenDef heroScreen;
    UnitRudizozovuLinkDef rudizozovu;
    // The tools draw the unit's bounding box in it.
    Color toolColorForBoundingBox = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float mainViewOverlayHeightScalar = 1.0f;
    float mainViewOverlayDepthScalar = 1.0f;
    bool mainViewOverlayAlwaysVisible = false;
    // Under the cursor the unit loses against any other unit hit, whatever the distance (for units
    // that stand over others, so that those stay pickable).
    bool hasLowPickPriority = false;
    // Height above the unit's render position at which its floating texts start.
    float floatingTextYOffset = 0.0f;
    bool isVisibleOnMiniMap = false;
    // Invalid: the main view draws no health bar.
    UnitHealthBarType mainViewHealthBarType = UnitHealthBarType::Invalid;
    bool hasDelayedBarPercentages = false;
    int32_t selectionGroupId = -1;
    StringId name;
    StringId description;
    StringId shortDescription;

private:
    template <typename Io>
    void Visit(Io& io);
};
