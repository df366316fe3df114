#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <functional>

// The distinct descriptions of a register, in the order the entry window
// proposes them: letter case ignored first, then deciding, so that the order
// does not depend on the order of the rows. Each text counts the rows holding
// it and leaves when the last of them does, so that the set follows the
// register as operations are added, changed and deleted.
//
// A bank statement's descriptions are mostly distinct (« CB CARREFOUR 12/03 »,
// card references, cheque numbers): a register of a million rows may hold as
// many texts. Texts that arrive or leave are therefore only noted, and put in
// order all at once, sorted and merged, when the order is next read or
// settled: placing each on its own would move the list's tail each time, and
// a million of them would take minutes. Read from one thread.
class DescriptionIndex
{
public:
    // delta more rows (fewer when negative) hold text.
    void Change(const QString& text, qsizetype delta);
    // Puts the texts changed since the last call in their places; the
    // readers below do it first when it is due, so calling it only chooses
    // when the work is done (at the end of a long step, not at a keystroke).
    void Settle();
    // Told of the texts sorted or merged so far out of all there are to
    // sort and merge, a chunk at a time; false asks the settling to stop.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;
    // Settle, told as it goes: a million texts take a second or more. When
    // it is asked to stop, the index is left as it was, still to settle,
    // and false is returned.
    bool Settle(const Progress& progress);
    void Clear();
    // Settles, then gives back the room of the texts that left: many at
    // once (an import stopped) would leave it held as long as the index.
    void Compact();
    // The distinct texts, in order.
    const QStringList& Texts() const;
    // The first text in order that begins with typed, letter case ignored;
    // "" when there is none.
    QString FirstBeginningWith(const QString& typed) const;

    // True when a comes before b.
    static bool Before(const QString& a, const QString& b);
    // Below, at or above 0 as QString::compare ignoring case: the order's
    // first key, and most of the work of sorting a million descriptions.
    static int CompareIgnoringCase(QStringView a, QStringView b);

private:
    struct Entry
    {
        qsizetype rows = 0;
        // The settlings done when the text arrived: it is in texts_ once
        // one more is (until the next settling, with no row left perhaps).
        // A settling thus lists every text that arrived without touching
        // its entry: a million of them lie all over the memory.
        quint64 arrival = 0;
    };

    bool listed(const Entry& entry) const { return entry.arrival < settlings_; }

    bool settle(const Progress& progress = {}) const;
    void placeOneByOne() const;
    bool mergeAll(const Progress& progress) const;

    mutable QHash<QString, Entry> entries_;
    mutable QStringList texts_;
    // Texts not yet in texts_, in the order they came, and listed texts whose
    // last row left (some of them back since): both wait for settling.
    mutable QStringList arrived_;
    mutable QStringList left_;
    mutable quint64 settlings_ = 0;
    // Texts of arrived_ whose last row left before they were listed: while
    // there is none, the texts to sort are arrived_ itself, and no entry
    // needs to be looked up.
    mutable qsizetype unheldArrivals_ = 0;
};
