// A unit's per-frame presentation state ("render"): whether the main view shows it this frame,
// where it lands on the screen, where its overlay and status bars are anchored, and its visual
// scale. The one piece of it that is world state is scaleAdjust, drawn once from the world's
// stream when the unit is created so that every peer draws the same value; everything else is
// worked out again every frame and never reaches the simulation.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Circle2.h"
#include "Core/Math/Point.h"
#include "Core/Render/Mesh/MeshTextureOverrides.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class BuffOverrideShaderDef;
class Camera;
class Entity;
class IUnit;
class UnitRenderDef;

class UnitRender : public Archivable, public Checksummable
{
public:
    UnitRender(IUnit& unit, const UnitRenderDef& def);

    // "scaleAdjust".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // scaleAdjust's Fletcher-32.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(scaleAdjustSum.Get([this] { return ComputeFletcher32(scaleAdjust); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return scaleAdjustSum; }

    // When the unit is created in a world, host included: scaleAdjust from "visualScaleAdjustRange"
    // with the world's stream (equal ends draw nothing), and the visual scale from it.
    void RandomizeScale();
    // After a state read: the visual scale from the scaleAdjust read.
    void RestoreNonArchivableState();
    // Eases the visual scale toward the move-physics scale x scaleAdjust x the size factor, by at
    // most the render constants' "scaleRate" x seconds and never past the target.
    void UpdateScale(float seconds);
    // 1 + m for the unit's size modifier m >= 0, 1 / (1 - m) below.
    static float SizeFactor(float sizeModifier);

    // Twice per frame by the main view's entities: tick is the main view's frame count. The first
    // pass decides by the camera (and the placement record's time of day), the second shows a
    // still hidden unit whose buffs hold a unit the first pass showed. A shown unit gets its
    // screen position and refreshes what it shows.
    void UpdateVisibility(int32_t tick, Camera& camera, bool secondPass);
    // The render-bounds sphere against the camera's frustum.
    bool IsVisibleToCamera(const Camera& camera) const;
    bool IsVisibleToEitherCamera(const Camera& cameraA, const Camera& cameraB) const;
    // Updated this frame, shown, and detected by the active player.
    bool IsVisibleAndDetected(const Entity* activePlayer) const;
    // The whole-pixel overlay anchor and status position; both report "IsScreenPosValid()" when
    // not worked out this frame in front of the camera, and answer the stored values all the same.
    Point GetScreenPosition() const;
    Point GetStatusPosition() const;
    // A circle in pixels about the projected render position that covers the render-bounds sphere
    // along the render basis's three axes; empty without a skin.
    Circle2 GetScreenCircle(Camera& camera) const;

    // The shader override type of the unit's first buff that overrides its shader, otherwise its
    // mesh's type.
    UnitMeshShaderType GetShaderType() const;
    // The six texture overrides a unit's sub-meshes are prepared with: none but the first
    // overriding buff's texture in the mat-cap, rim-light or surface-blend place of its type.
    MeshTextureOverrides GetShaderOverrideValues() const;
    // 2 for the active player's hero standing in grass of the time of day (drawn faded so its player
    // sees it), 0 while the first overriding buff blends, 1 for a mesh that blends, -1 for none.
    int32_t GetRenderGroup() const;

    bool IsTickValid() const;
    bool IsScreenPosValid() const;
    bool IsVisibleInMainView() const { return isVisibleInMainView; }
    bool IsInFrontOfCamera() const { return isInFrontOfCamera; }
    int32_t GetTick() const { return tick; }
    float GetDistanceToCamera() const { return distanceToCamera; }
    int32_t GetScreenDepth() const { return screenDepth; }
    float GetScaleAdjust() const { return scaleAdjust; }
    float GetVisualScale() const { return visualScale; }
    // The scale an outline's width is divided by, so that it keeps its on-screen size: the visual
    // scale, or 1 for a scale of 0 or less, whose outline would otherwise be infinitely wide.
    float GetOutlineScale() const { return visualScale > 0.0f ? visualScale : 1.0f; }
    // Seconds the unit spent in the main view's visible list; the entities add each frame's time.
    float timeVisible = 0.0f;

private:
    // The time of day the unit was placed for: a placed unit hidden by day or by night.
    bool IsHiddenAtThisTimeOfDay() const;
    // A unit held by the entity lists of the unit's buffs was shown by this frame's first pass.
    bool IsBuffEntityVisible(int32_t frame) const;
    void UpdateScreenPosition(Camera& camera);
    // The shader override of the first buff that overrides the unit's shader; null for none.
    const BuffOverrideShaderDef* FirstShaderOverride() const;
    // The main view's frame count through the unit's world; -1 without one.
    int32_t CurrentFrame() const;

    IUnit& unit;
    const UnitRenderDef& def;
    int32_t tick = -1;
    float distanceToCamera = 0.0f;
    bool isInFrontOfCamera = false;
    int32_t screenX = 0;
    int32_t screenY = 0;
    int32_t screenDepth = 0;
    int32_t overlayX = 0;
    int32_t overlayY = 0;
    int32_t statusX = 0;
    int32_t statusY = 0;
    bool isVisibleInMainView = false;
    float scaleAdjust = 1.0f;
    float visualScale = 1.0f;
    // Drawn once when the unit is created: marked where scaleAdjust is drawn or read.
    PartKeptChecksum scaleAdjustSum;

    template <typename Io>
    void Visit(Io& io);
};
