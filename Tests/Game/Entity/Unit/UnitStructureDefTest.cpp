/*
 * Checks that isStructure governs the rest of a structure definition's archive form: while it is
 * false the two kind flags are neither read nor written, and once it is true both follow it, in
 * text as in binary.
 */
#include "Game/Entity/Unit/UnitStructureDef.h"

#include "Game/Entity/Unit/UnitFamiliarDef.h"
#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

TEST(UnitStructureDefTest, OnlyAStructureCarriesItsKind)
{
    UnitStructureDef def;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"isStructure false", "isLaneInhibitor true", "isTower true"}), def);
    EXPECT_TRUE(result.IsClean());
    EXPECT_FALSE(result.consumedAll);
    EXPECT_FALSE(def.isLaneInhibitor);
    EXPECT_FALSE(def.isTower);

    // Set in memory while isStructure is still false, so the single line written shows that the
    // writer goes by isStructure and not by the kind flags.
    def.isTower = true;
    EXPECT_EQ(RoundTrip::Lines({"isStructure false"}), RoundTrip::Write(RoundTrip::Form::Text, def));
    def.isStructure = true;
    EXPECT_EQ(RoundTrip::Lines({"isStructure true", "isLaneInhibitor false", "isTower true"}),
              RoundTrip::Write(RoundTrip::Form::Text, def));
    UnitStructureDef read;
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, def), read).IsClean());
    EXPECT_TRUE(read.isStructure && read.isTower && !read.isLaneInhibitor);

    UnitFamiliarDef familiar;
    familiar.isFamiliar = true;
    EXPECT_EQ(RoundTrip::Lines({"isFamiliar true"}), RoundTrip::Write(RoundTrip::Form::Text, familiar));
}
