/*
 * Turns the program's arguments into what the run must do: print the usage or the version and
 * stop, stop with status 2 on an option nothing declared, or collect the remaining arguments as
 * absolute account paths. One QCommandLineParser is given the window system's options, hidden,
 * beside help, version and the installation test's option. A line read before Qt has taken its own
 * options out therefore still parses. The constructor settles every outcome, and the getters only
 * read it back.
 */
#include "app/CommandLine.h"

#include "app/InstallationCheck.h"
#include "app/apropos.h"
#include "framework/core/FileNames.h"
#include "framework/core/LocalizedStrings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The status of a command line the program does not understand.
constexpr int usageError = 2;

// The options Qt and its X11 plugin take out of the line. The line is read
// once before Qt, which needs a display to start: there they are neither
// unknown options nor, for their values, accounts.
QList<QCommandLineOption> windowSystemOptions()
{
    // Each option in the first group gets the value name "valeur". That name makes the parser take
    // the next argument as its value, and unknownOption checks for it when deciding whether to
    // skip that argument.
    QList<QCommandLineOption> options;
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                             "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
                             "display", "name", "visual", "qmljsdebugger"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(), u"valeur"_s);
    // These window system options are flags that take no value.
    for (const char* name : {"reverse", "testability", "nograb", "dograb", "widgetcount", "sync"})
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    // The installation test's own option: not one a person uses.
    QCommandLineOption check(InstallationCheck::Flag().mid(2));
    check.setFlags(QCommandLineOption::HiddenFromHelp);
    QList<QCommandLineOption> options = windowSystemOptions();
    options << help << version << check;
    QCommandLineParser parser;
    // A single-dash word such as "-display" is read as the long option "display", the way Qt's own
    // line takes it. Otherwise it would be read as the short options d, i, s and so on, none of
    // which is declared.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);

    // Parsing fails on an undeclared option or a missing value. Only the status and the message
    // are set, so no argument is opened as an account.
    if (!parser.parse(arguments)) {
        endsAtOnce_ = true;
        status_ = usageError;
        error_ = framework::GetLocalizedString(
                     u"mLigneCommande.optionInconnue"_s,
                     u"tarvelin\u00A0: option inconnue «\u00A0%1\u00A0».\nPour l'aide\u00A0: tarvelin --help\n"_s)
                     .arg(unknownOption(arguments, options));
        return;
    }
    // Help is checked before version, so "-h -v" prints the usage alone.
    if (parser.isSet(help)) {
        endsAtOnce_ = true;
        output_ = usage();
        return;
    }
    if (parser.isSet(version)) {
        endsAtOnce_ = true;
        output_ = u"Tarvelin "_s + apropos::Version() + u'\n';
        return;
    }
    // The positional arguments are the parser's, so anything after "--" counts as an account even
    // when it begins with a dash.
    checkInstallation_ = parser.isSet(check);
    for (const QString& document : parser.positionalArguments())
        documents_ << framework::FileNames::Absolute(document);
}

bool CommandLine::EndsAtOnce() const
{
    return endsAtOnce_;
}

int CommandLine::Status() const
{
    return status_;
}

QString CommandLine::Output() const
{
    return output_;
}

QString CommandLine::Error() const
{
    return error_;
}

QStringList CommandLine::Documents() const
{
    return documents_;
}

bool CommandLine::CheckInstallation() const
{
    return checkInstallation_;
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
// The value of an option that takes one is skipped, whatever it looks like.
QString CommandLine::unknownOption(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    // The walk starts at index 1, past the program's name. For "tarvelin -display :1 -x",
    // "display" is known and takes a value, so ":1" is skipped and "-x" is returned.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (argument == u"--"_s)
            break;
        // A plain word or a lone "-" is not an option.
        if (!argument.startsWith(u'-') || argument == u"-"_s)
            continue;
        // One or two dashes are stripped, because either prefix names the same long option.
        const QString written = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
        const bool valueJoined = written.contains(u'=');
        const QString name = written.section(u'=', 0, 0);
        const auto option = std::find_if(options.begin(), options.end(), [&name](const QCommandLineOption& known) {
            return known.names().contains(name);
        });
        const bool takesValue = option != options.end() && !option->valueName().isEmpty();
        // A value joined to an option that takes none fails the parse, so "--help=1" is returned
        // as it stands.
        if (option == options.end() || (valueJoined && !takesValue))
            return argument;
        if (takesValue && !valueJoined)
            ++index;
    }
    // When no argument was found at fault, the first one is returned, or an empty string if there
    // is none. For "tarvelin -display", the skip runs past the end and "-display" comes back.
    return arguments.value(1);
}
