/*
 * Checks that TzPrintState reads TzPrintFlag 1 as Print on and enables depth editing exactly while
 * Print is on. Commit marks the document modified only when the flag changes; toggling writes 1 -
 * flag, turning 0 into 1 and 1 into 0.
 */
#include "dialogs/tz_print_state.h"

#include "document_test_support.h"

namespace orvex::shell {
namespace {

TEST(TzPrintState, EditDepthsFollowsTheFlag) {
  for (const int flag : {0, 1}) {
    DocumentContext context;
    context.ProjectData().TzPrintFlag = flag;
    TzPrintState state(context);
    state.Load();
    EXPECT_EQ(state.Print(), flag == 1);
    EXPECT_EQ(state.EditDepthsEnabled(), flag == 1);
    state.Commit();
    EXPECT_FALSE(context.IsModified());
    state.SetPrint(flag == 0);
    EXPECT_EQ(state.EditDepthsEnabled(), flag == 0);
    state.Commit();
    EXPECT_EQ(context.ProjectData().TzPrintFlag, 1 - flag);
    EXPECT_TRUE(context.IsModified());
  }
}

}  // namespace
}  // namespace orvex::shell
