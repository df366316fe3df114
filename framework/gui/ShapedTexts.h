#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>
#include <utility>

class QPaintDevice;

// The texts of one font shaped for one device, as QPainter::drawText
// shapes a text drawn at a point: one line, in a given direction. Shaping
// is most of a printout's time, and a printed list repeats most of its
// texts (dates, names, categories), so each text is shaped once and kept;
// its new texts are mostly figures of a few characters, made of the glyphs
// of their characters side by side wherever shaping is known to put them
// so.
class ShapedTexts
{
public:
    // A text's glyphs placed from its baseline's left end, in device
    // pixels, and its advance.
    struct Shape
    {
        QList<QGlyphRun> runs;
        double advance = 0;
        // The text shortened to fit each width asked for, in device pixels:
        // a text met in two columns is shortened to each one's width.
        QList<std::pair<double, QString>> elided;
    };

    // The texts are kept in two generations of this many, the older one
    // dropped as a new one starts; a text of the older one met again is
    // kept on.
    static constexpr int Kept = 8192;
    // Copies of texts asked for lately, found again by where their
    // characters are: a printed cell's text is measured, maybe shortened,
    // then drawn, each time from the same copy.
    static constexpr size_t RecentCopies = 64;

    ShapedTexts(const QFont& font, const QPaintDevice* device, Qt::LayoutDirection direction);

    // The shape of text, shared with the texts kept: the caller's copy stays
    // valid whatever is asked later, when the texts kept may move or be let go.
    std::shared_ptr<Shape> Of(const QString& text);

private:
    // A character shaped alone into one glyph of the text's main font.
    struct Glyph
    {
        quint32 index = 0;
        double advance = 0;
    };

    std::shared_ptr<Shape> ofText(const QString& text);
    Shape laidOut(const QString& text) const;
    // The text from its characters' glyphs, when every character and every
    // pair of neighbours shape as glyphs side by side.
    bool assembled(const QString& text, Shape& shape);
    const Glyph* glyph(QChar c);
    bool sideBySide(QChar first, QChar second);

    QFont font_;
    const QPaintDevice* device_;
    Qt::LayoutDirection direction_;
    // Each holds its copy, so that no other text takes its characters'
    // place while it is here.
    struct Copy
    {
        QString text;
        std::shared_ptr<Shape> shape;
    };
    std::array<Copy, RecentCopies> copies_;
    QHash<QString, std::shared_ptr<Shape>> recent_;
    QHash<QString, std::shared_ptr<Shape>> older_;
    // The main font, from the first character shaped alone.
    QRawFont mainFont_;
    // Characters met, with their glyph when it can be placed alone.
    QHash<char16_t, std::optional<Glyph>> glyphs_;
    // Pairs of neighbours met (first * 65536 + second), true when they
    // shape as their glyphs side by side (no kerning, no ligature).
    QHash<quint32, bool> pairs_;
};
