#include "framework/gui/ShapedTexts.h"

#include <QFontDatabase>
#include <QPrinter>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

struct Glyphs
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    double advance = 0;
};

// Every glyph of the runs, placed from the baseline.
Glyphs glyphs(const QList<QGlyphRun>& runs, double ascent, double advance)
{
    Glyphs result;
    result.advance = advance;
    for (const QGlyphRun& run : runs) {
        result.indexes << run.glyphIndexes();
        for (const QPointF& position : run.positions())
            result.positions << QPointF(position.x(), position.y() - ascent);
    }
    return result;
}

// The text as Qt lays out one line of it: what the printer would draw.
Glyphs laidOut(const QString& text, const QFont& font, const QPaintDevice* device, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return glyphs(layout.glyphRuns(), line.ascent(), line.horizontalAdvance());
}

// A text made of its characters' glyphs must be the glyphs shaping gives:
// kerned pairs, ligatures and scripts shaped in context are shaped.
TEST(ShapedTextsTest, EveryTextHasTheGlyphsOfItsLayout)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QStringList families{QFont().family()};
    for (const char* family : {"DejaVu Sans Condensed", "DejaVu Sans", "DejaVu Serif"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            families << QString::fromLatin1(family);
    }
    const QStringList texts{
        QStringLiteral("1 234,56"),
        QStringLiteral("-987 654,32"),
        QStringLiteral("1\u00a0234,56"),
        QStringLiteral("12/03/2024"),
        QStringLiteral("31/12/1999"),
        QStringLiteral("AVATAR"),
        QStringLiteral("Tél. 01 23"),
        QStringLiteral("office fleur"),
        QStringLiteral("Wy To Yo LT"),
        QStringLiteral("Électricité"),
        QStringLiteral("e\u0301te\u0301"),
        QStringLiteral("\u0633\u0644\u0627\u0645"),
        QStringLiteral("abc \u05d0\u05d1 12"),
        QStringLiteral("ff ffi fl"),
        QStringLiteral("« Loyer »"),
        QStringLiteral("X"),
        QStringLiteral(""),
        QStringLiteral("  ,  "),
        QStringLiteral("Opération n° 12"),
        QStringLiteral("1 234,56 "),
    };
    for (const QString& family : families) {
        for (const int size : {9, 12}) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::LayoutDirectionAuto}) {
                QFont font(family);
                font.setPointSize(size);
                font.setBold(size > 9);
                ShapedTexts shapedTexts(font, &printer, direction);
                // Twice: the second time, every character and pair is known.
                for (int round = 0; round < 2; ++round) {
                    for (const QString& text : texts) {
                        const Glyphs expected = laidOut(text, font, &printer, direction);
                        const std::shared_ptr<ShapedTexts::Shape> shape = shapedTexts.Of(text);
                        const Glyphs actual = glyphs(shape->runs, 0, shape->advance);
                        const std::string where = (family + u' ' + QString::number(size) + u' '
                                                   + QString::number(int(direction)) + QStringLiteral(": ") + text)
                                                      .toStdString();
                        EXPECT_EQ(actual.indexes, expected.indexes) << where;
                        EXPECT_EQ(actual.advance, expected.advance) << where;
                        ASSERT_EQ(actual.positions.size(), expected.positions.size()) << where;
                        for (qsizetype i = 0; i < actual.positions.size(); ++i) {
                            EXPECT_EQ(actual.positions.at(i).x(), expected.positions.at(i).x()) << where << " " << i;
                            EXPECT_EQ(actual.positions.at(i).y(), expected.positions.at(i).y()) << where << " " << i;
                        }
                    }
                }
            }
        }
    }
}

// A printout holds a text's shape while it asks for others (its width,
// then its elided form): the shape held stays what it was even once every
// text kept has been let go twice over.
TEST(ShapedTextsTest, AShapeHeldStaysValidWhileOtherTextsAreShaped)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ShapedTexts shapedTexts(QFont(), &printer, Qt::LeftToRight);
    const std::shared_ptr<ShapedTexts::Shape> held = shapedTexts.Of(QStringLiteral("Électricité"));
    const double advance = held->advance;
    const qsizetype runs = held->runs.size();
    for (int text = 0; text < 2 * ShapedTexts::Kept + 1; ++text)
        shapedTexts.Of(QString::number(text));
    EXPECT_EQ(held->advance, advance);
    EXPECT_EQ(held->runs.size(), runs);
    EXPECT_EQ(shapedTexts.Of(QStringLiteral("Électricité"))->advance, advance) << "shaped again alike";
}

// A text is found again by where its characters are: a text that is the
// start of another's characters is another text all the same.
TEST(ShapedTextsTest, ATextStartingAnotherOnesCharactersIsShapedAsItself)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ShapedTexts shapedTexts(QFont(), &printer, Qt::LeftToRight);
    ShapedTexts fresh(QFont(), &printer, Qt::LeftToRight);
    const auto glyphCount = [](const ShapedTexts::Shape& shape) {
        qsizetype count = 0;
        for (const QGlyphRun& run : shape.runs)
            count += run.glyphIndexes().size();
        return count;
    };
    const QString whole = QStringLiteral("1 234,56");
    shapedTexts.Of(whole);
    const QString start = QString::fromRawData(whole.constData(), 3);
    EXPECT_EQ(glyphCount(*shapedTexts.Of(start)), 3);
    EXPECT_EQ(shapedTexts.Of(start)->advance, fresh.Of(QStringLiteral("1 2"))->advance);
}

} // namespace
