// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QTest>

// The command line: --help and --version answer and stop, --zoom sets the windows' zoom, anything
// else is refused with status 2, nothing starts the windows.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the arguments after the program's path, whether reading them stops the
    // program, the exit status, the start of standard output and a piece of error output.
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The help text is compared only as a prefix; the version must be the whole first line,
        // built from programVersion.
        const QString help = QStringLiteral("Utilisation : niveau-seconde [option]");
        const QString version = QStringLiteral("Niveau Seconde %1\n").arg(programVersion());
        // clang-format off
        QTest::newRow("nothing") << QStringList{} << false << 0 << "" << "";
        QTest::newRow("help") << QStringList{"--help"} << true << 0 << help << "";
        QTest::newRow("-h") << QStringList{"-h"} << true << 0 << help << "";
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << true << 0 << version << "";
        // Help wins even beside an unknown option, and Qt's own options are passed over before it.
        QTest::newRow("help beside a mistake") << QStringList{"--nope", "--help"} << true << 0 << help << "";
        QTest::newRow("help beside Qt's options") << QStringList{"-platform", "xcb", "--help"} << true << 0 << help << "";
        // Qt's options, with the values they take, neither stop the program nor print anything.
        QTest::newRow("Qt's options are Qt's") << QStringList{"-platform", "xcb", "-reverse", "--style=fusion", "-qwindowtitle", "x y"} << false << 0 << "" << "";
        // A Qt option missing its value is still accepted.
        QTest::newRow("a Qt option without its value") << QStringList{"-style"} << false << 0 << "" << "";
        QTest::newRow("unknown long") << QStringList{"--plein-ecran"} << true << 2 << "" << "option inconnue « --plein-ecran »";
        // The refused option is named without its =value.
        QTest::newRow("unknown with value") << QStringList{"--taille=3"} << true << 2 << "" << "option inconnue « --taille »";
        QTest::newRow("unknown short") << QStringList{"-x"} << true << 2 << "" << "option inconnue « -x »";
        QTest::newRow("unknown beside Qt's options") << QStringList{"-platform", "offscreen", "-x"} << true << 2 << "" << "option inconnue « -x »";
        QTest::newRow("a file") << QStringList{"devoir.txt"} << true << 2 << "" << "argument inattendu « devoir.txt »";
        // After --, each argument counts as a plain argument, so --help is refused there.
        QTest::newRow("after --") << QStringList{"--", "--help"} << true << 2 << "" << "argument inattendu « --help »";
        // clang-format on
    }

    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, stops);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The path goes first, as the program's own name; readCommandLine must skip it.
        arguments.prepend(QStringLiteral("/usr/bin/niveau-seconde"));
        const CommandLineAnswer answer = readCommandLine(arguments);
        QCOMPARE(answer.action == CommandLineAnswer::Action::Stop, stops);
        QCOMPARE(answer.exitStatus, status);
        // An empty expected text demands nothing printed; otherwise output is matched as a prefix
        // and errors as a piece.
        QVERIFY2(out.isEmpty() ? answer.out.isEmpty() : answer.out.startsWith(out), qPrintable(answer.out));
        QVERIFY2(err.isEmpty() ? answer.err.isEmpty() : answer.err.contains(err), qPrintable(answer.err));
        if (status == 2) // a refusal says where to look
            QVERIFY(answer.err.contains(QStringLiteral("niveau-seconde --help")));
    }

    void zoomOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom"); // 0: refused
        // clang-format off
        QTest::newRow("none") << QStringList{} << 100;
        QTest::newRow("200") << QStringList{"--zoom", "200"} << 200;
        // The option is read in three forms: --zoom N, --zoom=N and -zoom N.
        QTest::newRow("with =") << QStringList{"--zoom=125"} << 125;
        QTest::newRow("single dash") << QStringList{"-zoom", "300"} << 300;
        QTest::newRow("100") << QStringList{"--zoom", "100"} << 100;
        QTest::newRow("beside Qt's options") << QStringList{"-platform", "xcb", "--zoom", "275"} << 275;
        // When the option is repeated, the last value wins.
        QTest::newRow("the last one") << QStringList{"--zoom", "150", "--zoom", "250"} << 250;
        // Accepted values run from 100 to 300 in steps of 25: 110 is no step, while 75 and 325 lie
        // outside.
        QTest::newRow("not a step") << QStringList{"--zoom", "110"} << 0;
        QTest::newRow("below") << QStringList{"--zoom", "75"} << 0;
        QTest::newRow("above") << QStringList{"--zoom", "325"} << 0;
        // The value must be plain digits, so a percent sign, a plus sign or a decimal comma each
        // cause a refusal.
        QTest::newRow("a percent sign") << QStringList{"--zoom", "200%"} << 0;
        QTest::newRow("a sign") << QStringList{"--zoom=+200"} << 0;
        QTest::newRow("a factor") << QStringList{"--zoom", "2"} << 0;
        QTest::newRow("a decimal") << QStringList{"--zoom", "200,0"} << 0;
        QTest::newRow("empty") << QStringList{"--zoom="} << 0;
        // A number too large for an int is refused rather than wrapped into range.
        QTest::newRow("huge") << QStringList{"--zoom", "99999999999999999999"} << 0;
        // A --zoom with nothing after it is refused like a bad value.
        QTest::newRow("no value") << QStringList{"--zoom"} << 0;
        // clang-format on
    }

    void zoomOption() {
        QFETCH(QStringList, arguments);
        QFETCH(int, zoom);
        arguments.prepend(QStringLiteral("niveau-seconde"));
        const CommandLineAnswer answer = readCommandLine(arguments);
        // Every refusal stops with status 2, names the allowed values and points to --help.
        if (zoom == 0) {
            QCOMPARE(answer.action, CommandLineAnswer::Action::Stop);
            QCOMPARE(answer.exitStatus, 2);
            QVERIFY2(answer.err.contains(QStringLiteral("de 100 à 300, multiple de 25")),
                     qPrintable(answer.err));
            QVERIFY(answer.err.contains(QStringLiteral("niveau-seconde --help")));
        } else {
            // An accepted zoom starts the windows without any error text.
            QCOMPARE(answer.action, CommandLineAnswer::Action::Start);
            QVERIFY2(answer.err.isEmpty(), qPrintable(answer.err));
            QCOMPARE(answer.zoomPercent, zoom);
        }
    }

    void helpNamesTheZoom() {
        const CommandLineAnswer answer =
            readCommandLine({QStringLiteral("niveau-seconde"), QStringLiteral("--help")});
        // The help text must show the option together with its value.
        QVERIFY(answer.out.contains(QStringLiteral("--zoom N")));
    }
};

// A main without a GUI is enough, since reading the command line opens no windows.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
