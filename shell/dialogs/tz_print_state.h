#pragma once

namespace orvex::shell {

class DocumentContext;

// What the t-z print dialog edits: whether the engine prints its internally
// generated t-z curves at the depths of the table TblTZDepth.
class TzPrintState {
 public:
  explicit TzPrintState(DocumentContext& context) : context_(&context) {}

  void Load();
  // Writes the flag; marks the document modified when it changed.
  void Commit();

  bool Print() const { return print_; }
  void SetPrint(bool print) { print_ = print; }
  // The depths are edited only while they are printed.
  bool EditDepthsEnabled() const { return print_; }

 private:
  DocumentContext* context_;
  bool print_ = false;
};

}  // namespace orvex::shell
