#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <array>

// Cuts the row lines of a document at their TABs, lines that follow each
// other in one text: the TABs of all of them are found in one pass over the
// text, sixty-four bytes at a time. Looked for line by line, a row line of
// seventy bytes took a search of sixty-four bytes and a slower one over the
// few bytes left, and the lines' searches cost more than all the rest of
// cutting them.
class FieldCutter
{
public:
    // The first nine TAB-separated fields of a line, the ones any layout
    // uses, viewed in the line: the ninth ends at the next TAB, if any.
    struct Fields
    {
        // Where each field starts and its size, left unset past count: a
        // row's fields are cut a hundred thousand times, and setting all
        // nine views first cost more than cutting them.
        struct Field
        {
            const char* start;
            qsizetype size;
        };
        std::array<Field, 9> views;
        int count = 0;
    };

    // text holds every line to be cut.
    explicit FieldCutter(QByteArrayView text);

    // The fields of line, a view in the text starting at or after the end
    // of the line cut before.
    Fields Cut(QByteArrayView line);
    // The fields of a line cut alone.
    static Fields CutAlone(QByteArrayView line) { return FieldCutter(line).Cut(line); }

private:
    static constexpr qsizetype kWindow = 64;

    // Makes the window hold offset, its TABs before offset forgotten;
    // offset is never before the window (asserted).
    void moveTo(qsizetype offset);
    void load(qsizetype base);

    QByteArrayView text_;
    // The offset in the text of the window of kWindow bytes looked at, and
    // a bit for each of its TABs not yet taken, the first byte lowest.
    qsizetype base_ = 0;
    quint64 tabs_ = 0;
    bool loaded_ = false;
};
