#include "tests/robustness/SaveKiller.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int startTimeoutMs = 30000;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

SaveKiller::SaveKiller(const QString& kind, const QString& folder, const QString& target)
    : kind_(kind), folder_(folder), target_(target)
{
}

bool SaveKiller::MakeReferences()
{
    QProcess child;
    child.start(QStringLiteral(TARVELIN_SAVE_LOOP), {kind_, folder_, QStringLiteral("references")});
    if (!child.waitForFinished(startTimeoutMs) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return false;
    saveMilliseconds_ = qMax(1, child.readAllStandardOutput().trimmed().toInt());
    for (int which = 0; which < 2; ++which)
        references_[which] = ReadAll(QDir(folder_).filePath(QStringLiteral("reference-%1").arg(which)));
    return references_[0] != references_[1];
}

std::optional<int> SaveKiller::CurrentContent() const
{
    const QByteArray content = ReadAll(target_);
    for (int which = 0; which < 2; ++which) {
        if (content == references_[which])
            return which;
    }
    return std::nullopt;
}

QString SaveKiller::AllowedContents(const QByteArray& marks, int before)
{
    const int started = int(marks.count('s'));
    if (started == 0)
        return QString::number(before);
    const int lastStarted = (started - 1) % 2;
    if (marks.endsWith('e'))
        return QString::number(lastStarted);
    const int previous = started >= 2 ? (started - 2) % 2 : before;
    return QString::number(lastStarted) + QString::number(previous);
}

SaveKiller::Outcome SaveKiller::Run(int kills, unsigned seed)
{
    Outcome outcome;
    std::mt19937 random(seed);
    // Within the first three saves: kills land before, during, between and
    // right at the end of saves.
    std::uniform_int_distribution<int> delayUs(0, 3 * saveMilliseconds_ * 1000);
    std::optional<int> before = CurrentContent();
    if (!before) {
        outcome.faults << QStringLiteral("the file holds neither content before the first kill");
        return outcome;
    }
    for (int kill = 0; kill < kills; ++kill) {
        QProcess child;
        child.start(QStringLiteral(TARVELIN_SAVE_LOOP), {kind_, folder_, QStringLiteral("loop")});
        if (!child.waitForReadyRead(startTimeoutMs)) {
            outcome.faults << QStringLiteral("kill %1: the child did not start").arg(kill);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        child.kill();
        child.waitForFinished(startTimeoutMs);
        const QByteArray output = child.readAllStandardOutput();
        const QByteArray marks = output.mid(output.indexOf('\n') + 1);
        ++outcome.kills;
        if (marks.endsWith('s'))
            ++outcome.killsDuringSave;
        const std::optional<int> now = CurrentContent();
        const QString allowed = AllowedContents(marks, *before);
        if (!now || !allowed.contains(QString::number(*now))) {
            outcome.faults << QStringLiteral("kill %1 after \"%2\": the file holds %3, expected one of %4")
                                  .arg(kill)
                                  .arg(QString::fromLatin1(marks.right(8)))
                                  .arg(now ? QString::number(*now) : QStringLiteral("neither content"))
                                  .arg(allowed);
            return outcome;
        }
        if (*now != *before)
            ++outcome.contentChanges;
        before = now;
    }
    return outcome;
}
