/*
 * Lists the window's keys once, in Visit, for both reading and writing, so the two directions
 * share names and order; the bars are reached through pointers, so their values land in the bars'
 * own definitions.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// Entry i names bars[i], so this order must match that of the array given to the constructor.
constexpr const char* kBarNames[HeroHealthAndResourceWindowDef::kBarCount] = {
    "healthBar", "abilitySingleResourceBar", "abilityDoubleResourceBar0", "abilityDoubleResourceBar1"};
} // namespace

HeroHealthAndResourceWindowDef::HeroHealthAndResourceWindowDef(const FixedArray<ScreenPanelDef*, kBarCount>& bars_)
    : bars(bars_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeroHealthAndResourceWindowDef)

template <typename Io>
void HeroHealthAndResourceWindowDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("healthBarRenderData", healthBarRenderData);
    io.Object("singleResourceBarRenderDatas", singleResourceBarRenderDatas);
    io.Object("doubleResourceBarRenderDatas", doubleResourceBarRenderDatas);
    for (int32_t i = 0; i < kBarCount; ++i)
        io.Object(kBarNames[i], *bars[i]);
}
