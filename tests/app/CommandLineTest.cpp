#include "app/CommandLine.h"
#include "app/apropos.h"
#include "tests/support/Utf8Text.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test_support;

namespace {

// The program itself, started with a command line, in a home of its own.
// A program that opened a window would wait for a person: one that has not
// ended on its own by the deadline failed.
struct Outcome
{
    bool ended = false;
    int status = -1;
    QString output;
    QString error;
};

Outcome run(const QStringList& arguments, const QString& platform = s("offscreen"))
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(s("QT_QPA_PLATFORM"), platform);
    // A terminal without a desktop: no display to open a window on.
    if (platform != s("offscreen")) {
        environment.remove(s("DISPLAY"));
        environment.remove(s("WAYLAND_DISPLAY"));
    }
    environment.insert(s("HOME"), home.path());
    environment.insert(s("XDG_CONFIG_HOME"), home.filePath(s("config")));
    environment.insert(s("XDG_RUNTIME_DIR"), home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(s(TARVELIN_PROGRAM), arguments);
    Outcome outcome;
    outcome.ended = program.waitForFinished(20000);
    if (!outcome.ended) {
        program.kill();
        program.waitForFinished();
    }
    outcome.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    outcome.output = QString::fromUtf8(program.readAllStandardOutput());
    outcome.error = QString::fromUtf8(program.readAllStandardError());
    return outcome;
}

TEST(CommandLine, HelpAndVersionPrintAndEndAnUnknownOptionIsRefusedNoneOpensAWindow)
{
    const QString usage = s("Utilisation\u00A0: tarvelin [options] [compte.tvl…]\n");
    const QString version = s("Tarvelin ") + apropos::Version() + u'\n';
    struct Case
    {
        QStringList arguments;
        bool succeeds;
        // The start of the standard output, or of the standard error.
        QString output;
        QString error;
    };
    const Case cases[] = {
        {{s("--help")}, true, usage, {}},
        {{s("-h")}, true, usage, {}},
        {{s("--help"), s("compte.tvl")}, true, usage, {}},
        {{s("compte.tvl"), s("--version"), s("--help")}, true, usage, {}},
        {{s("--version")}, true, version, {}},
        {{s("-v")}, true, version, {}},
        {{s("--frobnicate")}, false, {}, s("tarvelin\u00A0: option inconnue «\u00A0--frobnicate\u00A0».\n")},
        {{s("compte.tvl"), s("-x")}, false, {}, s("tarvelin\u00A0: option inconnue «\u00A0-x\u00A0».\n")},
        {{s("--help=oui")}, false, {}, s("tarvelin\u00A0: option inconnue «\u00A0--help=oui\u00A0».\n")},
        {{s("--check-installation"), s("--verbose")},
         false,
         {},
         s("tarvelin\u00A0: option inconnue «\u00A0--verbose\u00A0».\n")},
        // The unknown option is named, never a known short one before it.
        {{s("-v"), s("--frobnicate")}, false, {}, s("tarvelin\u00A0: option inconnue «\u00A0--frobnicate\u00A0».\n")},
        {{s("-h"), s("compte.tvl"), s("-x")}, false, {}, s("tarvelin\u00A0: option inconnue «\u00A0-x\u00A0».\n")},
        // The window system's own options are no accounts and no unknown
        // options.
        {{s("-platform"), s("offscreen"), s("-v")}, true, version, {}},
        {{s("-platform"), s("offscreen"), s("-y")},
         false,
         {},
         s("tarvelin\u00A0: option inconnue «\u00A0-y\u00A0».\n")},
    };
    for (const Case& line : cases) {
        const std::string shown = line.arguments.join(u' ').toStdString();
        const Outcome outcome = run(line.arguments);
        ASSERT_TRUE(outcome.ended) << shown << ": still running, a window open";
        EXPECT_EQ(outcome.status == 0, line.succeeds) << shown << ": status " << outcome.status;
        EXPECT_NE(outcome.status, -1) << shown << ": crashed";
        EXPECT_TRUE(outcome.output.startsWith(line.output)) << shown << ": " << outcome.output.toStdString();
        EXPECT_EQ(outcome.output.isEmpty(), line.output.isEmpty()) << shown << ": " << outcome.output.toStdString();
        EXPECT_TRUE(outcome.error.startsWith(line.error)) << shown << ": " << outcome.error.toStdString();
        EXPECT_EQ(outcome.error.isEmpty(), line.error.isEmpty()) << shown << ": " << outcome.error.toStdString();
    }
}

// Help, version and a mistyped option come from a terminal, which may have
// no display: they are answered as with one, before anything needs it.
TEST(CommandLine, HelpVersionAndUnknownOptionsNeedNoDisplay)
{
    struct Case
    {
        QStringList arguments;
        int status;
        QString output;
        QString error;
    };
    const Case cases[] = {
        {{s("--help")}, 0, s("Utilisation"), {}},
        {{s("--version")}, 0, s("Tarvelin "), {}},
        {{s("--frobnicate")}, 2, {}, s("tarvelin\u00A0: option inconnue «\u00A0--frobnicate\u00A0».\n")},
        {{s("compte.tvl"), s("-v"), s("-x")}, 2, {}, s("tarvelin\u00A0: option inconnue «\u00A0-x\u00A0».\n")},
    };
    for (const Case& line : cases) {
        const std::string shown = line.arguments.join(u' ').toStdString();
        const Outcome outcome = run(line.arguments, s("xcb"));
        ASSERT_TRUE(outcome.ended) << shown;
        EXPECT_EQ(outcome.status, line.status) << shown << ": " << outcome.error.toStdString();
        EXPECT_TRUE(outcome.output.startsWith(line.output)) << shown << ": " << outcome.output.toStdString();
        EXPECT_TRUE(outcome.error.startsWith(line.error)) << shown << ": " << outcome.error.toStdString();
    }
}

// A second start hands its accounts to a program running in another
// folder: names relative to where it was started are made whole first.
TEST(CommandLine, AccountsAreNamedByAbsolutePaths)
{
    QTemporaryDir started;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    const QString here = QDir::currentPath();
    const QString parent = QFileInfo(here).fileName();
    struct Case
    {
        QString argument;
        QString document;
    };
    const Case cases[] = {
        {s("Courant.tvl"), here + s("/Courant.tvl")},
        {s("Mes comptes/Léa «\u00A0joint\u00A0».tvl"), here + s("/Mes comptes/Léa «\u00A0joint\u00A0».tvl")},
        {s("./a.tvl"), here + s("/a.tvl")},
        {s("../") + parent + s("/b.tvl"), here + s("/b.tvl")},
        {s("/comptes/c.tvl"), s("/comptes/c.tvl")},
    };
    for (const Case& line : cases) {
        const CommandLine commandLine({s("tarvelin"), line.argument});
        EXPECT_EQ(commandLine.Documents(), QStringList{line.document}) << line.argument.toStdString();
    }
    const CommandLine several({s("tarvelin"), s("a.tvl"), s("--"), s("-b.tvl")});
    EXPECT_EQ(several.Documents(), QStringList({here + s("/a.tvl"), here + s("/-b.tvl")}));
    QDir::setCurrent(previous);
}

} // namespace
