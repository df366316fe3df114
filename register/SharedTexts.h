#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

// The texts of one document reading, decoded once for the rows that share
// them: a register repeats its marks, natures, descriptions and categories on
// thousands of rows, and rows that share one text cost neither an allocation
// each nor the memory of a copy. The texts seen last are kept in a small
// table, a newer text taking the place of an older one with the same hash,
// so that a document of unique texts costs no more than its decoding.
class SharedTexts
{
public:
    using Decoder = std::function<QString(QByteArrayView bytes)>;

    explicit SharedTexts(Decoder decoder);

    QString Text(QByteArrayView bytes);

private:
    struct Entry
    {
        QByteArray bytes;
        QString text;
    };

    static constexpr size_t kEntries = 1024;

    Decoder decoder_;
    std::vector<Entry> entries_;
};
