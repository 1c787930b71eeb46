/*
 * Fits another stock to a rifle on the stand and drags it, to show that the new part takes
 * touches: it moves with the finger, comes to rest at its end and sounds once.
 */
#include "hosts/inspection/targets.h"
#include "support/stand_test.h"
#include "workshop/attachments/attachment_builder.h"

namespace {

TEST_F(StandTest, AStockThatWasJustFittedAnswersTheFinger) {
  Show("RIFLE_2")
      .GetGameObject()
      .GetComponentInChildren<Build::AttachmentBuilder>()
      ->UpdateAttachmentState("RIFLE_2_Attachment_stock-heavy", true);

  Run(R"(wait 1
         press stock-heavy/slide
         move -100 0 0.2
         expect weapon:*.IsInTransition == true
         release
         expect weapon:*.IsInTransition == false
         expect stock-heavy:Handle.Normalized == 1
         expect sound:RIFLE_2_StockOut == 1)");
}

}  // namespace
