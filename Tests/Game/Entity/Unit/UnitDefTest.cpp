#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kGolden = RoundTrip::Lines({
    "iUnitDef",
    "\tisInGrids true",
    "\tautoCastAi",
    "\tgate",
    "\tcreep",
});

// Sees whether the unit definition is announced while a component part of it is read.
class BeingReadProbe : public Archivable
{
public:
    void Read(Archive&) override { seen = g_unitDefBeingRead; }
    void Write(Archive&) override {}
    IUnitDef* seen = nullptr;
};
} // namespace

TEST(UnitDefTest, TheGoldenDefinitionReadsAndWritesAlikeInTextAndBinary)
{
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        UnitEntityDef golden;
        const RoundTrip::ReadResult goldenRead = RoundTrip::Read(RoundTrip::Form::Text, kGolden, golden);
        ASSERT_TRUE(goldenRead.IsClean());
        ASSERT_TRUE(goldenRead.consumedAll);
        EXPECT_TRUE(golden.iUnitDef.isInGrids);

        const std::string data = RoundTrip::Write(form, golden);
        if (form == RoundTrip::Form::Text)
        {
            EXPECT_EQ(data, kGolden);
        }
        UnitEntityDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        EXPECT_TRUE(read.iUnitDef.isInGrids);
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), kGolden);
    }
}

TEST(UnitDefTest, TheDefinitionBeingReadIsKnownOnlyDuringItsRead)
{
    UnitEntityDef def;
    EXPECT_EQ(RoundTrip::Read(RoundTrip::Form::Text, kGolden, def).asserts, std::vector<std::string>{});
    EXPECT_EQ(g_unitDefBeingRead, nullptr);

    // A component part reads inside the unit part and reaches its unit definition.
    BeingReadProbe probe;
    g_unitDefBeingRead = &def.iUnitDef;
    RoundTrip::Read(RoundTrip::Form::Text, "", probe);
    EXPECT_EQ(probe.seen, &def.iUnitDef);

    // One unit definition read inside another is reported; the inner read ends the announcement.
    UnitEntityDef inner;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, kGolden, inner);
    EXPECT_EQ(result.asserts, std::vector<std::string>{"g_unitDefBeingRead == NULL"});
    EXPECT_EQ(g_unitDefBeingRead, nullptr);
}

TEST(UnitDefTest, TheShippedUnitsLoadWithTheAgentsTheConstantsName)
{
    ScopedWorldSystems systems;
    int32_t unitCount = 0;
    for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
    {
        EntityDef* def = g_entityDefSystem->GetDef(i);
        if (def->entityType != EntityType::Unit)
            continue;
        ++unitCount;
        SCOPED_TRACE(def->entityDefId.GetName());
        ASSERT_NE(def->proxyEntity, nullptr);
        EXPECT_TRUE(def->proxyEntity->IsProxy());
        EXPECT_EQ(def->proxyEntity->IUnit()->Def(), &static_cast<UnitEntityDef*>(def)->iUnitDef);
    }
    EXPECT_GE(unitCount, 6);

    OutputCapture capture;
    const Entity* buffAgent = g_worldConst->unit.buffAgent.GetProxyUnit();
    const Entity* abilityAgent = g_worldConst->unit.worldAbilityAgent.GetProxyUnit();
    ASSERT_NE(buffAgent, nullptr);
    ASSERT_NE(abilityAgent, nullptr);
    EXPECT_NE(buffAgent, abilityAgent);
    // Agents carry buffs and abilities from nowhere: they never take part in the unit passes.
    EXPECT_FALSE(buffAgent->IUnit()->Def()->isInGrids);
    EXPECT_FALSE(abilityAgent->IUnit()->Def()->isInGrids);
    EXPECT_TRUE(capture.IsClean());
}
