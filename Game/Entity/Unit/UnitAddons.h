// The unit component that dresses a unit with the add-ons of its skin ("addons"): the skin's fixed
// add-ons, then one draw per add-on group from a seed the unit draws once from its world's stream
// when it is created, so that every client and every reload dresses the unit alike. It keeps the
// add-on entities in creation order, releases them when the skin changes or the unit goes, and
// hands them the unit's animation, trait, blending and picking events. Its state is the list of
// add-on references and the seed; the checksum is the list's plus the seed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Addon/AddonBlendValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"

#include <cstdint>

class AddonGroup;
class AddonMeshRenderer;
class AddonGroupEntry;
class EntityDef;
class EntityDefId;
class IWorldEffects;
class MeshAnimation;
class RandomStream;
class UnitAddonsDef;
struct LineSegment3;
struct MeshAnimationState;

class UnitAddons : public Archivable, public Checksummable
{
public:
    // The seed of a unit that was never created in a world (a proxy), and the first seeding of
    // the group draws before the unit's own.
    static constexpr int32_t kProxySeed = 1;
    static constexpr int32_t kFirstDrawSeed = 5;

    explicit UnitAddons(Entity* thisEntity);
    // Every add-on was released by now ("addons.Count() == 0").
    ~UnitAddons();
    UnitAddons(const UnitAddons&) = delete;
    UnitAddons& operator=(const UnitAddons&) = delete;

    // "addons" (the count, then each add-on's entity id under "id"), then "addonGroupRandomSeed".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The list's id checksum plus the seed, wrapping at 32 bits. Inline, so that a unit's checksum
    // sums its (mostly empty) list without a call.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(
            idsSum.Get([this] { return addons.IdChecksum() + static_cast<uint32_t>(addonGroupRandomSeed); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return idsSum; }

    // The seed: 1 + the whole part of one draw of the world's stream times 2^31 (at most
    // 2^31 - 1), inside the simulation; a proxy keeps 1.
    void OnCreated();
    // The current skin's fixed add-ons in order, then one draw per group from a stream seeded with
    // 5 and then the unit's seed. Nothing without a skin.
    void CreateAddons();
    // Each add-on lets go of the unit and goes: a proxy's is torn down and destroyed, a world's is
    // released to the world. The list is empty after.
    void ReleaseAddons();
    // The world releases every add-on itself (its teardown): the list forgets them untouched.
    void ForgetAddons();
    // Once per client tick: each add-on's flair hook that runs a flair.
    void Update();
    // The unit respawned: the flair hooks stop winding down.
    void CancelCleanUp();
    // The view's effects each add-on's flair runs in.
    void SetWorldEffects(IWorldEffects* effects);

    // What the unit's animator, traits, blend job and picking hand on to every add-on, in list
    // order. The owner's animation changed from previousAnimation to the requests' primary.
    void OnUnitAnimationsChanged(const MeshAnimation* previousAnimation, const MeshAnimationState& primaryRequest,
                                 const MeshAnimationState& secondaryRequest, const AddonBlendValues& blend);
    // The PlayAddonAnimations trait may have changed.
    void OnTraitsChanged();
    // The animator entered state.
    void UpdateMeshVisibility(UnitAnimatorState state);
    // The owner's meshes advanced by seconds at the animation rate.
    void UpdateAnimationOnMeshes(float seconds, float animationRate, const AddonBlendValues& blend);
    // Each add-on mesh joins the running mesh blender.
    void AddBlendJobs();
    // Each shown add-on hands the renderer its meshes attached at the point, for a view that draws
    // the unit on its own.
    void RenderMeshes(AddonMeshRenderer& renderer, MeshPointId attachment);
    // The first add-on whose pickable meshes the ray hits answers true, with the distance along it.
    bool DoesRayIntersectForUserInterface(const LineSegment3& ray, float& distance) const;

    // The add-on definitions of the current skin group's skins (of every group when
    // currentSkinGroupOnly is false), fixed and in groups, load their meshes and flairs.
    void PreloadResources(bool currentSkinGroupOnly) const;
    // A group without candidates, and a candidate naming no definition, reported with requester.
    static void ValidateAddonGroups(const UnitAddonsDef& def, const EntityDef& requester);
    // The group's outcome: null for no add-on. Weights are summed in 64 bits; a total above
    // 2^31 - 1 is reported and gives the first candidate, as does a draw no candidate holds (then
    // reported) or no stream. A total of 1 draws nothing; an empty group gives none.
    static const AddonGroupEntry* ChooseAddon(RandomStream* stream, const AddonGroup& group);

    const EntityList& Addons() const { return addons; }
    int32_t AddonGroupRandomSeed() const { return addonGroupRandomSeed; }

private:
    // The add-on of the definition for the unit, appended; a missing definition or a refused
    // creation is reported and left out.
    void CreateAddon(const EntityDefId& id);

    Entity* thisEntity;
    EntityList addons;
    // Marked wherever the list or the seed is written.
    PartKeptChecksum idsSum;
    int32_t addonGroupRandomSeed = kProxySeed;

    template <typename Io>
    void Visit(Io& io);
};
