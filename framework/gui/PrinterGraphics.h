#pragma once

#include "framework/core/Color.h"
#include "framework/gui/ShapedTexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLine>
#include <QList>
#include <QPainter>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class QPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace framework {
class CheckedSaveFile;
class ProgressWindow;
} // namespace framework

// The drawing surface of a print run. Coordinates and sizes are whole
// points (1/72 inch) from the top left corner of the printable area, which
// is Width() by Height(); a text is drawn with its baseline at y. Each
// drawing takes the current colour; lines take the pen size too. The print
// job ends with Finish, or when the surface is destroyed.
//
// A PDF file is written beside its name and takes that name only when the
// run ends complete and every write succeeded, so that a run stopped or
// failed half way leaves no partial file and an older file of that name as
// it was. It gets the rights a saved account gets.
class PrinterGraphics
{
public:
    explicit PrinterGraphics(QPrinter& printer);
    ~PrinterGraphics();
    PrinterGraphics(const PrinterGraphics&) = delete;
    PrinterGraphics& operator=(const PrinterGraphics&) = delete;

    // False when the printer could not start (no painting is possible).
    bool IsActive() const;

    int Width() const;
    int Height() const;
    // The height of a line of the current font.
    int TextHeight() const;
    // The pages the user asked for, counted from 1 (1 to the largest int
    // when all pages were asked for).
    int FirstPage() const;
    int LastPage() const;
    // Ends the sheet being drawn and starts a new one.
    void NextPage();

    // While on, nothing is drawn and no page is in the range, so that a run
    // goes through its layout only and counts its pages.
    void SetLayoutOnly(bool layoutOnly);
    // A progress window over parent for a run of pageCount pages in the
    // range, each new page advancing it with text(n, m) for page n of m; a
    // run of a few pages shows none. cancelText names the button that stops
    // the run.
    void ShowProgress(QWidget* parent, int pageCount, std::function<QString(int, int)> text, const QString& cancelText);
    // True once the user stopped the run: the caller draws no more.
    bool Stopped() const;
    // Ends the job: kept when complete, aborted and its partial output
    // removed when stopped or not written. False when no output was kept.
    bool Finish();
    // The PDF file the run writes, "" when it prints on paper.
    QString OutputFile() const;
    // The system's error number of the failure that kept the PDF file from
    // being made or written, 0 when there was none.
    int WriteError() const;

    // A named font at a size in points, regular. A family the system lacks
    // ("Courrier", "Monaco") prints in a narrow sans face when one is
    // installed, so that a date fits a tenth of an A4 page's width, else
    // in the monospaced font.
    void SetFont(const QString& family, int size);
    void SetBold(bool bold);
    void SetForeColor(const framework::Color& color);
    void SetPenSize(int width, int height);

    int StringWidth(const QString& text) const;
    // The text whole when it is at most width wide, else shortened with an
    // ellipsis to fit, or the ellipsis alone when nothing else fits.
    QString ElidedString(const QString& text, int width) const;
    void DrawString(const QString& text, int x, int y);
    struct PlacedString
    {
        QString text;
        int x = 0;
        int y = 0;
    };
    // Texts drawn as DrawString draws each, in one piece: a printer
    // writes each drawing with its colour and font, so that a row of cells
    // drawn at once makes a much smaller page.
    void DrawStrings(const QList<PlacedString>& texts);
    void DrawLine(int x1, int y1, int x2, int y2);
    // Lines drawn as DrawLine draws each, in one piece.
    void DrawLines(const QList<QLine>& lines);
    void FillRect(int x, int y, int width, int height);

    // Runs of at most this many pages show no progress window.
    static constexpr int PagesWithoutProgress = 3;

private:
    // The current font's texts, shaped for the printer.
    std::shared_ptr<ShapedTexts::Shape> shaped(const QString& text) const;
    double device(int points) const;
    void applyPen();
    void applyFont();
    void beginFile();
    // What the run draws on: the printer, or the PDF file being written.
    QPaintDevice* surface() const;

    QPrinter& printer_;
    QPainter painter_;
    QFontMetricsF metrics_;
    bool layoutOnly_ = false;
    bool finished_ = false;
    // The PDF file asked for, written beside its name until complete.
    std::unique_ptr<framework::CheckedSaveFile> output_;
    std::unique_ptr<QPdfWriter> file_;
    std::unique_ptr<framework::ProgressWindow> progress_;
    std::function<QString(int, int)> progressText_;
    int pagesInRun_ = 0;
    int pagesStarted_ = 1;
    // Device pixels per point.
    double scale_ = 1;
    QFont font_;
    // Per font key; a map, so that the current font's texts stay in place.
    std::map<QString, ShapedTexts> shapedByFont_;
    ShapedTexts* shapedTexts_ = nullptr;
    framework::Color color_ = framework::Color::Black();
    int penWidth_ = 1;
    int penHeight_ = 1;
};
