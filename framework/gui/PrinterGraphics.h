#pragma once

#include "framework/core/Color.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <QtGlobal>

class QPrinter;

// The drawing surface of a print run. Coordinates and sizes are whole
// points (1/72 inch) from the top left corner of the printable area, which
// is Width() by Height(); a text is drawn with its baseline at y. Each
// drawing takes the current colour; lines take the pen size too. The print
// job ends when the surface is destroyed.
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

    // A named font at a size in points, regular. A family the system lacks
    // ("Courrier", "Monaco") prints in a narrow sans face when one is
    // installed, so that a date fits a tenth of an A4 page's width, else
    // in the monospaced font.
    void SetFont(const QString& family, int size);
    void SetBold(bool bold);
    void SetForeColor(const framework::Color& color);
    framework::Color ForeColor() const;
    void SetPenSize(int width, int height);

    int StringWidth(const QString& text) const;
    void DrawString(const QString& text, int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    void FillRect(int x, int y, int width, int height);

private:
    double device(int points) const;
    void applyPen();

    QPrinter& printer_;
    QPainter painter_;
    // Device pixels per point.
    double scale_ = 1;
    QFont font_;
    framework::Color color_ = framework::Color::Black();
    int penWidth_ = 1;
    int penHeight_ = 1;
};
