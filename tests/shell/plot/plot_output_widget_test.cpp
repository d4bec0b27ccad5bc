/*
 * Widget tests that open the example's skin-friction result plot in an MDI area and drive the
 * form's save-to-disk, print and page-setup commands through scripted prompts. Each test queues
 * the name and filter the file dialog will return in prompts.files, arms OnNextDialog to answer
 * the save-attributes dialog, then runs the command and checks the written file and the messages
 * gathered in prompts.shown. Printing goes through PrintToFilePrompts, which sends the job to
 * prompts.pdf. The dialog script must be armed before the command that opens the dialog, since it
 * runs from a zero-delay timer once that dialog's modal loop is running.
 */
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMdiArea>
#include <QRadioButton>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "components/data_edit.h"
#include "plot/graph_plot.h"
#include "plot/plot_form.h"
#include "plot/plot_renderer.h"
#include "plot/plot_windows.h"
#include "plot/save_attributes_dialog.h"
#include "plot_widget_support.h"
#include "qt_printers.h"

namespace orvex::shell::gui {
namespace {

using test::ExampleResults;
using test::OnNextDialog;
using test::PrintToFilePrompts;

// An unreadable or missing file gives an empty array, so the signature checks below fail instead
// of the test crashing.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The save-attributes dialog confirmed as it opens: 4 in x 6 in at 72
// pixels per inch, 16 colours.
void AcceptDefaultAttributes() {
  OnNextDialog<TDlgSaveAttributes>([](TDlgSaveAttributes& dialog) { dialog.Confirm(); });
}

// The members are built in declaration order, so the example project is open before the
// constructor body shows its plot.
class PlotOutputTest : public testing::Test {
 protected:
  PlotOutputTest() {
    area.resize(1000, 700);
    area.show();
    // Opens the skin-friction plot as a window inside the area; every test below works on this
    // form.
    form = ShowPlot(results.Plots().pltSkin(), area);
    EXPECT_NE(form, nullptr);
  }
  // Returns the name as given, not the path with any extension the save adds, so callers saving a
  // bare name append ".bmp" themselves.
  QString Save(const QString& name, const QString& filter = QString()) {
    prompts.files.push_back({results.FilePath(name), filter});
    AcceptDefaultAttributes();
    form->SaveToDisk();
    return results.FilePath(name);
  }

  ExampleResults results;
  QMdiArea area;
  PrintToFilePrompts prompts;
  TPlotForm* form = nullptr;
};

TEST_F(PlotOutputTest, BitmapOfTheChosenSize) {
  // A name without an extension is saved as a bitmap.
  const QString path = Save(QStringLiteral("plot")) + QStringLiteral(".bmp");
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'|').toStdString();
  EXPECT_TRUE(Contents(path).startsWith("BM"));
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), QByteArray("bmp"));
  const QImage image = reader.read();
  EXPECT_EQ(image.size(), QSize(432, 288));
  // Painted: the frame and curves are there, not a white sheet.
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Counts pixels darker than mid-grey; frame, text and curves must together pass a thousand.
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 1000);
}

// The "Colors" choice decides the bitmap's colours: 16 keeps every curve
// colour of the sequence, black and white keeps two.
TEST_F(PlotOutputTest, BitmapColours) {
  const auto colours_of = [](const QString& path) {
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      // Alpha is masked off so colours compare as plain RGB.
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
  };
  const QSet<QRgb> sixteen = colours_of(Save(QStringLiteral("sixteen.bmp")));
  EXPECT_LE(sixteen.size(), 16);
  // Every curve of graph 1 must keep its own colour in the 16-colour picture.
  for (int curve = 0; curve < results.Plots().pltSkin().LineCount(1); ++curve) {
    EXPECT_TRUE(sixteen.contains(CurveQColor(curve).rgb() & 0xFFFFFF)) << curve;
  }

  prompts.files.push_back({results.FilePath(QStringLiteral("two.bmp")), QString()});
  OnNextDialog<TDlgSaveAttributes>([](TDlgSaveAttributes& dialog) {
    // Relies on the first radio button in the dialog being the black-and-white choice.
    dialog.findChildren<QRadioButton*>().front()->setChecked(true);  // Black and White
    dialog.Confirm();
  });
  form->SaveToDisk();
  // Only pure black and pure white may remain in the two-colour picture.
  EXPECT_EQ(colours_of(results.FilePath(QStringLiteral("two.bmp"))), (QSet<QRgb>{0x000000, 0xFFFFFF}));
}

TEST_F(PlotOutputTest, PngSvgAndPdf) {
  const QString png = Save(QStringLiteral("plot.png"));
  // The fixed eight-byte PNG signature, then the same 432 x 288 size as the bitmap.
  EXPECT_TRUE(Contents(png).startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(QImage(png).size(), QSize(432, 288));

  const QString svg = Save(QStringLiteral("plot.svg"));
  QXmlStreamReader xml(Contents(svg));
  bool root_is_svg = false;
  bool has_caption = false;
  while (!xml.atEnd()) {
    xml.readNext();
    // Only the first start element decides whether the root is svg.
    if (xml.isStartElement() && !root_is_svg) root_is_svg = xml.name() == QStringLiteral("svg");
    if (xml.isCharacters() && xml.text().contains(QStringLiteral("Accumulated Skin Friction"))) has_caption = true;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(root_is_svg);
  EXPECT_TRUE(has_caption);

  const QString pdf = Save(QStringLiteral("plot.pdf"));
  const QByteArray bytes = Contents(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'|').toStdString();
}

// A picture far beyond any memory is refused before anything is allocated,
// and nothing is written.
TEST_F(PlotOutputTest, HugeBitmapRefused) {
  // 1000 in x 1000 in at 1200 pixels per inch is 1,200,000 pixels a side, far past the
  // hundred-million-pixel limit, so only the memory message may appear and no file may be made.
  prompts.files.push_back({results.FilePath(QStringLiteral("huge.bmp")), QString()});
  OnNextDialog<TDlgSaveAttributes>([](TDlgSaveAttributes& dialog) {
    dialog.HeightEntry()->setText(QStringLiteral("1000"));
    dialog.WidthEntry()->setText(QStringLiteral("1000"));
    dialog.PixelsPerInchEntry()->setText(QStringLiteral("1200"));
    dialog.Confirm();
  });
  form->SaveToDisk();
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("There is not enough memory to complete this task.")});
  EXPECT_FALSE(QFileInfo::exists(results.FilePath(QStringLiteral("huge.bmp"))));
}

TEST_F(PlotOutputTest, CancelledOrFailedSaveWritesNothing) {
  // An empty name stands for the file dialog cancelled; no attributes dialog is armed because none
  // is expected to open.
  prompts.files.push_back({QString(), QString()});  // file dialog cancelled
  form->SaveToDisk();
  prompts.files.push_back({results.FilePath(QStringLiteral("cancelled.png")), QString()});
  // Rejecting the attributes dialog must abandon the save as well.
  OnNextDialog<TDlgSaveAttributes>([](TDlgSaveAttributes& dialog) { dialog.reject(); });
  form->SaveToDisk();
  EXPECT_FALSE(QFileInfo::exists(results.FilePath(QStringLiteral("cancelled.png"))));
  EXPECT_TRUE(prompts.shown.isEmpty());

  // The folder does not exist, so the write fails; the message must carry detail after its "Error
  // in Save To Disk" line.
  Save(QStringLiteral("no such folder/plot.png"));
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_TRUE(prompts.shown[0].startsWith(QStringLiteral("Error in Save To Disk\r"))) << prompts.shown[0].toStdString();
  EXPECT_GT(prompts.shown[0].size(), QStringLiteral("Error in Save To Disk\r").size());
}

// An added extension that names an existing file asks before replacing it.
TEST_F(PlotOutputTest, AddedExtensionAsksBeforeReplacing) {
  const QString existing = results.FilePath(QStringLiteral("kept.bmp"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("mine");
  file.close();
  // The bare name resolves to kept.bmp, which now exists, so the form asks; the queued No keeps
  // the file's four bytes.
  prompts.files.push_back({results.FilePath(QStringLiteral("kept")), QString()});
  prompts.answers.push_back(QMessageBox::No);
  form->SaveToDisk();
  EXPECT_EQ(prompts.shown, QStringList{existing + QStringLiteral(" already exists.\rDo you want to replace it?")});
  EXPECT_EQ(Contents(existing), QByteArray("mine"));
}

TEST_F(PlotOutputTest, PrintToAPdfFile) {
  prompts.pdf = results.FilePath(QStringLiteral("printed.pdf"));
  form->Print();
  // Printing to a file still passes through the print dialog exactly once.
  EXPECT_EQ(prompts.print_dialogs, 1);
  EXPECT_TRUE(Contents(prompts.pdf).startsWith("%PDF-"));
  EXPECT_TRUE(prompts.shown.isEmpty());

  prompts.pdf = results.FilePath(QStringLiteral("not printed.pdf"));
  // A declined print dialog must neither write the file nor report an error.
  prompts.print_confirmed = false;
  form->Print();
  EXPECT_FALSE(QFileInfo::exists(prompts.pdf));
  EXPECT_TRUE(prompts.shown.isEmpty());

  // Confirmed, but with neither a printer nor a file to print to.
  prompts.pdf.clear();
  prompts.print_confirmed = true;
  form->Print();
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Error in Print\rThe print job could not be started.")});
}

TEST_F(PlotOutputTest, PageSetupOnTheWindowsPrinter) {
  QPrinter& printer = form->Printer();
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
  // The form's printer starts with one-inch margins on every side.
  EXPECT_DOUBLE_EQ(margins.left(), 1.0);
  EXPECT_DOUBLE_EQ(margins.top(), 1.0);
  EXPECT_DOUBLE_EQ(margins.right(), 1.0);
  EXPECT_DOUBLE_EQ(margins.bottom(), 1.0);
  form->PageSetup();
  EXPECT_EQ(prompts.print_dialogs, 1);
  EXPECT_TRUE(prompts.shown.isEmpty());
}

}  // namespace
}  // namespace orvex::shell::gui
