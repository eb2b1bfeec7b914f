// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/production_services.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

QStringList threadsOfThisProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// How many times a thread of this process gave the processor up to wait (Linux).
std::optional<long> waitsOf(const QString& thread) {
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(thread));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLong();
    return std::nullopt;
}

// Calls the pump as a long computation does, for a while.
void computeFor(Pump& pump, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        pump();
}

} // namespace

// The production pump: events run every few milliseconds during a long computation, and the pump
// costs nothing while none runs.
class TestEventPump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventsRunDuringALongComputation() {
        EventPump pump;
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(1);
        computeFor(pump, 300);
        // About one run of events every 4 ms; a loaded machine gets fewer.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QVERIFY(pump.depth() == 0);
        // Left alone, then taken up again: the ticks come back.
        QTest::qSleep(50);
        ticks = 0;
        computeFor(pump, 300);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    void sleepsWhileNoComputationRuns() {
        if (!QFile::exists(QStringLiteral("/proc/self/task")))
            QSKIP("needs the threads of a Linux process");
        const QStringList before = threadsOfThisProcess();
        auto pump = std::make_unique<EventPump>();
        QStringList ticker = threadsOfThisProcess();
        for (const QString& thread : before)
            ticker.removeAll(thread);
        QCOMPARE(ticker.size(), 1);
        computeFor(*pump, 20);
        QTest::qSleep(10);
        const auto start = waitsOf(ticker[0]);
        QVERIFY(start);
        QTest::qSleep(200);
        // A ticker that kept ticking would have woken fifty times.
        QVERIFY2(*waitsOf(ticker[0]) - *start <= 2,
                 qPrintable(QString::number(*waitsOf(ticker[0]) - *start)));
        QVERIFY(pump->due());
        // And it stops at once when the pump goes.
        QElapsedTimer clock;
        clock.start();
        pump.reset();
        QVERIFY(clock.elapsed() < 1000);
    }
};

QTEST_MAIN(TestEventPump)
#include "tst_event_pump.moc"
