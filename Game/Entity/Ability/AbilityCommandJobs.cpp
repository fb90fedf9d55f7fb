/*
 * Keeps the replaceable instance behind level commands; it starts as the neutral one, so the
 * getter works before any Set call.
 */
#include "Game/Entity/Ability/AbilityCommandJobs.h"

namespace
{
AbilityCommandJobs g_neutralJobs;
AbilityCommandJobs* g_jobs = &g_neutralJobs;
} // namespace

AbilityCommandJobs& GetAbilityCommandJobs()
{
    return *g_jobs;
}

// Only the pointer is kept, so a replacement must outlive its use here.
void SetAbilityCommandJobs(AbilityCommandJobs* jobs)
{
    g_jobs = jobs != nullptr ? jobs : &g_neutralJobs;
}

bool AbilityCommandJobs::IncreaseLevel(Entity&)
{
    return false;
}
