/*
 * Creates, holds and drives the add-on entities of one unit. CreateAddons turns the current skin
 * into entities, with ChooseAddon settling each group and CreateAddon making and appending the
 * result. ReleaseAddons or ForgetAddons must empty the list before the unit part is destroyed. The
 * methods that pass on the unit's events skip null entries, which a state read can leave behind.
 * Code that changes the list or the seed also marks the kept checksum.
 */
#include "Game/Entity/Unit/UnitAddons.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Mesh/MeshAnimationState.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/AddonGroup.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAddonsDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

#include <climits>

namespace
{
// The seed is drawn in [1, 2^31 - 1]: a positive seed is what the stream accepts.
constexpr double kAddonSeedRange = 2147483648.0;

// Every add-on definition the skin may dress its wearer with, fixed ones first.
template <typename IdAction>
void ForEachAddonDefId(const UnitAddonsDef& def, IdAction action)
{
    // Group candidates are visited whatever their weight, so a preload covers each outcome a draw
    // can have.
    for (const EntityDefId& id : def.addons.ids)
        action(id);
    for (const AddonGroup& group : def.addonGroups)
        for (const AddonGroupEntry& entry : group.addons)
            action(entry.id);
}

void PreloadAddonDef(const EntityDefId& id, bool isHeroOwner)
{
    // The meshes and the flair are reached through the definition's proxy entity. A definition
    // whose proxy is no add-on is reported and skipped.
    Entity* proxy = id.GetProxyEntity();
    const IAddon* addon = proxy != nullptr ? proxy->IAddon() : nullptr;
    if (!ASSERT_AS(addon != NULL, "addon != NULL") || addon->Def() == nullptr)
        return;
    const TextureQualityGroup quality = UnitMesh::QualityGroupFor(isHeroOwner);
    for (const AddonMeshDef& mesh : addon->Def()->meshes)
        if (!mesh.meshName.IsEmpty())
            mesh.meshName.GetMeshResource(MeshResourceVertexContent::OnlyVertexCount, quality, kMeshQualityKindUnit,
                                          false);
    addon->Def()->flairDef.effectId.PreloadResources();
    addon->Def()->flairDef.soundId.GetSoundDef();
}
} // namespace

UnitAddons::UnitAddons(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

UnitAddons::~UnitAddons()
{
    // The destructor deletes no add-on: entities still listed here would be left without this
    // owner.
    ASSERT_AS(addons.Count() == 0, "addons.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitAddons)

template <typename Io>
void UnitAddons::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Add-ons are stored as entity references, which need the world's entities. Without those,
    // neither the list nor the seed is read or written.
    if (entities == nullptr)
        return;
    io.EntityReferenceList(*entities, "addons", addons, EntityType::Addon);
    io.Int("addonGroupRandomSeed", addonGroupRandomSeed);
    idsSum.MarkChanged();
}

void UnitAddons::OnCreated()
{
    // Set first, so that each early return below leaves a defined seed. A proxy returns before the
    // draw and does not advance any world's stream.
    addonGroupRandomSeed = kProxySeed;
    idsSum.MarkChanged();
    World* world = thisEntity->World();
    if (world == nullptr || thisEntity->IsProxy())
        return;
    // The draw advances the stream the whole world shares, so it may happen only while that stream
    // can be changed.
    if (!ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
        return;
    const double draw = static_cast<double>(world->GetRandomStream().NextFloat()) * kAddonSeedRange;
    // A draw of 0.25 gives 1 + 536870912 = 536870913, and a draw of 0 gives 1, so the seed stays
    // positive.
    const int64_t seed = 1 + static_cast<int64_t>(draw);
    // A draw of exactly 1 would give 2147483649, which 32 bits cannot hold; the sum is kept in 64
    // bits until it is capped.
    addonGroupRandomSeed = seed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(seed);
    idsSum.MarkChanged();
}

// Appends without clearing, so on a skin change ReleaseAddons has to run first or the old add-ons
// would stay beside the new ones.
void UnitAddons::CreateAddons()
{
    const ISkinDef* skin = thisEntity->IUnit()->skins.GetCurrentSkinDef();
    if (skin == nullptr)
        return;
    for (const EntityDefId& id : skin->addons.addons.ids)
        CreateAddon(id);
    RandomStream stream;
    stream.SetSeed(kFirstDrawSeed);
    stream.SetSeed(addonGroupRandomSeed);
    // One stream serves the groups in order, so adding, removing or moving a group can change what
    // later groups draw for the same seed.
    for (const AddonGroup& group : skin->addons.addonGroups)
    {
        if (const AddonGroupEntry* chosen = ChooseAddon(&stream, group); chosen != nullptr)
            CreateAddon(chosen->id);
    }
}

void UnitAddons::CreateAddon(const EntityDefId& id)
{
    EntityDef* def = id.EntityDef();
    if (!ASSERT_AS(def != NULL, "addonDefId.EntityDef() != NULL"))
        return;
    Entity* addon = nullptr;
    World* world = thisEntity->World();
    // Outside a world the add-on is a proxy from the pool, and its owner and meshes are set here.
    // In a world the unit is passed along with the creation instead.
    if (thisEntity->IsProxy() || world == nullptr)
    {
        addon = g_entityPool != nullptr ? g_entityPool->CreateProxy(def) : nullptr;
        if (addon != nullptr && addon->IAddon() == nullptr)
        {
            // Nothing else holds this entity yet, so it is destroyed here; the null then takes the
            // failure path below.
            delete addon;
            addon = nullptr;
        }
        if (addon != nullptr)
        {
            addon->IAddon()->SetOwnerUnit(thisEntity);
            addon->IAddon()->CreateMeshes();
        }
    }
    else
        addon = world->Entities().CreateAddon(id, thisEntity);
    if (!ASSERT_AS(addon != NULL, "addon != NULL"))
        return;
    addons.PushBack(addon);
    idsSum.MarkChanged();
    // An add-on of a client world started its flair in the view's effects as it was announced.
    if (world != nullptr && world->GetWorldClient() != nullptr && addon->IAddon()->WorldEffects() == nullptr &&
        addon->IAddon()->IsVisible())
        addon->IAddon()->SetWorldEffects(World::EffectsOf(world));
}

void UnitAddons::ReleaseAddons()
{
    for (Entity* addon : addons)
    {
        // A refused state read leaves the references it could not resolve empty.
        if (addon == nullptr || addon->IAddon() == nullptr)
            continue;
        ASSERT_AS(addon->IAddon()->OwnerUnit() == thisEntity, "ownerUnit == _ownerUnit");
        addon->IAddon()->ClearOwnerUnit();
        // The same test as in CreateAddon decides how an add-on goes, so the unit must still be in
        // its world when it releases add-ons made there. Otherwise they would be torn down and
        // deleted as proxies.
        if (thisEntity->IsProxy() || thisEntity->World() == nullptr)
        {
            ASSERT_AS(addon->IsProxy(), "entity->IsProxy()");
            addon->TeardownProxy();
            delete addon;
        }
        else
            thisEntity->World()->Entities().ReleaseEntity(addon);
    }
    addons.Clear();
    idsSum.MarkChanged();
}

void UnitAddons::ForgetAddons()
{
    addons.Clear();
    idsSum.MarkChanged();
}

void UnitAddons::Update()
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL"))
        return;
    // An add-on without a flair never binds its hook: there is nothing of it to refresh.
    for (Entity* addon : addons)
        if (addon != nullptr && addon->IAddon()->FlairHook().GetOwnerEntity() != nullptr)
            addon->IAddon()->FlairHook().Update();
}

void UnitAddons::CancelCleanUp()
{
    for (Entity* addon : addons)
        if (addon != nullptr)
            addon->IAddon()->FlairHook().cleanUpStartTime = -1.0f;
}

void UnitAddons::SetWorldEffects(IWorldEffects* effects)
{
    ProfilerScope scope("SetWorldEffects");
    // An add-on created in a client world runs its flair already: it does not start again.
    for (Entity* addon : addons)
        if (addon != nullptr && addon->IAddon()->WorldEffects() != effects)
            addon->IAddon()->SetWorldEffects(effects);
}

void UnitAddons::OnUnitAnimationsChanged(const MeshAnimation* previousAnimation,
                                         const MeshAnimationState& primaryRequest,
                                         const MeshAnimationState& secondaryRequest, const AddonBlendValues& blend)
{
    for (Entity* addon : addons)
    {
        if (addon == nullptr)
            continue;
        // Each add-on receives the new requests before the notice that the animation changed.
        addon->IAddon()->OnUnitAnimationRequests(primaryRequest, secondaryRequest, blend.snap, blend.swapWithSecondary);
        addon->IAddon()->OnUnitAnimationsChanged(previousAnimation, primaryRequest.animation, blend);
    }
}

void UnitAddons::OnTraitsChanged()
{
    for (Entity* addon : addons)
        if (addon != nullptr)
            addon->IAddon()->OnPlayAddonAnimationsTraitsChanged();
}

void UnitAddons::UpdateMeshVisibility(UnitAnimatorState state)
{
    for (Entity* addon : addons)
        if (addon != nullptr)
            addon->IAddon()->OnUnitAnimatorStateChanged(state);
}

void UnitAddons::UpdateAnimationOnMeshes(float seconds, float animationRate, const AddonBlendValues& blend)
{
    for (Entity* addon : addons)
    {
        if (addon == nullptr)
            continue;
        // The first call takes time already scaled, the second takes plain seconds and the rate
        // apart: at rate 2, a step of 0.05 seconds advances by 0.1 in the first.
        addon->IAddon()->AdvanceWithUnit(seconds * animationRate, blend);
        addon->IAddon()->Update(seconds, animationRate, blend);
    }
}

void UnitAddons::AddBlendJobs()
{
    for (Entity* addon : addons)
        if (addon != nullptr)
            addon->IAddon()->StartMeshBlending();
}

void UnitAddons::RenderMeshes(AddonMeshRenderer& renderer, MeshPointId attachment)
{
    for (Entity* addon : addons)
        if (addon != nullptr)
            addon->IAddon()->RenderMeshes(renderer, attachment);
}

bool UnitAddons::DoesRayIntersectForUserInterface(const LineSegment3& ray, float& distance) const
{
    for (const Entity* addon : addons)
    {
        // The search stops at the first hit in list order, without comparing distances between
        // add-ons.
        if (addon != nullptr && addon->IAddon()->PickMeshes(ray, distance))
            return true;
    }
    return false;
}

void UnitAddons::PreloadResources(bool currentSkinGroupOnly) const
{
    const IUnit& unit = *thisEntity->IUnit();
    // Taken from the wearer, since it selects the texture quality group its add-on meshes load
    // with.
    const bool isHero = unit.IsHero();
    unit.skins.ForEachSkinDef(currentSkinGroupOnly, [isHero](ISkinDef& skin) {
        ForEachAddonDefId(skin.addons, [isHero](const EntityDefId& id) { PreloadAddonDef(id, isHero); });
    });
}

// Covers only the groups; the fixed add-ons of def are not looked at here. An empty group is
// reported and the loop goes on to the next.
void UnitAddons::ValidateAddonGroups(const UnitAddonsDef& def, const EntityDef& requester)
{
    for (const AddonGroup& group : def.addonGroups)
    {
        if (group.addons.IsEmpty())
            REPORT_ERROR("AddonGroup exists but has no addons. \nRequested by: %s", requester.ToString().GetBuffer());
        for (const AddonGroupEntry& entry : group.addons)
            entry.id.ResolveOrFailForDef(&requester);
    }
}

const AddonGroupEntry* UnitAddons::ChooseAddon(RandomStream* stream, const AddonGroup& group)
{
    const AddonGroupEntry* first = group.addons.IsEmpty() ? nullptr : &group.addons[0];
    int64_t total = group.createNoAddonChanceWeight;
    for (const AddonGroupEntry& entry : group.addons)
        total += entry.createChanceWeight;
    // Checked before the draw, whose upper bound is cast to 32 bits.
    if (total > INT32_MAX)
    {
        REPORT_ERROR("The weights of an addonGroup add up to %lld, more than %d", static_cast<long long>(total),
                     INT32_MAX);
        return first;
    }
    if (stream == nullptr)
        return first;
    // Stays -1 when the total is 0, a value that no weight range holds. A total of 1 has a single
    // outcome, so the stream is not advanced for it.
    int64_t r = -1;
    if (total == 1)
        r = 0;
    else if (total > 1)
        r = stream->IntInRange(0, static_cast<int32_t>(total - 1));
    // The weights lie end to end from 0: with 2 for no add-on and entries of 3 and 5, draws 0 to 1
    // give none, 2 to 4 the first entry and 5 to 9 the second. The test for a positive weight
    // keeps an r of -1 from counting as no add-on when that weight is 0.
    if (r < group.createNoAddonChanceWeight && group.createNoAddonChanceWeight > 0)
        return nullptr;
    int64_t start = group.createNoAddonChanceWeight;
    for (const AddonGroupEntry& entry : group.addons)
    {
        // An entry of weight 0 spans an empty range and cannot be picked here.
        if (r >= start && r < start + entry.createChanceWeight)
            return &entry;
        start += entry.createChanceWeight;
    }
    // An empty group was reported when the skins were validated; it has no candidate to give.
    if (first == nullptr)
        return nullptr;
    // Reached, for example, when the group has entries but all weights are 0, which leaves r at
    // -1.
    REPORT_ERROR("No addon was properly found in addonGroup");
    return first;
}
