#pragma once

#include "framework/core/NumberText.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

class Compte;

namespace framework {
class ListBoxModel;
class TextOutputStream;
} // namespace framework

// Writes an account document in the current layout, one value per line, to
// any line sink: the file stream of a save, or a list in memory for tests and
// benchmarks. Fields of a row line are each followed by a TAB.
//
// Writing never marks the account as saved: only a save into the account's
// own file does, once the file is in place (Compte::Enregistre).
class DocumentWriter
{
public:
    static constexpr qint32 VersionCourante = -300;
    // Takes text to be written followed by a line end: one line, or the
    // lines of many register rows joined by LF. False stops the writing: the
    // text could not be written.
    using LineSink = std::function<bool(const QString& text)>;

    explicit DocumentWriter(Compte& compte);

    // last >= 1: the register rows first to last (counted from 1, both
    // included). last < 1: the first -last selected rows, from the top.
    // keepOrder false puts the register in date order first. True when every
    // line was written.
    bool Write(const LineSink& sink, qint32 first, qint32 last, bool keepOrder);
    // Write into a file stream, the lines of long registers made bytes on the
    // threads that build them.
    bool Write(framework::TextOutputStream& stream, qint32 first, qint32 last, bool keepOrder);
    // The lines Write would write.
    QStringList Lines(qint32 first, qint32 last, bool keepOrder);

    // A text cell as one field: TAB, CR and LF would split the line or the
    // file, so each becomes a space.
    static QString Champ(const QString& cell);
    // A text alone on its line: CR and LF become spaces.
    static QString Ligne(const QString& text);

private:
    bool writeDocument(qint32 first, qint32 last, bool keepOrder);
    // 0-based indices of the register rows the document holds, in list order.
    std::vector<int> rowsToWrite(qint32 first, qint32 last) const;
    // The lines of these register rows, in order.
    void putOperationLines(const std::vector<int>& rows);
    QString monthlyLine(int row) const;
    QString yearlyLine(int row) const;
    // The seven fields both automatic operation stores start a line with:
    // mark, day, nature, description, category, debit and credit.
    static QString automaticOperationFields(const framework::ListBoxModel& store, int row);
    // The balance before the first written row.
    double initialBalance(int firstIndex) const;
    // The bank balance of a document holding only these rows.
    double bankBalance(double initial, const std::vector<int>& rows) const;
    bool put(const QString& line);

    Compte& compte_;
    // Where the lines go: one of the two.
    const LineSink* sink_ = nullptr;
    framework::TextOutputStream* stream_ = nullptr;
    bool ok_ = true;
    // The system separators, read once per document for its many amounts.
    framework::NumberSeparators separators_;
};
