/*
 * Checks how the fog alpha of a client world's tiles follows its detection grid and reaches the
 * overlay's texture. A changed detection count sets a tile's next alpha and puts the tile on the
 * dirty list; UpdateOverlay then steps the listed tiles towards their targets, writes their texels
 * and drops those that have arrived. Tests on the fixture act on the grid or the overlay and read
 * the outcome from the alphas, the dirty list and a fake texture that counts locks and writes. The
 * last test loads a whole world instead.
 */
#include "Game/World/Detect/DetectOverlay.h"

#include "Core/Render/Texture/TextureSystem.h"
#include "Game/Core/GameSignal.h"
#include "Game/World/Detect/DetectRanges.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeTextureSystem.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

constexpr float kFogged = 0.8f;
// Two units of alpha a second: a tenth of a second fades by 0.2.
constexpr float kFadeRate = 2.0f;
const Color kFogColor(0.25f, 0.5f, 0.75f, 1.0f);
// Wider than high, so that rows and columns cannot be mistaken for each other.
const Size kTileCounts(4, 3);

// A client world whose own detection grid is 4 x 3 tiles, with the overlay set up on it (and a
// texture from the fake texture system); the active player is on team 0.
class DetectOverlayTest : public testing::Test
{
protected:
    DetectOverlayTest()
        : previousConstants(std::exchange(g_worldConst, &constants))
    {
        constants.terrain.fogOfWarBaseAlpha = kFogged;
        constants.terrain.fogOfWarFadeRate = kFadeRate;
        constants.miniMap.fogOfWarColor = kFogColor;
        client.world = &world;
        world.SetWorldClient(&client, nullptr);
        client.activePlayerIndex = 0;
        client.activeTeamIndex = 0;
        // The grid goes first: the overlay's Setup compares its counts with the grid's and asserts
        // when they differ.
        world.GetDetectGrid().Setup(kTileCounts);
        overlay.Setup(kTileCounts);
    }

    ~DetectOverlayTest() override
    {
        // Some tests have torn the overlay down already, so Teardown has to bear a second call. It
        // runs here, in the body, because members such as the fake texture system are destroyed
        // only afterwards.
        overlay.Teardown();
        world.GetDetectGrid().Teardown();
        g_worldConst = previousConstants;
    }

    // Row by row: tile (1, 2) is 1 + 2 * 4 = 9.
    static int32_t Index(int32_t x, int32_t z) { return x + z * kTileCounts.width; }

    // One detection source of the side on the tile, or one withdrawn.
    void See(int32_t teamIndex, int32_t x, int32_t z)
    {
        // A range of radius 0 covers its own tile alone, so one call changes exactly one tile.
        world.GetDetectGrid().IncrementUnitDetectRefCount(teamIndex, ranges.GetRange(0), Index(x, z),
                                                          WorldDayNightState::Day, DetectType::WithoutLOSOrGrass);
    }
    void Unsee(int32_t teamIndex, int32_t x, int32_t z)
    {
        // The arguments must match those in See, so that this takes back just what See added.
        world.GetDetectGrid().DecrementUnitDetectRefCount(teamIndex, ranges.GetRange(0), Index(x, z),
                                                          WorldDayNightState::Day, DetectType::WithoutLOSOrGrass);
    }

    // Usable only while the overlay holds its texture; after a teardown liveTextures is empty.
    FakeDynamicTexture& FowTexture() { return *textures.liveTextures.at(0); }
    std::vector<int32_t> Dirty() const
    {
        // Copied, so that it compares with a std::vector and later updates leave the result
        // untouched.
        const DynamicVector<int32_t>& dirty = overlay.GetDirtyAlphaIndices();
        return std::vector<int32_t>(dirty.begin(), dirty.end());
    }
    // The alpha of every tile, in tile order, by the getter given.
    std::vector<float> EachTile(float (DetectOverlay::*alphaAt)(int32_t) const) const
    {
        std::vector<float> alphas;
        for (int32_t i = 0; i < kTileCounts.width * kTileCounts.height; ++i)
            alphas.push_back((overlay.*alphaAt)(i));
        return alphas;
    }
    std::vector<float> Alphas() const { return EachTile(&DetectOverlay::GetAlpha); }
    std::vector<float> NextAlphas() const { return EachTile(&DetectOverlay::GetNextAlpha); }

    // Members are destroyed in reverse order, so the pools and the fake texture system outlive the
    // world and the client.
    PoolRegistryScope pools;
    FakeTextureSystem textures;
    WorldConst constants;
    // Initialised after constants and before world, so the global already points at constructed
    // constants when the world and the client are built. The constructor body fills in the fog
    // values later, still ahead of both Setup calls.
    WorldConst* previousConstants;
    const DetectRanges ranges;
    World world{"Client"};
    FakeWorldClient client;
    DetectOverlay& overlay = client.GetDetectOverlay();
};

const std::vector<float> kAllFogged(12, kFogged);
} // namespace

TEST_F(DetectOverlayTest, SetupFogsEveryTileAndDrawsIntoATextureOfOneTexelPerTile)
{
    EXPECT_EQ(overlay.GetTileCounts(), kTileCounts);
    EXPECT_EQ(Alphas(), kAllFogged);
    EXPECT_EQ(NextAlphas(), kAllFogged);
    EXPECT_TRUE(Dirty().empty());
    ASSERT_EQ(textures.liveTextures.size(), 1u);
    EXPECT_EQ(overlay.GetTexture(), &FowTexture());
    EXPECT_EQ(FowTexture().width, 4);
    EXPECT_EQ(FowTexture().height, 3);
    EXPECT_EQ(FowTexture().GetDynamicTextureResetCallback(), &overlay);

    // Counts of another size than the client world's grid are reported; so is a texture kept.
    OutputCapture capture;
    // The overlay is still set up from the fixture, so this one call trips both checks, the counts
    // before the texture. No second texture is left alive.
    overlay.Setup(Size(5, 3));
    EXPECT_EQ(capture.Asserts(),
              (Strings{"worldClient->world.detectGrid.TileCounts() == tileCounts", "fowTexture == NULL"}));
    EXPECT_EQ(textures.liveTextures.size(), 1u);
}

TEST_F(DetectOverlayTest, ASeenTileFadesToClearAndIsWrittenUntilItArrives)
{
    See(0, 1, 2);
    // Seeing a tile moves only its target and lists it; the shown alpha waits for UpdateOverlay.
    EXPECT_EQ(Dirty(), std::vector<int32_t>{Index(1, 2)});
    EXPECT_EQ(overlay.GetNextAlpha(Index(1, 2)), 0.0f);
    EXPECT_EQ(overlay.GetAlpha(Index(1, 2)), kFogged);

    // Each frame takes off 0.1 * 2 = 0.2, so 0.8 needs four frames to reach 0. Repeated float
    // steps are inexact, hence the tolerance.
    const float expected[] = {0.6f, 0.4f, 0.2f, 0.0f};
    for (int32_t frame = 0; frame < 4; ++frame)
    {
        SCOPED_TRACE(frame);
        overlay.UpdateOverlay(0.1f);
        EXPECT_NEAR(overlay.GetAlpha(Index(1, 2)), expected[frame], 1e-5f);
        EXPECT_EQ(FowTexture().lockCount, frame + 1);
        EXPECT_FALSE(FowTexture().isLocked);
        // The far row comes first: tile (1, 2) is texel (1, 0).
        EXPECT_NEAR(FowTexture().At(1, 0).a, expected[frame], 1e-5f);
        EXPECT_EQ(FowTexture().writeCount, frame + 1);
    }
    // Within a thousandth of its target the tile has arrived: written in that frame, then no
    // longer visited.
    EXPECT_TRUE(Dirty().empty());
    // With an empty list the update does not even lock the texture, so the count stays at 4.
    overlay.UpdateOverlay(0.1f);
    EXPECT_EQ(FowTexture().lockCount, 4);
    EXPECT_EQ(FowTexture().misplacedWriteCount, 0);
}

TEST_F(DetectOverlayTest, ATileLostBeforeItClearedFadesBackFromWhereItWas)
{
    See(0, 2, 1);
    overlay.UpdateOverlay(0.1f);
    ASSERT_NEAR(overlay.GetAlpha(Index(2, 1)), 0.6f, 1e-5f);
    // The tile is still dirty from its fade to clear. Losing it turns the target back to 0.8
    // without a jump in the shown alpha and without listing the tile twice.
    Unsee(0, 2, 1);
    EXPECT_NEAR(overlay.GetAlpha(Index(2, 1)), 0.6f, 1e-5f);
    EXPECT_EQ(overlay.GetNextAlpha(Index(2, 1)), kFogged);
    EXPECT_EQ(Dirty(), std::vector<int32_t>{Index(2, 1)});

    // Half the earlier time gives half the step: 0.05 * 2 = 0.1, so 0.6 goes to 0.7 and then 0.8.
    overlay.UpdateOverlay(0.05f);
    EXPECT_NEAR(overlay.GetAlpha(Index(2, 1)), 0.7f, 1e-5f);
    overlay.UpdateOverlay(0.05f);
    EXPECT_NEAR(overlay.GetAlpha(Index(2, 1)), kFogged, 1e-5f);
    EXPECT_NEAR(FowTexture().At(2, 1).a, kFogged, 1e-5f);
    EXPECT_TRUE(Dirty().empty());
}

TEST_F(DetectOverlayTest, ATileMarkedAtItsTargetIsWrittenOnceAndLeavesTheList)
{
    // Nobody sees this tile, so its target equals its alpha. It is listed all the same, but only
    // once for two calls.
    overlay.UpdateNextAlphaAtTexelCoord(Index(3, 0), 0);
    overlay.UpdateNextAlphaAtTexelCoord(Index(3, 0), 0);
    EXPECT_EQ(Dirty(), std::vector<int32_t>{Index(3, 0)});
    overlay.UpdateOverlay(0.1f);
    EXPECT_EQ(FowTexture().writeCount, 1);
    EXPECT_EQ(FowTexture().At(3, 2).a, kFogged);
    EXPECT_TRUE(Dirty().empty());
    overlay.UpdateOverlay(0.1f);
    EXPECT_EQ(FowTexture().lockCount, 1);
}

TEST_F(DetectOverlayTest, EachTileIsItsTexelCountedFromTheFarRowInTheFogColour)
{
    struct Case
    {
        Point tile;
        Point texel;
    };
    // The column is kept and the row mirrored: texel y = 3 - 1 - tile y, so (3, 0) lands on (3,
    // 2). The middle row maps to itself.
    const Case cases[] = {
        {Point(0, 0), Point(0, 2)}, {Point(3, 0), Point(3, 2)}, {Point(0, 2), Point(0, 0)},
        {Point(3, 2), Point(3, 0)}, {Point(2, 1), Point(2, 1)},
    };
    for (const Case& c : cases)
        See(0, c.tile.x, c.tile.y);
    overlay.UpdateOverlay(0.1f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tile.x << ", " << c.tile.y);
        const Color& texel = FowTexture().At(c.texel.x, c.texel.y);
        // The colour channels come unchanged from the constants; the alpha is the tile's own, not
        // the 1.0 of the fog colour.
        EXPECT_EQ(texel.r, kFogColor.r);
        EXPECT_EQ(texel.g, kFogColor.g);
        EXPECT_EQ(texel.b, kFogColor.b);
        EXPECT_NEAR(texel.a, 0.6f, 1e-5f);
    }
    EXPECT_EQ(FowTexture().writeCount, 5);
    EXPECT_EQ(FowTexture().misplacedWriteCount, 0);
}

TEST_F(DetectOverlayTest, AFadeRateOfZeroOrLessShowsTheTargetAtOnce)
{
    // Left at its default the rate is negative: stepping by it would move the alpha away from its
    // target for good.
    for (const float rate : {TerrainConstData().fogOfWarFadeRate, 0.0f})
    {
        SCOPED_TRACE(rate);
        // Set after Setup and still effective, since the update works with the current constants.
        constants.terrain.fogOfWarFadeRate = rate;
        See(0, 0, 1);
        overlay.UpdateOverlay(0.1f);
        EXPECT_EQ(overlay.GetAlpha(Index(0, 1)), 0.0f);
        EXPECT_EQ(FowTexture().At(0, 1).a, 0.0f);
        EXPECT_TRUE(Dirty().empty());
        // Fogs the tile again, which also gives the next rate the same starting point.
        Unsee(0, 0, 1);
        overlay.UpdateOverlay(0.1f);
        EXPECT_EQ(overlay.GetAlpha(Index(0, 1)), kFogged);
        EXPECT_TRUE(Dirty().empty());
    }
}

TEST_F(DetectOverlayTest, TheVisualDetectionSwitchClearsEveryTileOnceTheGameHasStarted)
{
    See(0, 3, 2);
    // A step of 2.0 exceeds the 0.8 to go, so the fade stops at the target and the list is empty
    // before the switch is tried.
    overlay.UpdateOverlay(1.0f);
    world.GetDebugWorldState().ignoreVisualDetection = true;
    const GameSignal changed(GameSignalType::DebugDetectionSettingChanged);

    // Before the game has started the signal changes nothing, even with the switch already on.
    overlay.OnSignal(changed);
    EXPECT_TRUE(Dirty().empty());
    EXPECT_EQ(overlay.GetNextAlpha(Index(0, 0)), kFogged);

    client.isGameStarted = true;
    overlay.OnSignal(changed);
    EXPECT_EQ(NextAlphas(), std::vector<float>(12, 0.0f));
    // In tile order.
    std::vector<int32_t> everyTile;
    for (int32_t i = 0; i < 12; ++i)
        everyTile.push_back(i);
    // Tile (3, 2) was clear already and is listed too: the full pass lists tiles whether or not
    // their target changes.
    EXPECT_EQ(Dirty(), everyTile);
    overlay.UpdateOverlay(1.0f);
    EXPECT_EQ(Alphas(), std::vector<float>(12, 0.0f));
    EXPECT_TRUE(Dirty().empty());

    OutputCapture capture;
    overlay.OnSignal(GameSignal(GameSignalType::TeamTargetHeroMarked));
    EXPECT_EQ(capture.Asserts(), Strings{"signal.Type() == GameSignalType::DebugDetectionSettingChanged"});
}

TEST_F(DetectOverlayTest, WithoutAnActivePlayerOrSideNothingIsWorkedOut)
{
    // With the switch on, a pass that did run would set every target to 0, so alphas still fogged
    // show that it stopped early.
    world.GetDebugWorldState().ignoreVisualDetection = true;
    for (const std::pair<int32_t, int32_t>& seat : {std::pair{-1, -1}, std::pair{-1, 0}, std::pair{0, -1}})
    {
        client.activePlayerIndex = seat.first;
        client.activeTeamIndex = seat.second;
        overlay.UpdateAllNextAlphas();
        EXPECT_EQ(NextAlphas(), kAllFogged);
        EXPECT_TRUE(Dirty().empty());
    }
}

TEST_F(DetectOverlayTest, SnappedAlphasShowAtOnceAndTheDirtyTilesAreWrittenOnceMore)
{
    See(0, 2, 2);
    See(0, 0, 0);
    // Only the alphas jump. The tiles stay listed, because the texture has not received the new
    // values yet.
    overlay.SnapAlphas();
    EXPECT_EQ(overlay.GetAlpha(Index(2, 2)), 0.0f);
    EXPECT_EQ(overlay.GetAlpha(Index(0, 0)), 0.0f);
    EXPECT_EQ(overlay.GetAlpha(Index(1, 1)), kFogged);
    EXPECT_EQ(Dirty().size(), 2u);
    // The step is a mere 0.02, but both tiles are at their targets, so one write each suffices.
    overlay.UpdateOverlay(0.01f);
    EXPECT_EQ(FowTexture().writeCount, 2);
    EXPECT_EQ(FowTexture().At(2, 0).a, 0.0f);
    EXPECT_TRUE(Dirty().empty());
}

TEST_F(DetectOverlayTest, ALostTextureIsWrittenWholeAgainAndAnotherIsReported)
{
    See(0, 1, 0);
    overlay.UpdateOverlay(1.0f);
    // The reset lists all 12 tiles but keeps their alphas: the seen tile is written clear again,
    // the others fogged.
    FakeTextureSystem::ResetDynamicTexture(overlay.GetTexture());
    EXPECT_EQ(Dirty().size(), 12u);
    overlay.UpdateOverlay(0.1f);
    EXPECT_EQ(FowTexture().writeCount, 1 + 12);
    EXPECT_EQ(FowTexture().At(1, 2).a, 0.0f);
    EXPECT_EQ(FowTexture().At(0, 0).a, kFogged);

    Texture* other = g_textureSystem->CreateDynamicTexture(1, 1);
    OutputCapture capture;
    // A texture that is not the overlay's own raises the assert and marks no tile.
    overlay.OnDynamicTextureReset(other);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    EXPECT_TRUE(Dirty().empty());
    g_textureSystem->ReleaseTexture(other);
}

TEST_F(DetectOverlayTest, TeardownReleasesTheTextureAndEmptiesTheList)
{
    // Puts a tile on the list, so that finding it empty after Teardown means something.
    See(0, 1, 1);
    overlay.Teardown();
    EXPECT_EQ(overlay.GetTexture(), nullptr);
    EXPECT_TRUE(textures.liveTextures.empty());
    EXPECT_TRUE(Dirty().empty());
    // The grids keep their sizes until the next setup.
    EXPECT_EQ(overlay.GetTileCounts(), kTileCounts);

    OutputCapture capture;
    overlay.UpdateOverlay(0.1f);
    EXPECT_EQ(capture.Asserts(), Strings{"fowTexture != NULL"});
    EXPECT_EQ(overlay.GetAlpha(Index(1, 1)), kFogged);
}

TEST_F(DetectOverlayTest, ASecondSetupKeepsNoTileOfTheFirstDirty)
{
    // Tile (3, 2) has index 11, which would lie outside the four tiles of the next grid if it
    // stayed listed.
    See(0, 3, 2);
    overlay.Teardown();
    world.GetDetectGrid().Setup(Size(2, 2));
    overlay.Setup(Size(2, 2));
    EXPECT_TRUE(Dirty().empty());
    overlay.UpdateAllNextAlphas();
    // All four are listed, so no mark from the first setup keeps a tile off the list.
    EXPECT_EQ(Dirty(), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(DetectOverlayTest, ATextureThatCouldNotBeMadeIsReportedAndNothingIsDrawn)
{
    // Gives up the fixture's texture first; otherwise Setup would also report the one it kept.
    overlay.Teardown();
    textures.shouldFailNextCreation = true;
    OutputCapture capture;
    overlay.Setup(kTileCounts);
    EXPECT_EQ(capture.Asserts(), Strings{"texture != NULL"});
    See(0, 1, 1);
    overlay.UpdateOverlay(0.1f);
    EXPECT_EQ(capture.Asserts(), (Strings{"texture != NULL", "fowTexture != NULL"}));
    // The tile is seen, yet its alpha has not moved: without a texture the update stops before any
    // fading.
    EXPECT_EQ(overlay.GetAlpha(Index(1, 1)), kFogged);
}

TEST(DetectOverlayWorldTest, AClientWorldSizesItsOverlayAsItSetsUpItsGrids)
{
    ScopedWorldSystems systems(false);
    WriteFenWorldPackage(systems.Data());
    systems.Load();
    FakeWorldClient client;
    World world("Client");
    client.world = &world;
    world.SetWorldClient(&client, nullptr);
    OutputCapture capture;
    // The client is linked before loading, so that the load can size its overlay along with the
    // grids.
    world.LoadWorld("Fen_Open");
    const DetectOverlay& overlay = client.GetDetectOverlay();
    EXPECT_EQ(overlay.GetTileCounts(), Size(2, 2));
    // Index 3 is the last tile of a 2 x 2 grid.
    EXPECT_EQ(overlay.GetNextAlpha(3), g_worldConst->terrain.fogOfWarBaseAlpha);
    // A client that does not draw has no texture.
    EXPECT_EQ(overlay.GetTexture(), nullptr);
    EXPECT_TRUE(capture.Asserts().empty());
    world.Teardown();
}
