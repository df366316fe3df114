#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The text of an exchange file's bytes.
//
// They are text in UTF-16 when they start with its byte order mark, else
// UTF-8 (with or without its mark) when they are valid UTF-8. Other bytes
// come from a program of one byte a character: the versions before this one
// wrote Mac Roman, banks and spreadsheets write Windows-1252 (or Latin-1,
// the same letters). Every byte that is no part of a valid UTF-8 sequence of
// more than one byte (there are none in a file that has no such sequence)
// is read as one character of one of the two, line by line:
//
// - A reading of a line is clean when each character it gives such a byte
//   is (Clean below) a letter of a European text, whose case fits its word,
//   standing by a letter unless it is « à », or a mark of text, standing
//   between two letters only when it is an apostrophe or a middle dot, and
//   right before a letter only when it opens a quote or ends a number.
// - The file's reading is Windows-1252 when a line reads cleanly only as
//   that and none only as Mac Roman; else it is Mac Roman, so that the files
//   of older versions read as they always did.
// - Each line is read in the file's reading when that is clean, else in the
//   other one; a line that reads cleanly in neither refuses the file.
//
// « Dépôt chèque n°123 » in Windows-1252 reads in Mac Roman as
// « DÈpÙt chËque n∞123 »: a capital after a small letter, and a sign no
// account text holds. « Marché » in Mac Roman reads in Windows-1252 as
// « MarchŽ ».
class ExchangeText
{
public:
    // The text of bytes, false for bytes that are no text (a NUL, broken
    // UTF-16, a line clean in neither reading). illegibleLine is then the
    // number of that line, counted from 1, or 0.
    static bool Read(const QByteArray& content, QString& text, qint64& illegibleLine);

    // Whether the character at `at` of a line's reading, which the reading
    // gave a single byte, is clean there.
    static bool Clean(const QString& line, qsizetype at);
};
