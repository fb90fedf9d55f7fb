// The fog of war as the client draws it: one texel per tile of the detection grid, which the mini
// map and the main view lay over the terrain. Each tile's alpha fades towards its target: clear
// where the active player's side sees the tile, the terrain constants' fogOfWarBaseAlpha where it
// does not. Only tiles whose alpha still moves are visited and written each frame, through a list
// of dirty tiles. The texel of tile (x, z) is (x, height - 1 - z): the texture's top row is the
// map's far side, as on the mini map.
//
// The detection grid tells the overlay of each tile the active side begins or ceases to see; every
// tile is worked out again when the active player changes, when the game starts, when a detection
// debug switch changes, when playback toggles its fog view and when the device loses the texture.
// The overlay is presentation only: it reads the world and never changes it.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Render/Texture/DynamicTextureResetCallback.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Core/GameSlot.h"

#include <cstdint>

class Texture;
class WorldClientRoles;

class DetectOverlay : public DynamicTextureResetCallback, public GameSlot
{
public:
    // Alphas closer than this to their target have arrived.
    static constexpr float kArrivedAlphaTolerance = 0.001f;

    // Watches DebugDetectionSettingChanged; the owner registers it with the game slots.
    explicit DetectOverlay(WorldClientRoles& worldClient);
    // The owner's teardown has run: no texture is left.
    ~DetectOverlay();
    DetectOverlay(const DetectOverlay&) = delete;
    DetectOverlay& operator=(const DetectOverlay&) = delete;

    // Sizes the grids to the detection grid's tile counts, all fogged and none dirty, and on a
    // client that draws makes the texture and listens for its reset.
    void Setup(const Size& tileCounts);
    // Destroys the texture while a texture system exists and empties the dirty list; the grids keep
    // their sizes until the next Setup.
    void Teardown();

    // Once per drawn frame, elapsedTime in seconds: fades the dirty tiles, writes their texels and
    // drops those that arrived. Without a texture it is reported and skipped.
    void UpdateOverlay(float elapsedTime);
    // The tile's target for the side of teamIndex, and the tile marked dirty, also when the target
    // did not change.
    void UpdateNextAlphaAtTexelCoord(int32_t tileIndex, int32_t teamIndex);
    // Every tile's target for the active player's side; nothing without one.
    void UpdateAllNextAlphas();
    // Every tile shows its target at once; the dirty tiles are written again by the next update.
    void SnapAlphas();
    // Playback switched between its fog views.
    void OnPlaybackFogOfWarToggled();

    void OnDynamicTextureReset(Texture* texture) override;
    // A detection debug switch changed: once the game has started every tile is worked out again.
    void OnSignal(const GameSignal& signal) override;

    Texture* GetTexture() const { return fowTexture; }
    const Size& GetTileCounts() const { return alphaGrid.GetSize(); }
    float GetAlpha(int32_t tileIndex) const { return alphaGrid[tileIndex]; }
    float GetNextAlpha(int32_t tileIndex) const { return nextAlphaGrid[tileIndex]; }
    // In the order the tiles became dirty, as changed by removals (the last entry moves into the
    // place of one removed).
    const DynamicVector<int32_t>& GetDirtyAlphaIndices() const { return dirtyAlphaIndices; }

private:
    void FadeToNextAlpha(float elapsedTime);
    void FillOverlayTexture();
    void RemoveNoLongerDirtyAlphaIndices();

    WorldClientRoles& worldClient;
    Texture* fowTexture = nullptr;
    DynamicGrid<float> alphaGrid;
    DynamicGrid<float> nextAlphaGrid;
    DynamicVector<int32_t> dirtyAlphaIndices;
    // True exactly for the tiles in dirtyAlphaIndices.
    DynamicGrid<bool> dirtyAlphaIndexGrid;
};
