#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

namespace orvex::shell::gui {

// The facts the about box shows, apart from its window.
struct AboutFacts {
  QString product;
  QString version;       // "Version 2014.6.7"
  QString today;         // in the user's short date format
  QString release_date;  // 19 September 2014, likewise
  QString address;       // the computer's network address
  QString description;

  static AboutFacts Current(const QDate& today);
};

// The computer's network address as the about box shows it: the first IPv4
// address of an interface that is up and not the loopback, else the first
// other address, else the loopback address.
QString NetworkAddress();

// "About ORVEX": the product, its version, today's date and the release
// date, the computer's network address and what the program is for.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace orvex::shell::gui
