// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "shell/rules/zoom.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <optional>

#ifndef NS_VERSION
// The version shown by "--version" when the build defines none.
#define NS_VERSION "0"
#endif

namespace {
// Qt's own help and error texts follow the translations loaded, which are not loaded yet when the
// first reading runs: the texts are written out here, in French.
QString helpText(const QString& command) {
    // %1 is the command's file name, as readCommandLine takes it from the first argument, or
    // "niveau-seconde" when there are no arguments.
    return QStringLiteral(
               "Utilisation : %1 [option]\n"
               "Niveau Seconde : les mathématiques de seconde en exercices - nombres premiers,\n"
               "équations et fonctions, probabilités, avec une aide et un lexique.\n"
               "\n"
               "Options :\n"
               "  -h, --help     affiche cette aide et s'arrête\n"
               "  -v, --version  affiche la version du programme et s'arrête\n"
               "  --zoom N       ouvre les fenêtres agrandies à N % : de 100 à 300, par pas de 25\n"
               "                 (Affichage > Agrandir, Ctrl++, le fait aussi en cours de route)\n")
        .arg(command);
}

// The options QGuiApplication and QApplication take for themselves, as their documentation lists
// them, and whether each takes a value (as the next argument or after '=').
struct QtOption {
    const char* name;
    bool takesValue;
};
// Only the part of an argument before any '=' is matched against these names, once its one or two
// leading dashes are removed.
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"name", true},
    {"title", true},         {"visual", true},
    {"style", true},         {"stylesheet", true},
    {"reverse", false},      {"widgetcount", false},
    {"nograb", false},       {"dograb", false},
    {"sync", false},         {"testability", false},
};

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Everything from "--" on is kept as it is, so a Qt option name written after it still
        // reaches the parser.
        if (a == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // "--platform=xcb" gives the name "platform=xcb" and the bare name "platform"; an argument
        // without a leading dash gives an empty name and is kept.
        const QString name = a.startsWith(QLatin1String("--")) ? a.mid(2)
                             : a.startsWith(u'-')              ? a.mid(1)
                                                               : QString();
        const QString bare = name.section(u'=', 0, 0);
        const auto known = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                        [&](const QtOption& o) { return bare == QLatin1String(o.name); });
        // The first argument, the program's path, is always kept, even if it reads like a Qt
        // option.
        if (i == 0 || name.isEmpty() || known == std::end(kQtOptions)) {
            kept << a;
            continue;
        }
        // For "-platform offscreen" the value is the next argument and is dropped with the option;
        // "-platform=offscreen" already holds its value. When the option comes last, the skip goes
        // past the end and the loop just ends.
        if (known->takesValue && !name.contains(u'='))
            ++i; // its value
    }
    return kept;
}

// The first option as the user typed it (without a value given with '='), for the refusal.
QString firstUnknownOption(const QStringList& arguments) {
    // Both dash forms of zoom are listed because the parser reads single-dash words as long
    // options.
    static const QStringList known{QStringLiteral("-h"),     QStringLiteral("--help"),
                                   QStringLiteral("-v"),     QStringLiteral("--version"),
                                   QStringLiteral("--zoom"), QStringLiteral("-zoom")};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        // A lone "-" is not taken for an option; "--foo=3" is reported as "--foo".
        if (a.startsWith(u'-') && a.size() > 1 && !known.contains(a.section(u'=', 0, 0)))
            return a.section(u'=', 0, 0);
    }
    // Empty when every option is known: the parse then failed for another reason, such as a
    // missing value.
    return {};
}

const QString kZoomWanted = QStringLiteral("« --zoom » demande un pourcentage de 100 à 300, multiple de 25 "
                                           "(par exemple --zoom 200)");

// The zoom option given last, with no value after it.
bool lacksZoomValue(const QStringList& arguments) {
    // Index 0 is the command, so at least two arguments are needed before the last one can be a
    // zoom option.
    return !arguments.isEmpty() && arguments.size() > 1 &&
           (arguments.last() == QLatin1String("--zoom") || arguments.last() == QLatin1String("-zoom"));
}

QString refusal(const QString& command, const QString& what) {
    // %1 appears twice, giving e.g. "niveau-seconde : option inconnue « -x »" then "Pour la liste
    // des options : niveau-seconde --help".
    return QStringLiteral("%1 : %2\nPour la liste des options : %1 --help\n").arg(command, what);
}
} // namespace

QString programVersion() {
    return QStringLiteral(NS_VERSION);
}

// Help and version win over everything else; then a failed parse, a positional argument or a
// refused zoom each stop with status 2 and a refusal text; otherwise the returned answer carries
// the zoom.
CommandLineAnswer readCommandLine(const QStringList& allArguments) {
    const QStringList arguments = withoutQtOptions(allArguments);
    const QString command =
        arguments.isEmpty() ? QStringLiteral("niveau-seconde") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("N"));
    // Makes "-zoom 150" the long option zoom rather than the letters z, o, o, m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    // The result is only kept for now: help and version are checked before it, so they are
    // answered even when parsing failed.
    const bool parsed = parser.parse(arguments);

    // Asking for help or the version is answered even beside a mistake, as other programs do.
    if (parser.isSet(help))
        return {CommandLineAnswer::Action::Stop, 0, helpText(command), {}};
    if (parser.isSet(version))
        return {CommandLineAnswer::Action::Stop,
                0,
                QStringLiteral("Niveau Seconde %1\n").arg(programVersion()),
                {}};
    if (!parsed) {
        const QString option = firstUnknownOption(arguments);
        if (option.isEmpty() && lacksZoomValue(arguments))
            return {CommandLineAnswer::Action::Stop, 2, {}, refusal(command, kZoomWanted)};
        const QString what = option.isEmpty() ? QStringLiteral("option mal formée")
                                              : QStringLiteral("option inconnue « %1 »").arg(option);
        return {CommandLineAnswer::Action::Stop, 2, {}, refusal(command, what)};
    }
    if (!parser.positionalArguments().isEmpty())
        return {
            CommandLineAnswer::Action::Stop,
            2,
            {},
            refusal(command, QStringLiteral("argument inattendu « %1 » : le programme n'ouvre aucun fichier")
                                 .arg(parser.positionalArguments().first()))};
    // Without a zoom option this answer goes back with its default fields.
    CommandLineAnswer start;
    if (parser.isSet(zoom)) {
        const QStringList values = parser.values(zoom);
        // When the option is given twice, as "--zoom 150 --zoom 200", only the last value counts.
        const std::optional<int> percent = zoom::parse(values.last().toStdString());
        if (!percent)
            return {
                CommandLineAnswer::Action::Stop,
                2,
                {},
                refusal(command, QStringLiteral("zoom « %1 » refusé : %2").arg(values.last(), kZoomWanted))};
        start.zoomPercent = *percent;
    }
    return start;
}
