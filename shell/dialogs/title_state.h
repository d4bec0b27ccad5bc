#pragma once

#include <QString>

namespace orvex::shell {

class DocumentContext;

// What the project title dialog edits: the title line (at most 80
// characters, one line), the designer and the job number.
class TitleState {
 public:
  static constexpr int kMaxTitleLength = 80;

  explicit TitleState(DocumentContext& context) : context_(&context) {}

  void Load();
  // Writes the three texts; any edit, the designer and job number included,
  // marks the document modified so that it is not lost at exit unasked.
  void Commit();

  const QString& Title() const { return title_; }
  // Keeps the first line and at most kMaxTitleLength characters.
  void SetTitle(const QString& title);
  const QString& Designer() const { return designer_; }
  void SetDesigner(const QString& designer) { designer_ = designer; }
  const QString& JobNumber() const { return job_number_; }
  void SetJobNumber(const QString& job_number) { job_number_ = job_number; }

 private:
  DocumentContext* context_;
  QString title_;
  QString designer_;
  QString job_number_;
};

}  // namespace orvex::shell
