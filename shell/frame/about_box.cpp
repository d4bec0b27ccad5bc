/*
 * Gathers what the About dialog shows and builds the dialog from it. AboutFacts::Current formats
 * the product's fixed texts and dates with the system locale and asks NetworkAddress for the
 * address. TAboutBox then lays these facts out as a large bold product name, one selectable label
 * per fact, and an OK button.
 */
#include "frame/about_box.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHostAddress>
#include <QLabel>
#include <QLocale>
#include <QNetworkInterface>
#include <QVBoxLayout>

#include "frame/product.h"

namespace orvex::shell::gui {

// Both dates use the system locale's short format, so the same day reads differently on computers
// with different regional settings.
AboutFacts AboutFacts::Current(const QDate& today) {
  const QLocale locale = QLocale::system();
  AboutFacts facts;
  facts.product = product::kName;
  facts.version = QStringLiteral("Version ") + product::kVersion;
  facts.today = locale.toString(today, QLocale::ShortFormat);
  facts.release_date = locale.toString(product::kReleaseDate, QLocale::ShortFormat);
  facts.address = NetworkAddress();
  facts.description = product::kDescription;
  return facts;
}

QString NetworkAddress() {
  QString other;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    const auto flags = interface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
    // An IPv4 address ends the search at once. The first address that is neither IPv4 nor
    // link-local is only kept as a fallback, so an IPv4 address on a later interface still wins
    // over it.
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      const QHostAddress address = entry.ip();
      if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.toString();
      if (other.isEmpty() && !address.isLinkLocal()) other = address.toString();
    }
  }
  // With no usable address at all, the IPv4 loopback address is shown.
  return other.isEmpty() ? QHostAddress(QHostAddress::LocalHost).toString() : other;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About ORVEX"));
  setModal(true);
  const AboutFacts facts = AboutFacts::Current(QDate::currentDate());

  auto* layout = new QVBoxLayout(this);
  auto* name = new QLabel(facts.product, this);
  QFont large = name->font();
  large.setPointSizeF(large.pointSizeF() * 2);
  large.setBold(true);
  name->setFont(large);
  name->setObjectName(QStringLiteral("ProductName"));
  layout->addWidget(name, 0, Qt::AlignHCenter);

  // Each fact gets its own word-wrapped label that the user can select and copy. Its object name
  // lets findChild locate it.
  const auto add_line = [this, layout](const QString& object_name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(object_name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
  };
  add_line(QStringLiteral("Version"), facts.version);
  add_line(QStringLiteral("Today"), QStringLiteral("Date: ") + facts.today);
  add_line(QStringLiteral("ReleaseDate"), QStringLiteral("Release date: ") + facts.release_date);
  add_line(QStringLiteral("Address"), QStringLiteral("Network address: ") + facts.address);
  add_line(QStringLiteral("Comments"), facts.description);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Wide enough for about sixty average characters of the dialog's font.
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

}  // namespace orvex::shell::gui
