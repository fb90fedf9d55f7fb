/*
 * Checks how a DataAddress turns its provider and stored path into the text shown by GetPath, and
 * how SetFileSystemPath changes both. An invalid address shows question marks instead of its path.
 * The capture tells a silent success from a reported failure.
 */
#include "Core/Data/DataAddress.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>

TEST(DataAddressTest, ADefaultAddressIsInvalidAndShowsQuestionMarks)
{
    const DataAddress address;
    EXPECT_EQ(DataProvider::Invalid, address.provider);
    EXPECT_STREQ("", address.path.GetBuffer());
    EXPECT_EQ(-1, address.packageIndex);
    EXPECT_FALSE(address.IsValid());
    EXPECT_STREQ("???", address.GetPath());
}

TEST(DataAddressTest, APackagesAddressShowsItsStoredName)
{
    DataAddress address;
    address.provider = DataProvider::Packages;
    address.path = "Effect/Spark.effect";
    EXPECT_STREQ("Effect/Spark.effect", address.GetPath());
}

TEST(DataAddressTest, AFileSystemPathMakesTheAddressThatFileAndKeepsThePackageIndex)
{
    OutputCapture capture;
    DataAddress address;
    address.provider = DataProvider::Packages;
    address.packageIndex = 2;
    address.SetFileSystemPath("/home/player/Downloads/banner.dds");
    EXPECT_EQ(DataProvider::FileSystem, address.provider);
    EXPECT_EQ(2, address.packageIndex);
    EXPECT_STREQ("/home/player/Downloads/banner.dds", address.GetPath());

    // The source here is the address's own buffer, so clearing the path before copying would lose
    // the text.
    address.SetFileSystemPath(address.path.GetBuffer());
    EXPECT_STREQ("/home/player/Downloads/banner.dds", address.GetPath());
    EXPECT_TRUE(capture.IsClean());
}

TEST(DataAddressTest, APathThatDoesNotFitIsReportedAndLeavesTheAddressInvalid)
{
    OutputCapture capture;
    DataAddress address;
    // The limit is tested from both sides: 260 characters fit, 261 do not.
    const std::string longest(260, 'p');
    address.SetFileSystemPath(longest.c_str());
    EXPECT_TRUE(address.IsValid());
    EXPECT_EQ(longest, address.GetPath());
    EXPECT_TRUE(capture.IsClean());

    const std::string tooLong(261, 'p');
    // The address is valid at this point, so the checks below show that a failed copy also
    // discards the earlier path.
    address.SetFileSystemPath(tooLong.c_str());
    EXPECT_FALSE(address.IsValid());
    EXPECT_STREQ("???", address.GetPath());
    EXPECT_STREQ("", address.path.GetBuffer());
    ASSERT_EQ(1u, capture.Errors().size());
    // A find result of 0 means the message starts with this text; whatever follows it is left
    // open.
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}
