/*
 * Builds one ping with its flags left unset and one with both visibility flags set, then hands
 * them to ExpectWrittenForms with the text lines and the bytes each must give. The first shows
 * which blocks vanish with their flag; the second shows field order, nesting and number formats
 * inside those blocks.
 */
#include "Game/Window/Hud/PingDef.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

// The ping files already written must read the same: the fields in their order and form, and those a
// flag holds only while it is set.
TEST(PingWrittenFormsTest, APingWritesTheFieldsItsFlagsHold)
{
    // Neither visibility flag is set here, so the expected lines end at isVisibleInMainView with
    // no miniMap or mainView block.
    PingDef hidden;
    hidden.throttleTime = 2.0f;
    PingDef ping;
    ping.throttleTime = 1.0f;
    ping.duration = 4.0f;
    ping.unitDialogType = UnitDialogType::AttackCommand;
    ping.isExclusive = true;
    ping.isVisibleOnMiniMap = true;
    ping.miniMap.size = Point(8, 12);
    ping.miniMap.hasScalingAnimation = true;
    ping.miniMap.scalingTime = 0.25f;
    ping.miniMap.initialScalingSize = Point(20, 30);
    ping.isVisibleInMainView = true;
    // The new layer is filled in place through this reference, so its values are part of ping when
    // the forms are compared.
    PingMainViewRenderData& layer = ping.mainView.PushBack();
    layer.category = PingRenderCategory::PreMainViewOverlays;
    layer.type = PingRenderType::Billboard;
    layer.screenPositionYOffset = -6;
    layer.size = Point(40, 40);
    layer.fadeInDuration = 0.5f;
    // Flags within a layer do not drop fields: hasEndAnimation stays false below, yet
    // endAnimationBeginTime, endSize and endIconAnimation are still expected. A reader that
    // skipped them would lose its place in the data.
    layer.hasStartUpAnimation = true;
    layer.startUpSize = Point(60, 60);
    ExpectWrittenForms({
        {"hidden",
         hidden,
         {"throttleTime 2.0", "duration 0.0", "startSound \"\"", "unitDialogType \"\"", "isExclusive false",
          "isVisibleOnMiniMap false", "isVisibleInMainView false"},
         "00000040000000000000000000000000000000"},
        {"ping",
         ping,
         {"throttleTime 1.0",
          "duration 4.0",
          "startSound \"\"",
          "unitDialogType \"AttackCommand\"",
          "isExclusive true",
          "isVisibleOnMiniMap true",
          "miniMap",
          "\tanimation \"\"",
          "\tsize 8, 12",
          "\thasScalingAnimation true",
          "\tscalingTime 0.25",
          "\tinitialScalingSize 20, 30",
          "\tscalingAnimation \"\"",
          "isVisibleInMainView true",
          "mainView",
          "\trenderDataCount 1",
          "\trenderData",
          "\t\tcategory \"PreMainViewOverlays\"",
          "\t\ttype \"Billboard\"",
          "\t\tterrainPositionYOffset 0.0",
          "\t\tscreenPositionYOffset -6",
          "\t\tsize 40, 40",
          "\t\ticon \"\"",
          "\t\tfadeInDuration 0.5",
          "\t\thasStartUpAnimation true",
          "\t\tstartUpSize 60, 60",
          "\t\tstartUpIconAnimation \"\"",
          "\t\tfadeOutDuration 0.0",
          "\t\thasEndAnimation false",
          "\t\tendAnimationBeginTime 0.0",
          "\t\tendSize 0, 0",
          "\t\tendIconAnimation \"\""},
         "0000803f00008040000000000d00000041747461636b436f6d6d616e64010100000000080000000c000000010000803e"
         "140000001e000000000000000101000000130000005072654d61696e566965774f7665726c6179730900000042696c6c"
         "626f61726400000000faffffff2800000028000000000000000000003f013c0000003c00000000000000000000000000"
         "000000000000000000000000000000"},
    });
}
