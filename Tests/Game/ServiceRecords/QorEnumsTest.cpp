// The service's status codes leave retired numbers without a name: they answer like -1 and
// numbers past the table, with the assertion and the empty text.
#include "Game/ServiceRecords/QorEnums.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QorEnumsTest, RetiredAndOutsideNumbersHaveNoName)
{
    for (const int32_t value : {-1, 5, 6, 13, 14, 21, 77})
    {
        SCOPED_TRACE(value);
        OutputCapture capture;
        EXPECT_STREQ("", ToString(static_cast<Qor::StatusCode>(value)));
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    }
    EXPECT_STREQ("AccountIdNotFound", ToString(Qor::StatusCode::AccountIdNotFound));
    EXPECT_STREQ("GoodAlreadyOwned", ToString(Qor::StatusCode::GoodAlreadyOwned));
    EXPECT_STREQ("Custom", ToString(Qor::GameType::Custom));
    EXPECT_STREQ("CreateLoreBook", ToString(Qor::UseGoodAction::CreateLoreBook));
}
