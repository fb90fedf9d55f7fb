// A table of window definition registrations: each is registered as it is listed, and all are taken
// out when the owner asks or the table goes, also when the test that made it fails midway, so the
// registry's teardown finds none left.
#include "Core/Window/WindowDefRegistrations.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSet.h"
#include "Core/Window/WindowDefSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
class RegistrationsCountDef : public WindowDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("count", count);
    }

    int32_t count = 0;
};

struct RegistrationsScene
{
    WindowDefSystem system;
    RegistrationsCountDef first;
    RegistrationsCountDef second;
    RegistrationsCountDef other;

    // The definitions of each set, in the order the sets were made.
    std::vector<int32_t> DefCounts() const
    {
        std::vector<int32_t> counts;
        for (int32_t i = 0; i < system.SetCount(); ++i)
            counts.push_back(system.GetSet(i).WindowDefCount());
        return counts;
    }
};

RegistrationsScene* registrationsMidway = nullptr;

void RegisterAllDefsThenFail()
{
    WindowDefRegistrations registrations(registrationsMidway->system);
    registrations.Register(registrationsMidway->first, "Panel");
    registrations.Register(registrationsMidway->second, "Panel");
    registrations.Register(registrationsMidway->other, "Other");
    ASSERT_EQ(registrationsMidway->DefCounts(), (std::vector<int32_t>{})) << "fails here on purpose";
}
} // namespace

TEST(WindowDefRegistrationsTest, EachIsRegisteredAsListedAndAllAreOutWhenTheTableGoes)
{
    OutputCapture output;
    RegistrationsScene defs;
    {
        WindowDefRegistrations registrations(defs.system);
        registrations.Register(defs.first, "Panel");
        registrations.Register(defs.other, "Other");
        registrations.Register(defs.second, "Panel");
        ASSERT_EQ(defs.system.SetCount(), 2);
        EXPECT_STREQ(defs.system.GetSet(0).name.GetBuffer(), "Panel");
        EXPECT_EQ(defs.DefCounts(), (std::vector<int32_t>{2, 1}));
        EXPECT_EQ(defs.system.GetSet(0).FirstDef(), &defs.first);
        EXPECT_EQ(registrations.Count(), 3);
    }
    EXPECT_EQ(defs.DefCounts(), (std::vector<int32_t>{0, 0}));
    defs.system.Teardown();
    EXPECT_TRUE(output.IsClean()) << "the teardown found no definition left";
}

TEST(WindowDefRegistrationsTest, UnregisteringAllEmptiesTheTableSoItsEndUndoesNothingTwice)
{
    OutputCapture output;
    RegistrationsScene defs;
    WindowDefRegistrations registrations(defs.system);
    registrations.Register(defs.first, "Panel");
    registrations.UnregisterAll();
    EXPECT_EQ(registrations.Count(), 0);
    EXPECT_EQ(defs.DefCounts(), (std::vector<int32_t>{0}));
    // Registered again by another owner: the table's end must not take it out.
    defs.system.RegisterDef(&defs.first, "Panel");
    registrations.UnregisterAll();
    EXPECT_EQ(defs.DefCounts(), (std::vector<int32_t>{1}));
    defs.system.UnregisterDef(&defs.first);
    defs.system.Teardown();
    EXPECT_TRUE(output.IsClean());
}

TEST(WindowDefRegistrationsTest, AFailureMidwayStillTakesEveryDefinitionOut)
{
    OutputCapture output;
    RegistrationsScene defs;
    const ScopedGlobal<RegistrationsScene> current(registrationsMidway, &defs);
    EXPECT_FATAL_FAILURE(RegisterAllDefsThenFail(), "fails here on purpose");
    EXPECT_EQ(defs.DefCounts(), (std::vector<int32_t>{0, 0}));
    defs.system.Teardown();
    EXPECT_TRUE(output.IsClean());
}
