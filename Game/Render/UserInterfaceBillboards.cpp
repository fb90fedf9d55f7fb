/*
 * Draws textured quads flat on the ground through the shared 3D triangle batch. Render opens the
 * batch, draws the selection ring and the order marker, lets the two registered marker owners draw
 * through this same object, and closes it. Textures are held from LoadTextures to ReleaseTextures
 * and are swapped when the world constants load again. The order marker is a single record:
 * showing an order overwrites it, fading stamps it with world time, and the render step clears it
 * once it is transparent.
 */
#include "Game/Render/UserInterfaceBillboards.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Render/MainView.h"
#include "Game/Render/UserInterfaceBillboardMarkers.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSelection.h"

#include <cstdio>

namespace
{
struct BillboardArc
{
    float degrees;
    UserInterfaceBillboardType type;
};
// The tolerance bands around these angles do not overlap, so the order of the rows does not affect
// which one matches.
constexpr BillboardArc kBillboardArcs[] = {
    {45.0f, UserInterfaceBillboardType::AbilityArc45},   {60.0f, UserInterfaceBillboardType::AbilityArc60},
    {90.0f, UserInterfaceBillboardType::AbilityArc90},   {120.0f, UserInterfaceBillboardType::AbilityArc120},
    {180.0f, UserInterfaceBillboardType::AbilityArc180},
};

// An entity without a unit part counts as not owned, so callers need no check of their own.
bool IsOwnedByActivePlayer(const Entity& unit)
{
    const IUnit* part = unit.IUnit();
    return part != nullptr && part->ownership.IsOwnedByActivePlayer();
}
} // namespace

UserInterfaceBillboards::UserInterfaceBillboards(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
    WatchSignals({GameSignalType::WorldConstLoaded});
}

// The destructor only checks the slots and gives nothing back, so ReleaseTextures has to run
// first.
UserInterfaceBillboards::~UserInterfaceBillboards()
{
    for (int32_t i = 0; i < kUserInterfaceBillboardTypeCount; ++i)
        ASSERT_AS(textures[i] == nullptr, "texture == NULL");
    StopWatchingSignals();
}

void UserInterfaceBillboards::LoadTextures()
{
    if (g_textureSystem == nullptr || g_worldConst == nullptr)
        return;
    // Set only past the guard: a call made before the texture system or the constants exist leaves
    // it false, and a later constants signal then loads nothing.
    areTexturesLoaded = true;
    const UserInterfaceBillboardDef& def = g_worldConst->userInterface.billboards;
    for (int32_t i = 0; i < kUserInterfaceBillboardTypeCount; ++i)
    {
        // Overwriting a held texture would lose the pointer that ReleaseTextures needs to give it
        // back.
        if (!ASSERT_AS(textures[i] == nullptr, "texture == NULL"))
            continue;
        textures[i] =
            g_textureSystem->FindOrLoadTexture(def.textureNames[i].GetBuffer(), kTextureRequester,
                                               TexturePoolType::MeshMainView, MakeTextureQualityGroup(0), true, false);
    }
}

void UserInterfaceBillboards::ReleaseTextures()
{
    areTexturesLoaded = false;
    for (int32_t i = 0; i < kUserInterfaceBillboardTypeCount; ++i)
    {
        if (textures[i] != nullptr && g_textureSystem != nullptr)
            g_textureSystem->ReleaseTexture(textures[i]);
        textures[i] = nullptr;
    }
}

void UserInterfaceBillboards::OnSignal(const GameSignal& signal)
{
    if (signal.Type() != GameSignalType::WorldConstLoaded || !areTexturesLoaded)
        return;
    // Release must come first, because LoadTextures skips slots that are still filled. It also
    // clears the loaded flag tested above, which LoadTextures sets again.
    ReleaseTextures();
    LoadTextures();
}

Texture* UserInterfaceBillboards::GetTexture(UserInterfaceBillboardType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    return textures.IsIndexValid(index) ? textures[index] : nullptr;
}

void UserInterfaceBillboards::DrawGroundQuad(Texture* texture, float x, float z, float width, float height,
                                             float rotation, const Color& color)
{
    const World* world = worldClient.GetWorld();
    if (world == nullptr || g_prim3DTri == nullptr || !ASSERT_AS(g_prim3DTri->IsRendering(), "isRendering"))
        return;
    Basis basis;
    // The height is sampled once, under the centre, so the whole quad lies level there even where
    // the ground slopes.
    basis.position = world->GetTerrainPropSurfaceForUI().GetGroundPosition(x, z);
    basis.rotation.SetRotationY(rotation);
    // A rotation that is not a finite number is dropped here, before it can reach the batch as
    // broken corners.
    if (!ASSERT_AS(basis.rotation.IsFinite(), "rotation.IsFinite()"))
        return;
    // The corners are offsets from the centre: width 4 and height 2 give x from -2 to 2 and z from
    // -1 to 1, which the basis then turns and moves into place.
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    g_prim3DTri->SetTextures(texture, nullptr);
    // Corner by corner as the texture's: far left, far right, near right, near left.
    g_prim3DTri->AddBasisRect(Vector3(-halfWidth, 0.0f, halfHeight), Vector3(halfWidth, 0.0f, halfHeight),
                              Vector3(halfWidth, 0.0f, -halfHeight), Vector3(-halfWidth, 0.0f, -halfHeight), color,
                              basis, Prim3DTri::FullTextureUvs());
}

void UserInterfaceBillboards::DrawBillboard(UserInterfaceBillboardType type, float x, float z, float width,
                                            float height, float rotation, const Color& color)
{
    if (!ASSERT_AS(textures.IsIndexValid(static_cast<int32_t>(type)), "false"))
        return;
    DrawGroundQuad(textures[static_cast<int32_t>(type)], x, z, width, height, rotation, color);
}

// Both ends of a band count: 59.5 and 60.5 give the 60-degree arc, while 75 matches no row, is
// logged and falls back to the 90-degree one.
UserInterfaceBillboardType UserInterfaceBillboards::GetArcType(float degrees)
{
    for (const BillboardArc& arc : kBillboardArcs)
    {
        if (degrees >= arc.degrees - kArcAngleTolerance && degrees <= arc.degrees + kArcAngleTolerance)
            return arc.type;
    }
    char text[32];
    // Floored first because the format alone would round: 75.8 is logged as 75, not 76.
    std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(Floor(degrees)));
    OUTPUT_PRINT("No ability arc billboard for %s degrees.", text);
    return UserInterfaceBillboardType::AbilityArc90;
}

bool UserInterfaceBillboards::RayCastTerrain(Vector3& out)
{
    // The presented view is asked for on each call and never kept, so a change of view takes
    // effect at once. Without one, out is left untouched.
    MainView* view = worldClient.GetPresentedMainView();
    return view != nullptr && view->GetCamera().RayCastTerrain(out);
}

bool UserInterfaceBillboards::CursorOnPlane(Vector3& out, float height)
{
    MainView* view = worldClient.GetPresentedMainView();
    return view != nullptr && view->GetCamera().CursorOnPlane(out, height);
}

Entity* UserInterfaceBillboards::GetUnderCursorUnit()
{
    MainView* view = worldClient.GetPresentedMainView();
    return view != nullptr ? view->GetEntities().GetUnderCursorUnit() : nullptr;
}

bool UserInterfaceBillboards::IsSphereInMainView(const Circle& sphere)
{
    const MainView* view = worldClient.GetPresentedMainView();
    return view != nullptr && view->GetCamera().frustrum.IsSphereVisible(sphere);
}

void UserInterfaceBillboards::ShowOrderBillboard(const Entity& unit, const Entity& ability, const Vector3& point)
{
    const IAbility* part = ability.IAbility();
    if (!IsOwnedByActivePlayer(unit) || part == nullptr || part->Def() == nullptr)
        return;
    // The query only tells whether the active action has a radius at all; the size drawn comes
    // from ActiveRadius below.
    WorldActionPropertyQuery query;
    part->Def()->activeAction.QueryProperty(query, WorldActionProperty::Radius, nullptr);
    if (!query.found)
        return;
    // Starting from a fresh record drops any fade still running from the previous order, so the
    // new marker begins at full strength.
    orderBillboard = OrderBillboard();
    orderBillboard.type = UserInterfaceBillboardType::PointTargetedAbilityOrder;
    // Taken once, at the level held when the order starts; a later level does not resize a marker
    // already shown.
    orderBillboard.radius = part->ActiveRadius(part->Level());
    orderBillboard.x = point.x;
    orderBillboard.z = point.z;
}

// Calling this again restarts the fade from full strength. With no marker shown it has no visible
// effect, since rendering stops at the Invalid type and the next show replaces the record.
void UserInterfaceBillboards::FadeOrderBillboard(const Entity& unit)
{
    if (!IsOwnedByActivePlayer(unit))
        return;
    orderBillboard.isFading = true;
    orderBillboard.fadeStartTime = Now();
}

// Counting ticks ties the fade to world time, so it stands still while the tick does. Tick 250 is
// 2.5 seconds.
float UserInterfaceBillboards::Now() const
{
    const World* world = worldClient.GetWorld();
    return world != nullptr ? static_cast<float>(world->GetTick()) * kSecondsPerTick : 0.0f;
}

void UserInterfaceBillboards::Render()
{
    ProfilerScope scope("UserInterfaceBillboards::Render");
    // Leaving before the batch starts also keeps the registered owners from being called in
    // cinematic mode.
    if (g_prim3DTri == nullptr || (g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue()))
        return;
    g_prim3DTri->StartRendering(g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DTriWithTexture)
                                                          : nullptr,
                                ShaderTechnique::Render);
    RenderSelectedUnit();
    RenderOrderBillboard();
    // The owners must draw between the start and stop of the batch, as DrawGroundQuad rejects a
    // quad outside it.
    if (cursorActionMarkers != nullptr)
        cursorActionMarkers->RenderBillboardMarkers(*this);
    if (hudMarkers != nullptr)
        hudMarkers->RenderBillboardMarkers(*this);
    g_prim3DTri->StopRendering();
}

void UserInterfaceBillboards::RenderSelectedUnit()
{
    Entity* unit = worldClient.GetSelection().SelectedUnit();
    IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
    if (part == nullptr || part->Def() == nullptr || g_worldConst == nullptr)
        return;
    // Only x and z of the drawn position are used; the ring takes its height from the ground, even
    // if the unit is drawn above it.
    const Vector3 position = part->DrawnBasis().position;
    // The quad needs a full side, hence twice the radius: a selection radius of 1.5 at visual
    // scale 2 gives 6.
    const float size = 2.0f * part->Def()->ui.selectionRadius * part->render.GetVisualScale();
    const Color& color = g_worldConst->userInterface.selectedBillboardUnitColors.GetUnitRelationColor(unit);
    DrawBillboard(UserInterfaceBillboardType::UnitSelected, position.x, position.z, size, size, 0.0f, color);
}

void UserInterfaceBillboards::RenderOrderBillboard()
{
    if (orderBillboard.type == UserInterfaceBillboardType::Invalid)
        return;
    float alpha = 1.0f;
    if (orderBillboard.isFading)
    {
        // A fade of no length ends at once rather than dividing by it.
        const float fadeTime =
            g_worldConst != nullptr ? g_worldConst->userInterface.billboards.orderBillboardFadeTime : 0.0f;
        // With a fade time of 2 seconds started at 10.0, the marker at 10.5 has alpha 1 - 0.5 / 2
        // = 0.75 and is gone at 12.0.
        alpha = fadeTime > 0.0f ? 1.0f - (Now() - orderBillboard.fadeStartTime) / fadeTime : 0.0f;
        if (alpha <= 0.0f)
        {
            // Back to the Invalid type, so later frames return at the top until another order is
            // shown.
            orderBillboard = OrderBillboard();
            return;
        }
    }
    // A copy, because the alpha is scaled below and the colour in the constants must stay as
    // loaded.
    Color color = g_worldConst != nullptr ? g_worldConst->userInterface.billboards.orderBillboardColor
                                          : Color(1.0f, 1.0f, 1.0f, 1.0f);
    color.a *= alpha;
    const float size = 2.0f * orderBillboard.radius;
    DrawBillboard(orderBillboard.type, orderBillboard.x, orderBillboard.z, size, size, orderBillboard.rotation, color);
}
