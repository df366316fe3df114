#include "tests/robustness/SaveKiller.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/types.h>
#include <thread>

using namespace test_support;

namespace {

constexpr int startTimeoutMs = 30000;
// How long a stopped child's pipe is watched for marks still coming: the
// child is stopped, so only marks already written can come, at once.
constexpr int markDrainMs = 20;

} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the three names the save loop is started with
SaveKiller::SaveKiller(const QString& kind, const QString& folder, const QString& target)
    : kind_(kind), folder_(folder), target_(target)
{
}

bool SaveKiller::MakeReferences()
{
    QProcess child;
    child.start(QStringLiteral(TARVELIN_SAVE_LOOP), {kind_, folder_, QStringLiteral("references")});
    if (!child.waitForFinished(startTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    saveMilliseconds_ = qMax(1, child.readAllStandardOutput().trimmed().toInt());
    for (int which = 0; which < 2; ++which)
        references_[which] = ReadFile(QDir(folder_).filePath(QStringLiteral("reference-%1").arg(which)));
    return references_[0] != references_[1];
}

std::optional<int> SaveKiller::CurrentContent() const
{
    const QByteArray content = ReadFile(target_);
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

// Stops the child, then reads every mark it wrote before it stopped: they
// are all in the pipe, so the marks say exactly where it stands.
QByteArray SaveKiller::StopAndReadMarks(QProcess& child, QByteArray marks)
{
    ::kill(pid_t(child.processId()), SIGSTOP);
    while (child.waitForReadyRead(markDrainMs))
        marks += child.readAllStandardOutput();
    return marks + child.readAllStandardOutput();
}

SaveKiller::Outcome SaveKiller::Run(int kills, unsigned seed)
{
    Outcome outcome;
    std::mt19937 random(seed);
    // Each kill lands inside the first, second or third save, somewhere
    // along it. Where it lands is read from the child's marks, never
    // guessed from the time spent: a loaded machine changes how often the
    // child is stopped and let go on, not what a kill proves.
    std::uniform_int_distribution<int> saveNumber(1, 3);
    std::uniform_int_distribution<int> delayUs(0, saveMilliseconds_ * 1000);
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
        const int wanted = saveNumber(random);
        QByteArray output = child.readAllStandardOutput();
        while (output.count('s') < wanted && child.waitForReadyRead(startTimeoutMs))
            output += child.readAllStandardOutput();
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        output = StopAndReadMarks(child, output);
        // Stopped between two saves: let it go on into the next one.
        for (int attempt = 0; output.endsWith('e') && attempt < 1000; ++attempt) {
            ::kill(pid_t(child.processId()), SIGCONT);
            child.waitForReadyRead(startTimeoutMs);
            output = StopAndReadMarks(child, output);
        }
        child.kill();
        child.waitForFinished(startTimeoutMs);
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
        if (marks.count('e') > 0)
            ++outcome.killsAfterACompleteSave;
        if (*now != *before)
            ++outcome.contentChanges;
        before = now;
    }
    return outcome;
}
