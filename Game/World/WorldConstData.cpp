/*
 * Empty defaults, so that a section overrides only the load steps it needs.
 */
#include "Game/World/WorldConstData.h"

WorldConstData::~WorldConstData() = default;

void WorldConstData::ValidateEntityDefIds(const char*)
{
}

void WorldConstData::OnLoadFinished()
{
}

void WorldConstData::Reset()
{
}

void WorldConstData::OnRead()
{
}
