#pragma once

#include "document/document_context.h"

namespace orvex::shell {

// A dialog's commit: writes its values into the document's fields and, at
// Finish, marks the project modified when one of them changed, and only
// then, so that looking at a dialog and leaving it changes nothing.
class DocumentEdit {
 public:
  explicit DocumentEdit(DocumentContext& context) : context_(context) {}

  template <class Field, class Value>
  void Set(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    changed_ = true;
  }
  // For a change made otherwise (a table cell).
  void Changed() { changed_ = true; }
  void Finish() {
    if (changed_) context_.SetModified(true);
  }

 private:
  DocumentContext& context_;
  bool changed_ = false;
};

}  // namespace orvex::shell
