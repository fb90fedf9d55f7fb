#include "Game/WorldClient/WorldClientAlertData.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

// The alert files already written must read the same: the fields in their order and form, and those
// a flag holds only while it is set.
TEST(WorldClientAlertDataWrittenFormsTest, AnAlertWritesTheFieldsItsFlagsHold)
{
    WorldClientAlertData hidden;
    hidden.throttleTime = 2.0f;
    hidden.duration = 3.0f;
    WorldClientAlertData scaling = hidden;
    scaling.isVisibleOnMiniMap = true;
    scaling.miniMapSize = Size(16, 24);
    scaling.hasScalingAnimation = true;
    scaling.scalingTime = 0.5f;
    scaling.initialScalingSize = Size(32, 48);
    ExpectWrittenForms({
        {"hidden",
         hidden,
         {"throttleTime 2.0", "duration 3.0", "startSound \"\"", "isVisibleOnMiniMap false"},
         "00000040000040400000000000"},
        {"scaling",
         scaling,
         {"throttleTime 2.0", "duration 3.0", "startSound \"\"", "isVisibleOnMiniMap true", "miniMapAnimation \"\"",
          "miniMapSize 16, 24", "hasScalingAnimation true", "scalingTime 0.5", "initialScalingSize 32, 48",
          "scalingMiniMapAnimation \"\""},
         "00000040000040400000000001000000001000000018000000010000003f200000003000000000000000"},
    });
}
