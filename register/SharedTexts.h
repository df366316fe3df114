#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>

// The texts of one document reading, each distinct one decoded once: a
// register repeats its marks, natures, descriptions and categories on
// thousands of rows, and rows that share one text cost neither an allocation
// each nor the memory of a copy. Past a bound, new texts are decoded without
// being kept, so a document of unique texts costs little more than before.
class SharedTexts
{
public:
    using Decoder = std::function<QString(QByteArrayView bytes)>;

    explicit SharedTexts(Decoder decoder);

    QString Text(QByteArrayView bytes);

private:
    static constexpr qsizetype kMostTexts = 1 << 16;

    Decoder decoder_;
    QHash<QByteArray, QString> texts_;
};
