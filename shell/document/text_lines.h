#pragma once

#include <QByteArray>
#include <QString>

namespace orvex::shell {

// The text of a file the shell writes, line by line: UTF-8, every line ended
// by CR LF as in the project files shared with Windows installations (the
// engine and the shell's reader take either line end).
class TextLines {
 public:
  void Line(const QString& text) {
    text_ += text;
    text_ += QStringLiteral("\r\n");
  }
  const QString& Text() const { return text_; }
  QByteArray Bytes() const { return text_.toUtf8(); }

 private:
  QString text_;
};

}  // namespace orvex::shell
