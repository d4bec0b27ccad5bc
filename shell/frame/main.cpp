// ORVEX6, the desktop program: one main window, with the project named on
// the command line or a new one.
#include <QApplication>
#include <QStringList>

#include "frame/main_form.h"
#include "frame/product.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(orvex::shell::product::kApplicationTitle);
  QApplication::setApplicationVersion(orvex::shell::product::kVersion);

  orvex::shell::gui::TMainForm main_form;
  main_form.show();
  const QStringList arguments = QApplication::arguments();
  main_form.StartUp(arguments.size() > 1 ? arguments.at(1) : QString());
  return application.exec();
}
