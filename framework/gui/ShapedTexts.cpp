/*
 * Shapes texts for one font, device and direction, and keeps each shape: Of tries a small array of
 * copies found by the address of a text's characters, then two hash generations, and only then
 * shapes. A text is assembled from cached per-character glyphs when every character and
 * neighbouring pair is known to shape side by side; otherwise one QTextLayout line shapes it
 * whole.
 */
#include "framework/gui/ShapedTexts.h"

#include <QTextLayout>

namespace {

// Exactly there: a glyph a 64th of a pixel away is elsewhere.
bool memePlace(const QList<QPointF>& positions, const QList<QPointF>& expected)
{
    if (positions.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions.at(i).x() != expected.at(i).x() || positions.at(i).y() != expected.at(i).y())
            return false;
    }
    return true;
}

} // namespace

ShapedTexts::ShapedTexts(const QFont& font, const QPaintDevice* device, Qt::LayoutDirection direction)
    : font_(font), device_(device), direction_(direction)
{
}

std::shared_ptr<ShapedTexts::Shape> ShapedTexts::Of(const QString& text)
{
    // The slot comes from the hash of the buffer's address modulo 64, so two strings sharing one
    // buffer land in the same slot.
    Copy& copy = copies_[qHash(text.constData()) % RecentCopies];
    // The same address and size mean the same characters, since the held copy keeps that buffer
    // alive; any other text takes the slot over.
    if (copy.text.constData() != text.constData() || copy.text.size() != text.size() || !copy.shape)
        copy = {text, ofText(text)};
    return copy.shape;
}

std::shared_ptr<ShapedTexts::Shape> ShapedTexts::ofText(const QString& text)
{
    const auto found = recent_.constFind(text);
    if (found != recent_.cend())
        return *found;
    // At 8192 texts the recent generation becomes the older one and the previous older one is
    // dropped; shapes that callers still hold survive through their shared pointers.
    if (recent_.size() >= Kept) {
        older_ = std::move(recent_);
        recent_ = QHash<QString, std::shared_ptr<Shape>>();
    }
    const auto older = older_.find(text);
    if (older != older_.end()) {
        std::shared_ptr<Shape> kept = std::move(*older);
        older_.erase(older);
        // A text met again in the older generation moves to the recent one, so it outlives the
        // next turnover.
        return *recent_.emplace(text, std::move(kept));
    }
    auto shape = std::make_shared<Shape>();
    if (!assembled(text, *shape))
        *shape = laidOut(text);
    return *recent_.emplace(text, std::move(shape));
}

ShapedTexts::Shape ShapedTexts::laidOut(const QString& text) const
{
    QTextLayout layout(text, font_, device_);
    // Kept after the layout, so that the glyphs are not shaped again.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(direction_);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Shape shape;
    if (!line.isValid())
        return shape;
    shape.advance = line.horizontalAdvance();
    const double ascent = line.ascent();
    shape.runs = layout.glyphRuns();
    for (QGlyphRun& run : shape.runs) {
        QList<QPointF> positions = run.positions();
        // Layout positions are measured from the line's top; subtracting the ascent puts the
        // origin on the baseline.
        for (QPointF& position : positions)
            position.ry() -= ascent;
        run.setPositions(positions);
    }
    return shape;
}

bool ShapedTexts::assembled(const QString& text, Shape& shape)
{
    // Left to right, or the direction of a text whose characters are all
    // placed alone: left to right.
    if (text.size() < 2 || direction_ == Qt::RightToLeft)
        return false;
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* g = glyph(text.at(i));
        // Any character without a lone glyph, or any pair that shapes differently, sends the whole
        // text to full layout. glyph has already succeeded for both characters of a pair, which
        // sideBySide relies on when it dereferences them.
        if (!g || (i > 0 && !sideBySide(text.at(i - 1), text.at(i))))
            return false;
        indexes << g->index;
        positions << QPointF(x, 0);
        // Advances accumulate: two glyphs of 7.5 pixels give positions 0 and 7.5 and an advance of
        // 15.
        x += g->advance;
    }
    QGlyphRun run;
    run.setRawFont(mainFont_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    shape.runs = {run};
    shape.advance = x;
    return true;
}

const ShapedTexts::Glyph* ShapedTexts::glyph(QChar c)
{
    auto found = glyphs_.find(c.unicode());
    if (found == glyphs_.end()) {
        std::optional<Glyph> alone;
        // Scripts shaped in context, marks, controls and halves of a pair
        // are never placed alone.
        const bool simple = (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common) && !c.isMark()
                            && !c.isSurrogate() && c.category() != QChar::Other_Control
                            && c.category() != QChar::Other_Format && c.direction() != QChar::DirR
                            && c.direction() != QChar::DirAL;
        const Shape shape = simple ? laidOut(QString(c)) : Shape();
        if (shape.runs.size() == 1 && shape.runs.first().glyphIndexes().size() == 1
            && memePlace(shape.runs.first().positions(), {QPointF(0, 0)})) {
            // The first character shaped alone fixes the main font; a later character that lands
            // in a fallback font gets no glyph.
            if (!mainFont_.isValid())
                mainFont_ = shape.runs.first().rawFont();
            if (shape.runs.first().rawFont() == mainFont_)
                alone = Glyph{shape.runs.first().glyphIndexes().first(), shape.advance};
        }
        found = glyphs_.insert(c.unicode(), alone);
    }
    return found->has_value() ? &found->value() : nullptr;
}

bool ShapedTexts::sideBySide(QChar first, QChar second)
{
    const quint32 key = quint32(first.unicode()) << 16 | second.unicode();
    auto found = pairs_.find(key);
    if (found == pairs_.end()) {
        const Glyph a = *glyph(first);
        const Glyph b = *glyph(second);
        const Shape shape = laidOut(QString(first) + second);
        // A kern moves the second glyph and a ligature changes the indexes: with a first advance
        // of 7, the second glyph must sit at 7, and the pair must advance 7 plus the second
        // glyph's advance.
        const bool same = shape.runs.size() == 1 && shape.runs.first().rawFont() == mainFont_
                          && shape.runs.first().glyphIndexes() == QList<quint32>{a.index, b.index}
                          && memePlace(shape.runs.first().positions(), {QPointF(0, 0), QPointF(a.advance, 0)})
                          && shape.advance == a.advance + b.advance;
        found = pairs_.insert(key, same);
    }
    return *found;
}
