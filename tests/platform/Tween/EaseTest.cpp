/*
 * Checks the end points of each ease and the symmetry between its in, out and in-out forms, then a
 * few known values. The loop depends on the enum order: Linear first, then groups of three.
 */
#include "platform/Tween/Ease.h"

#include <gtest/gtest.h>

namespace Gearvolt {
namespace {

TEST(Ease, EveryShapeRunsFromZeroToOneAndItsFormsMirrorEachOther) {
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(ApplyEase(ease, 0.0f), 0.0f, 1e-5f) << i;
    EXPECT_NEAR(ApplyEase(ease, 1.0f), 1.0f, 1e-5f) << i;
    if (ease == Ease::Linear) continue;
    // 1 gives 0 (in), 2 gives 1 (out), 3 gives 2 (in-out). Out has no branch, since the in form
    // before it is compared with it.
    const int form = (i - 1) % 3;  // in, out, in-out
    if (form == 2) {
      EXPECT_NEAR(ApplyEase(ease, 0.5f), 0.5f, 1e-4f) << i;
      EXPECT_NEAR(ApplyEase(ease, 0.2f), 1.0f - ApplyEase(ease, 0.8f), 1e-4f) << i;
    } else if (form == 0) {
      const auto out = static_cast<Ease>(i + 1);
      for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
        EXPECT_NEAR(ApplyEase(ease, t), 1.0f - ApplyEase(out, 1.0f - t), 1e-4f) << i;
    }
  }
  EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);   // winds up before it goes
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots before it settles
  // 1 - 0.5 * 0.5 = 0.75, and below 0.5 cubed = 0.125.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
}

}  // namespace
}  // namespace Gearvolt
