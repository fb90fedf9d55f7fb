/*
 * Keeps a shown alpha and a target alpha per tile and moves the first towards the second for the
 * tiles in the dirty list. UpdateNextAlphaAtTexelCoord sets a target and queues its tile;
 * UpdateOverlay later fades the queued tiles, writes their texels and drops those that arrived.
 * Setup has to come before both, since it sizes the grids and makes the texture. Teardown has to
 * come before destruction, as the destructor expects no texture.
 */
#include "Game/World/Detect/DetectOverlay.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// A drawing client always has its constants; without them the sections' defaults stand.
const TerrainConstData& TerrainConstants()
{
    // Static, so that the returned reference outlives the call.
    static const TerrainConstData kDefaults;
    return g_worldConst != nullptr ? g_worldConst->terrain : kDefaults;
}

const Color& FogOfWarColor()
{
    static const MiniMapConstData kDefaults;
    return (g_worldConst != nullptr ? g_worldConst->miniMap : kDefaults).fogOfWarColor;
}
} // namespace

DetectOverlay::DetectOverlay(WorldClientRoles& worldClient)
    : worldClient(worldClient)
{
    watchedSignals.PushBack(GameSignalType::DebugDetectionSettingChanged);
}

DetectOverlay::~DetectOverlay()
{
    ASSERT_AS(fowTexture == nullptr, "fowTexture == NULL");
}

void DetectOverlay::Setup(const Size& tileCounts)
{
    const World* world = worldClient.GetWorld();
    ASSERT_AS(world != nullptr && world->GetDetectGrid().TileCounts() == tileCounts,
              "worldClient->world.detectGrid.TileCounts() == tileCounts");
    const float baseAlpha = TerrainConstants().fogOfWarBaseAlpha;
    alphaGrid.SetSize(tileCounts);
    // Shown and target alpha start equal, so a new map is fogged at once and has nothing to fade.
    alphaGrid.Fill(baseAlpha);
    nextAlphaGrid.SetSize(tileCounts);
    nextAlphaGrid.Fill(baseAlpha);
    dirtyAlphaIndexGrid.SetSize(tileCounts);
    dirtyAlphaIndexGrid.Fill(false);
    // No tile is dirty any more: entries kept from another map would name tiles whose flags were
    // just cleared, or tiles this map does not have.
    dirtyAlphaIndices.Clear();
    const int32_t tileCount = alphaGrid.ElementCount();
    // A tile is listed at most once, so one entry per tile is room enough even when the whole map
    // turns dirty. A larger capacity from an earlier map is kept.
    if (dirtyAlphaIndices.MaxCount() < tileCount)
        dirtyAlphaIndices.SetMaxCount(tileCount, true);
    // Without a texture system the grids are still ready, so targets can be set and read although
    // nothing is drawn.
    if (g_textureSystem == nullptr)
        return;
    if (!ASSERT_AS(fowTexture == nullptr, "fowTexture == NULL"))
        return;
    fowTexture = g_textureSystem->CreateDynamicTexture(tileCounts.width, tileCounts.height);
    if (fowTexture != nullptr)
        fowTexture->SetDynamicTextureResetCallback(this);
}

void DetectOverlay::Teardown()
{
    if (g_textureSystem != nullptr)
    {
        g_textureSystem->ReleaseTexture(fowTexture);
        fowTexture = nullptr;
    }
    dirtyAlphaIndices.Clear();
}

void DetectOverlay::UpdateOverlay(float elapsedTime)
{
    ProfilerScope scope("DetectOverlay::UpdateOverlay");
    if (!ASSERT_AS(fowTexture != nullptr, "fowTexture != NULL"))
        return;
    // The order matters: fading first lets the texels show this frame's alpha, and removal last
    // gives an arriving tile its final texel before it leaves the list.
    FadeToNextAlpha(elapsedTime);
    FillOverlayTexture();
    RemoveNoLongerDirtyAlphaIndices();
}

void DetectOverlay::FadeToNextAlpha(float elapsedTime)
{
    ProfilerScope scope("FadeToNextAlpha");
    const float fadeRate = TerrainConstants().fogOfWarFadeRate;
    const float maxStep = fadeRate * elapsedTime;
    for (const int32_t tileIndex : dirtyAlphaIndices)
    {
        float& alpha = alphaGrid[tileIndex];
        const float nextAlpha = nextAlphaGrid[tileIndex];
        // A rate of 0 or less would never bring the alpha to its target (a negative one would even
        // move it away), and the tile would stay in the list for good: it shows its target at once.
        if (fadeRate <= 0.0f)
        {
            alpha = nextAlpha;
            continue;
        }
        const float delta = nextAlpha - alpha;
        // Capping the step at the remaining distance keeps the alpha from overshooting and
        // swinging around its target. With a rate of 2 and frames of 0.1 s the largest step is
        // 0.2, so an alpha of 0.5 with target 0 goes to 0.3, 0.1 and then 0.
        const float step = Min(maxStep, Abs(delta));
        alpha = delta >= 0.0f ? alpha + step : alpha - step;
    }
}

void DetectOverlay::FillOverlayTexture()
{
    ProfilerScope scope("FillOverlayTexture");
    // With nothing to write, the texture is not even locked.
    if (dirtyAlphaIndices.IsEmpty())
        return;
    const Size& tileCounts = alphaGrid.GetSize();
    const Color& fogColor = FogOfWarColor();
    fowTexture->LockDynamic();
    {
        ProfilerScope texelScope("SetTexels");
        for (const int32_t tileIndex : dirtyAlphaIndices)
        {
            const Point tile = Point::FromGridIndex(tileCounts, tileIndex);
            const Color color(fogColor.r, fogColor.g, fogColor.b, alphaGrid[tileIndex]);
            // Rows are flipped: on a map 64 tiles high, tile row 0 goes to texel row 63 and tile
            // row 63 to texel row 0.
            fowTexture->SetDynamicPixel(color, tile.x, tileCounts.height - 1 - tile.y);
        }
    }
    fowTexture->UnlockDynamic();
}

void DetectOverlay::RemoveNoLongerDirtyAlphaIndices()
{
    ProfilerScope scope("RemoveNoLongerDirtyAlphaIndices");
    int32_t position = 0;
    while (position < dirtyAlphaIndices.Count())
    {
        const int32_t tileIndex = dirtyAlphaIndices[position];
        const float distance = nextAlphaGrid[tileIndex] - alphaGrid[tileIndex];
        // A tile that passes as arrived keeps the alpha it has, which may differ from the target
        // by just under the tolerance.
        if (!(distance > -kArrivedAlphaTolerance && distance < kArrivedAlphaTolerance))
        {
            ++position;
            continue;
        }
        ASSERT_AS(dirtyAlphaIndexGrid[tileIndex], "dirtyAlphaIndexGrid.At(tileIndex) == true");
        // The flag has to fall together with the list entry. Left set, it would make
        // UpdateNextAlphaAtTexelCoord take the tile for queued, and its later changes would never
        // be drawn.
        dirtyAlphaIndexGrid[tileIndex] = false;
        // The last entry takes this place and is looked at next.
        dirtyAlphaIndices[position] = dirtyAlphaIndices.Back();
        // The position does not advance: removing tile 4 from the list 4, 7, 9 leaves 9, 7, and 9
        // is tested next. If the removed entry is the last one, it is copied onto itself and
        // popped, which ends the loop.
        dirtyAlphaIndices.PopBack();
    }
}

void DetectOverlay::UpdateNextAlphaAtTexelCoord(int32_t tileIndex, int32_t teamIndex)
{
    ProfilerScope scope("UpdateNextAlphaAtTexelCoord");
    const World* world = worldClient.GetWorld();
    if (!ASSERT(world != NULL) || !ASSERT(tileIndex >= 0 && tileIndex < nextAlphaGrid.ElementCount()))
        return;
    const DetectGrid& detectGrid = world->GetDetectGrid();
    bool isClear =
        detectGrid.IsTileDetectedByTeam(tileIndex, teamIndex) || world->GetDebugWorldState().ignoreVisualDetection;
    if (!isClear)
    {
        // Playback may show what the other side sees as well.
        const WorldRecordPlaybacker& playbacker = worldClient.GetRecordPlaybacker();
        // An index of -1 means there is no enemy team, so it is ruled out below before the grid is
        // asked about that team.
        const int32_t enemyTeamIndex = worldClient.GetActivePlayer().EnemyTeamIndex();
        isClear = playbacker.IsPlaybacking() && playbacker.IsShowingActivePlayerFogOfWar() && enemyTeamIndex != -1 &&
                  detectGrid.IsTileDetectedByTeam(tileIndex, enemyTeamIndex);
    }
    nextAlphaGrid[tileIndex] = isClear ? 0.0f : TerrainConstants().fogOfWarBaseAlpha;
    bool& isDirty = dirtyAlphaIndexGrid[tileIndex];
    // A queued tile needs no second entry, since the next fade reads the new target anyway. A
    // duplicate would break the one entry per tile that the list's capacity and the flag grid rely
    // on.
    if (isDirty)
        return;
    isDirty = true;
    dirtyAlphaIndices.PushBack(tileIndex);
}

void DetectOverlay::UpdateAllNextAlphas()
{
    ProfilerScope scope("UpdateAllNextAlphas");
    const WorldClientActivePlayerView& activePlayer = worldClient.GetActivePlayer();
    const int32_t teamIndex = activePlayer.TeamIndex();
    // Without an active player or team, the targets and the dirty list stay as they are.
    if (activePlayer.PlayerIndex() == -1 || teamIndex == -1)
        return;
    const int32_t tileCount = nextAlphaGrid.ElementCount();
    for (int32_t tileIndex = 0; tileIndex < tileCount; ++tileIndex)
        UpdateNextAlphaAtTexelCoord(tileIndex, teamIndex);
}

// Leaves the dirty list alone on purpose: the next UpdateOverlay finds no distance left to fade,
// writes the texels and then drops the entries. Clearing the list here would leave the old alphas
// in the texture.
void DetectOverlay::SnapAlphas()
{
    const int32_t tileCount = alphaGrid.ElementCount();
    for (int32_t tileIndex = 0; tileIndex < tileCount; ++tileIndex)
        alphaGrid[tileIndex] = nextAlphaGrid[tileIndex];
}

void DetectOverlay::OnPlaybackFogOfWarToggled()
{
    ASSERT_AS(worldClient.GetRecordPlaybacker().IsPlaybacking(), "worldClient->recordPlaybacker.IsPlaybacking()");
    UpdateAllNextAlphas();
}

void DetectOverlay::OnDynamicTextureReset(Texture* texture)
{
    if (!ASSERT_AS(texture == fowTexture, "false"))
        return;
    // Working out each target again also marks each tile dirty, and that is what refills the
    // texture, as FillOverlayTexture writes dirty tiles only.
    UpdateAllNextAlphas();
}

void DetectOverlay::OnSignal(const GameSignal& signal)
{
    if (!ASSERT_AS(signal.Type() == GameSignalType::DebugDetectionSettingChanged,
                   "signal.Type() == GameSignalType::DebugDetectionSettingChanged"))
        return;
    if (worldClient.IsGameStarted())
        UpdateAllNextAlphas();
}
