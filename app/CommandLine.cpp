#include "app/CommandLine.h"

#include "app/InstallationCheck.h"
#include "app/apropos.h"
#include "framework/core/LocalizedStrings.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The status of a command line the program does not understand.
constexpr int usageError = 2;

// Whether an argument names one of the options the program knows, in any
// of the forms the parser accepts.
bool isKnownOption(const QString& argument, const QStringList& names)
{
    for (const QString& name : names) {
        if (argument == u'-' + name || argument == u"--"_s + name)
            return true;
    }
    return false;
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    // The installation test's own option: not one a person uses.
    QCommandLineOption check(InstallationCheck::Flag().mid(2));
    check.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version, check});

    if (!parser.parse(arguments)) {
        endsAtOnce = true;
        status = usageError;
        error = framework::GetLocalizedString(
                    u"mLigneCommande.optionInconnue"_s,
                    u"tarvelin\u00A0: option inconnue «\u00A0%1\u00A0».\nPour l'aide\u00A0: tarvelin --help\n"_s)
                    .arg(unknownOption(arguments));
        return;
    }
    if (parser.isSet(help)) {
        endsAtOnce = true;
        output = usage();
        return;
    }
    if (parser.isSet(version)) {
        endsAtOnce = true;
        output = u"Tarvelin "_s + apropos::Version() + u'\n';
        return;
    }
    checkInstallation = parser.isSet(check);
    for (const QString& document : parser.positionalArguments())
        documents << QFileInfo(document).absoluteFilePath();
}

bool CommandLine::EndsAtOnce() const
{
    return endsAtOnce;
}

int CommandLine::Status() const
{
    return status;
}

QString CommandLine::Output() const
{
    return output;
}

QString CommandLine::Error() const
{
    return error;
}

QStringList CommandLine::Documents() const
{
    return documents;
}

bool CommandLine::CheckInstallation() const
{
    return checkInstallation;
}

QString CommandLine::usage()
{
    return framework::GetLocalizedString(
        u"mLigneCommande.utilisation"_s,
        u"Utilisation\u00A0: tarvelin [options] [compte.tvl…]\n"
        u"Ouvre chaque compte nommé dans une fenêtre\u00A0; quand Tarvelin est déjà ouvert, c'est lui qui les ouvre.\n"
        u"\n"
        u"Options\u00A0:\n"
        u"  -h, --help     Affiche cette aide.\n"
        u"  -v, --version  Affiche la version de Tarvelin.\n"_s);
}

// The argument as it was typed, which the parser's message would not give.
QString CommandLine::unknownOption(const QStringList& arguments)
{
    const QStringList known{u"h"_s, u"help"_s, u"v"_s, u"version"_s, InstallationCheck::Flag().mid(2)};
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--"_s)
            break;
        if (argument.startsWith(u'-') && argument != u"-"_s && !isKnownOption(argument, known))
            return argument;
    }
    return arguments.value(1);
}
