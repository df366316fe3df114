/*
 * Draws a print run in whole points and converts each coordinate to device pixels by the printer's
 * resolution. The surface is either the printer itself or, for PDF output to a named file, a
 * QPdfWriter writing through a save file. The constructor picks the surface and begins the
 * painter. The font and pen setters push state into that painter, text goes through per-font
 * caches of shaped text, and NextPage advances the surface and the optional progress window.
 * Finish ends the painter and commits or drops the save file; it acts only on its first call,
 * whether that comes from the caller or the destructor.
 */
#include "framework/gui/PrinterGraphics.h"

#include "framework/core/CheckedSaveFile.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/ProgressWindow.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace {

// Narrow faces, in order of preference, for a family the system lacks: at
// 9 points a monospaced date is wider than the date column of an A4 page.
const char* const PoliceEtroites[] = {"DejaVu Sans Condensed", "Nimbus Sans Narrow", "Liberation Sans Narrow"};

// When the system lacks the family, the first installed face of the narrow list replaces it; when
// none is installed the Fonts::Named font stays. The size is set again because a replacement is
// built without one.
QFont police(const QString& family, int size)
{
    QFont font = framework::Fonts::Named(family, size);
    if (!QFontDatabase::hasFamily(family)) {
        for (const char* narrow : PoliceEtroites) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(narrow))) {
                font = QFont(QString::fromLatin1(narrow));
                break;
            }
        }
    }
    font.setPointSize(size);
    return font;
}

QColor qColor(const framework::Color& color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

PrinterGraphics::PrinterGraphics(QPrinter& printer) : printer_(printer), metrics_(QFont())
{
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        beginFile();
    else
        painter_.begin(&printer_);
    // Device pixels per point: 600 dpi gives 8.33, so 9 points are 75 pixels. It must be set
    // before applyPen, which converts the pen width with it.
    scale_ = printer_.resolution() / 72.0;
    // Set only after the painter has begun, since applyFont gives the painter the font and builds
    // metrics and shaped texts on its surface.
    SetFont(QStringLiteral("Courrier"), 9);
    applyPen();
}

PrinterGraphics::~PrinterGraphics()
{
    Finish();
}

void PrinterGraphics::beginFile()
{
    // Qt's own PDF output neither says that a write failed nor keeps an
    // older file: the pages go through a save file instead, laid out as
    // the printer would lay them out.
    output_ = std::make_unique<framework::CheckedSaveFile>(printer_.outputFileName());
    // When the save file does not open, no painter is begun, so IsActive is false, Finish drops
    // the file and WriteError gives the reason.
    if (!output_->Open())
        return;
    file_ = std::make_unique<QPdfWriter>(output_.get());
    file_->setPdfVersion(printer_.pdfVersion());
    file_->setResolution(printer_.resolution());
    file_->setPageLayout(printer_.pageLayout());
    file_->setTitle(printer_.docName());
    file_->setCreator(printer_.creator());
    painter_.begin(file_.get());
}

QPaintDevice* PrinterGraphics::surface() const
{
    if (file_)
        return file_.get();
    return &printer_;
}

bool PrinterGraphics::Finish()
{
    // A second call, such as the destructor's after an explicit Finish, does nothing and reports
    // no kept output.
    if (finished_)
        return false;
    finished_ = true;
    // Annuler clicked while the last page was drawn waits among the events:
    // it stops the printout as at any other page.
    if (progress_)
        QCoreApplication::processEvents();
    const bool complete = painter_.isActive() && !Stopped();
    progress_.reset();
    // Only paper jobs are aborted; a PDF run is undone by dropping its save file below.
    if (!complete && painter_.isActive() && !file_)
        printer_.abort();
    if (painter_.isActive())
        painter_.end();
    if (!output_)
        return complete;
    if (complete)
        return output_->Commit();
    // Dropped: an older file of that name stays as it was.
    output_->Drop();
    return false;
}

QString PrinterGraphics::OutputFile() const
{
    return output_ ? output_->fileName() : QString();
}

int PrinterGraphics::WriteError() const
{
    return output_ ? output_->ErrorNumber() : 0;
}

void PrinterGraphics::SetLayoutOnly(bool layoutOnly)
{
    layoutOnly_ = layoutOnly;
}

void PrinterGraphics::ShowProgress(QWidget* parent, int pageCount, std::function<QString(int, int)> text,
                                   const QString& cancelText)
{
    pagesInRun_ = pageCount;
    // Page 1 is already started when the run begins, so the count restarts at 1 whether or not a
    // window is shown. With the limit at 3, a run of 4 pages is the first to get one.
    pagesStarted_ = 1;
    if (pageCount <= PagesWithoutProgress)
        return;
    progressText_ = std::move(text);
    progress_ = std::make_unique<framework::ProgressWindow>(parent, pageCount, cancelText);
    progress_->Advance(1, progressText_(1, pageCount));
}

bool PrinterGraphics::Stopped() const
{
    return progress_ && progress_->Cancelled();
}

bool PrinterGraphics::IsActive() const
{
    return painter_.isActive();
}

int PrinterGraphics::Width() const
{
    return int(printer_.pageRect(QPrinter::Point).width());
}

int PrinterGraphics::Height() const
{
    return int(printer_.pageRect(QPrinter::Point).height());
}

int PrinterGraphics::TextHeight() const
{
    // The line height in pixels is turned back into points and rounded up, so lines never overlap:
    // 100.5 pixels at 8.33 per point gives 12.06, hence 13.
    return qCeil(metrics_.height() / scale_);
}

int PrinterGraphics::FirstPage() const
{
    // In layout only, the first page is the largest int and the last is 0, so no page number lies
    // between them and nothing is drawn.
    if (layoutOnly_)
        return std::numeric_limits<int>::max();
    if (printer_.printRange() != QPrinter::PageRange || printer_.fromPage() < 1)
        return 1;
    return printer_.fromPage();
}

int PrinterGraphics::LastPage() const
{
    if (layoutOnly_)
        return 0;
    if (printer_.printRange() != QPrinter::PageRange || printer_.toPage() < 1)
        return std::numeric_limits<int>::max();
    return printer_.toPage();
}

void PrinterGraphics::NextPage()
{
    if (file_)
        file_->newPage();
    else
        printer_.newPage();
    ++pagesStarted_;
    // The page number in the text is held at pagesInRun_: in a run of 5, starting a sixth page
    // still reads page 5 of 5.
    if (progress_)
        progress_->Advance(pagesStarted_, progressText_(qMin(pagesStarted_, pagesInRun_), pagesInRun_));
}

void PrinterGraphics::SetFont(const QString& family, int size)
{
    const bool bold = font_.bold();
    font_ = police(family, size);
    font_.setBold(bold);
    applyFont();
}

void PrinterGraphics::SetBold(bool bold)
{
    if (font_.bold() == bold)
        return;
    font_.setBold(bold);
    applyFont();
}

void PrinterGraphics::applyFont()
{
    painter_.setFont(font_);
    metrics_ = QFontMetricsF(font_, surface());
    // try_emplace keeps the cache already made for a font key. std::map nodes do not move when
    // other fonts are added, so shapedTexts_ stays valid.
    shapedTexts_ = &shapedByFont_.try_emplace(font_.key(), font_, surface(), painter_.layoutDirection()).first->second;
}

void PrinterGraphics::SetForeColor(const framework::Color& color)
{
    if (color == color_)
        return;
    color_ = color;
    applyPen();
}

void PrinterGraphics::SetPenSize(int width, int height)
{
    penWidth_ = width;
    penHeight_ = height;
    applyPen();
}

void PrinterGraphics::applyPen()
{
    // One pen for both directions: the thicker of the two.
    QPen pen(qColor(color_));
    pen.setWidthF(device(qMax(penWidth_, penHeight_)));
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
}

std::shared_ptr<ShapedTexts::Shape> PrinterGraphics::shaped(const QString& text) const
{
    return shapedTexts_->Of(text);
}

int PrinterGraphics::StringWidth(const QString& text) const
{
    // The shaped advance is in device pixels; dividing by scale_ gives points. For example, 750
    // pixels at 8.33 per point round to 90.
    return qRound(shaped(text)->advance / scale_);
}

QString PrinterGraphics::ElidedString(const QString& text, int width) const
{
    if (StringWidth(text) <= width)
        return text;
    const double deviceWidth = std::max(0.0, width * scale_);
    const std::shared_ptr<ShapedTexts::Shape> shapedText = shaped(text);
    // Each shape keeps the elided texts it produced, with their device widths. A repeated cell
    // width gives the same product, so the exact comparison finds it and elidedText is skipped. A
    // negative width counts as zero.
    for (const auto& [elidedWidth, elided] : std::as_const(shapedText->elided)) {
        if (elidedWidth == deviceWidth)
            return elided;
    }
    QString elided = metrics_.elidedText(text, Qt::ElideRight, deviceWidth);
    // Qt leaves nothing where not even the ellipsis fits; a cell that holds
    // something shows that it does.
    if (elided.isEmpty())
        elided = QString(QChar(0x2026));
    shapedText->elided.append({deviceWidth, elided});
    return elided;
}

void PrinterGraphics::DrawString(const QString& text, int x, int y)
{
    DrawStrings({{text, x, y}});
}

void PrinterGraphics::DrawStrings(const QList<PlacedString>& texts)
{
    // The glyphs of every text in one run per font, placed where each text
    // puts them.
    struct Glyphs
    {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    QList<Glyphs> byFont;
    for (const PlacedString& placed : texts) {
        // The run's glyph positions are relative to this baseline in device pixels, so adding it
        // gives positions on the page.
        const QPointF baseline(device(placed.x), device(placed.y));
        const std::shared_ptr<ShapedTexts::Shape> shape = shaped(placed.text);
        for (const QGlyphRun& run : shape->runs) {
            const QRawFont font = run.rawFont();
            // A linear search by raw font: texts sharing a font end in one combined glyph run, in
            // the order their fonts first appear.
            auto glyphs = std::find_if(byFont.begin(), byFont.end(), [&](const Glyphs& g) { return g.font == font; });
            if (glyphs == byFont.end())
                glyphs = byFont.insert(byFont.end(), Glyphs{font, {}, {}});
            glyphs->indexes << run.glyphIndexes();
            for (const QPointF& position : run.positions())
                glyphs->positions << baseline + position;
        }
    }
    for (const Glyphs& glyphs : byFont) {
        QGlyphRun run;
        run.setRawFont(glyphs.font);
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        painter_.drawGlyphRun(QPointF(), run);
    }
}

void PrinterGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    painter_.drawLine(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2)));
}

void PrinterGraphics::DrawLines(const QList<QLine>& lines)
{
    QList<QLineF> deviceLines;
    deviceLines.reserve(lines.size());
    for (const QLine& line : lines)
        deviceLines << QLineF(device(line.x1()), device(line.y1()), device(line.x2()), device(line.y2()));
    painter_.drawLines(deviceLines);
}

void PrinterGraphics::FillRect(int x, int y, int width, int height)
{
    painter_.fillRect(QRectF(device(x), device(y), device(width), device(height)), qColor(color_));
}

double PrinterGraphics::device(int points) const
{
    return points * scale_;
}
