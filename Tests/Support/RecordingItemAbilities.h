// Item abilities that a test sets up: the abilities it hands to items are stand-in entities whose
// cooldowns and charges it keeps, and it records the cooldown progress items give them. Installed
// as the program's item abilities for the life of a test scope.
#pragma once

#include "Game/Entity/Ability/AbilityEntity.h"
#include "Game/Entity/Item/ItemAbilities.h"

#include <map>
#include <memory>
#include <vector>

class RecordingItemAbilities : public ItemAbilities
{
public:
    struct State
    {
        int32_t charges = 0;
        float remainingActive = 0.0f;
        float remainingPassive = 0.0f;
        float activeDuration = 0.0f;
        float passiveDuration = 0.0f;
        float activeProgress = -1.0f;
        float passiveProgress = -1.0f;
        bool isUsing = false;
        bool hasActiveAction = false;
    };

    RecordingItemAbilities() { SetItemAbilities(this); }
    ~RecordingItemAbilities() override { SetItemAbilities(nullptr); }
    RecordingItemAbilities(const RecordingItemAbilities&) = delete;
    RecordingItemAbilities& operator=(const RecordingItemAbilities&) = delete;

    // A new stand-in ability entity (no definition, never in a world) and its state.
    Entity* NewAbility()
    {
        abilities.push_back(std::make_unique<AbilityEntity>(nullptr));
        return abilities.back().get();
    }
    State& Of(const Entity& ability) { return states.try_emplace(&ability, defaults).first->second; }

    // Each item whose definition names an ability gets a new stand-in.
    Entity* CreateItemAbility(Entity&, Entity*) override { return NewAbility(); }
    // The stand-ins never enter a world and stay linked to nothing: the test keeps them.
    void ReleaseItemAbility(Entity&, Entity&, Entity*) override {}
    void AttachToHero(Entity&, Entity&) override {}
    void DetachFromHero(Entity&, Entity&) override {}
    int32_t Charges(const Entity& ability) const override { return Get(ability).charges; }
    void SetCharges(Entity& ability, int32_t charges) override { Of(ability).charges = charges; }
    float RemainingActiveCooldownFraction(const Entity& ability) const override { return Get(ability).remainingActive; }
    float RemainingPassiveCooldownFraction(const Entity& ability) const override
    {
        return Get(ability).remainingPassive;
    }
    float ActiveCooldownDuration(const Entity& ability) const override { return Get(ability).activeDuration; }
    float PassiveCooldownDuration(const Entity& ability) const override { return Get(ability).passiveDuration; }
    void SetActiveCooldownProgress(Entity& ability, float progress) override { Of(ability).activeProgress = progress; }
    void SetPassiveCooldownProgress(Entity& ability, float progress) override
    {
        Of(ability).passiveProgress = progress;
    }
    bool IsUsingAbility(const Entity& ability) const override { return Get(ability).isUsing; }
    bool HasActiveAction(const Entity& ability) const override { return Get(ability).hasActiveAction; }

    // Every new ability starts with this state.
    State defaults;

private:
    State Get(const Entity& ability) const
    {
        const auto found = states.find(&ability);
        return found != states.end() ? found->second : defaults;
    }

    std::vector<std::unique_ptr<AbilityEntity>> abilities;
    std::map<const Entity*, State> states;
};
