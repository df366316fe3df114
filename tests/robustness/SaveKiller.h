#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QProcess;

// Drives tarvelin_save_loop: lets it save one of two contents into one
// file again and again, stops it (SIGSTOP) inside a save, as its marks
// tell, kills it there (SIGKILL) and checks after every kill that the file
// holds exactly the content the child had last saved completely, or the one
// it was saving when it died.
class SaveKiller
{
public:
    struct Outcome
    {
        int kills = 0;
        // Kills that landed while a save was under way.
        int killsDuringSave = 0;
        // Kills after the child had finished at least one save.
        int killsAfterACompleteSave = 0;
        // Kills after which the file held the other content than before.
        int contentChanges = 0;
        QStringList faults;
    };

    // kind is "preferences" or "document"; target is the file the child
    // saves into, inside folder.
    SaveKiller(const QString& kind, const QString& folder, const QString& target);

    // Runs the child once to save both contents completely; false when it
    // failed. Also learns how long one save takes.
    bool MakeReferences();
    Outcome Run(int kills, unsigned seed);

private:
    static QByteArray StopAndReadMarks(QProcess& child, QByteArray marks);
    // Which reference the file equals, if any.
    std::optional<int> CurrentContent() const;
    // The marks the child printed; the content the file may hold given
    // them and the content it held before the child started.
    static QString AllowedContents(const QByteArray& marks, int before);

    QString kind_;
    QString folder_;
    QString target_;
    std::array<QByteArray, 2> references_;
    int saveMilliseconds_ = 1;
};
