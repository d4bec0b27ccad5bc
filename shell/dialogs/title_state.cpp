#include "dialogs/title_state.h"

#include <QRegularExpression>

#include "document/document_context.h"

namespace orvex::shell {

namespace {

// Each text is one line of the project file: a line break would shift
// every record after it.
QString SingleLine(const QString& text) {
  const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  return end < 0 ? text : text.left(end);
}

}  // namespace

void TitleState::Load() {
  const TProgramData& data = context_->ProjectData();
  title_ = data.Title;
  designer_ = data.Designer;
  job_number_ = data.JobNumber;
}

void TitleState::SetTitle(const QString& title) { title_ = SingleLine(title).left(kMaxTitleLength); }

void TitleState::Commit() {
  TProgramData& data = context_->ProjectData();
  const QString designer = SingleLine(designer_);
  const QString job_number = SingleLine(job_number_);
  if (data.Title == title_ && data.Designer == designer && data.JobNumber == job_number) return;
  data.Title = title_;
  data.Designer = designer;
  data.JobNumber = job_number;
  context_->SetModified(true);
}

}  // namespace orvex::shell
