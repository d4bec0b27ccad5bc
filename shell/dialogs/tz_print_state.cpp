/*
 * Maps the project's integer TzPrintFlag to a bool and back, marking the document modified only
 * when the stored flag changes.
 */
#include "dialogs/tz_print_state.h"

#include "document/document_context.h"

namespace orvex::shell {

void TzPrintState::Load() { print_ = context_->ProjectData().TzPrintFlag == 1; }

void TzPrintState::Commit() {
  TProgramData& data = context_->ProjectData();
  const int flag = print_ ? 1 : 0;
  if (data.TzPrintFlag == flag) return;
  data.TzPrintFlag = flag;
  context_->SetModified(true);
}

}  // namespace orvex::shell
