// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "on_screen.h"
#include "test_program.h"

#include "probability/frequencies_window.h"
#include "probability/simulation_window.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/tab_control.h"

#include <QApplication>
#include <QScreen>

// The frequencies window opened from the simulation on a small laptop's screen, where there is
// no room beside the simulation: it never covers the simulation, which moves aside for it.
class TestFrequenciesPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }

    void neverOverTheSimulation_data() {
        QTest::addColumn<QPoint>("simulationAt");
        QTest::addColumn<bool>("coin");
        QTest::newRow("in the middle, die") << QPoint(400, 100) << false;
        QTest::newRow("towards the right, coin") << QPoint(520, 40) << true;
        QTest::newRow("room on the right: stays") << QPoint(0, 0) << false;
    }
    void neverOverTheSimulation() {
        QFETCH(QPoint, simulationAt);
        QFETCH(bool, coin);
        TestProgram tp;
        auto& simulation = tp->get<SimulationWindow>();
        simulation.show();
        simulation.window().move(simulationAt);
        QVERIFY(QTest::qWaitForWindowExposed(&simulation.window()));
        const QRect before = simulation.window().frameGeometry();
        const QRect screen = simulation.window().screen()->availableGeometry();
        QVERIFY(screen.contains(before));
        const auto& frequenciesButton =
            coin ? SimulationWindow::coinFrequenciesButton : SimulationWindow::dieFrequenciesButton;
        if (coin)
            control(simulation, SimulationWindow::experimentTabs)->setCurrentIndex(0);
        QTest::mouseClick(control(simulation, frequenciesButton), Qt::LeftButton);
        auto& frequencies = tp->get<FrequenciesWindow>();
        QVERIFY(frequencies.isShown());
        QVERIFY(QTest::qWaitForWindowExposed(&frequencies.window()));
        const QRect simulationFrame = simulation.window().frameGeometry();
        const QRect frequenciesFrame = frequencies.window().frameGeometry();
        QVERIFY2(!simulationFrame.intersects(frequenciesFrame),
                 qPrintable(QStringLiteral("simulation %1,%2 %3×%4, frequencies %5,%6 %7×%8")
                                .arg(simulationFrame.x())
                                .arg(simulationFrame.y())
                                .arg(simulationFrame.width())
                                .arg(simulationFrame.height())
                                .arg(frequenciesFrame.x())
                                .arg(frequenciesFrame.y())
                                .arg(frequenciesFrame.width())
                                .arg(frequenciesFrame.height())));
        QVERIFY(screen.contains(simulationFrame));
        QVERIFY(screen.contains(frequenciesFrame));
        // Moved aside, along the screen only, no further than it takes.
        QCOMPARE(simulationFrame.top(), before.top());
        const int moved = qAbs(simulationFrame.left() - before.left());
        const bool roomBeside = screen.right() - before.right() > frequenciesFrame.width() ||
                                before.left() - screen.left() > frequenciesFrame.width();
        if (roomBeside)
            QCOMPARE(moved, 0);
        else
            QVERIFY2(moved < frequenciesFrame.width(), qPrintable(QString::number(moved)));

        // Shown again while on screen, neither window moves.
        QTest::mouseClick(control(simulation, frequenciesButton), Qt::LeftButton);
        QCOMPARE(simulation.window().frameGeometry(), simulationFrame);
        QCOMPARE(frequencies.window().frameGeometry(), frequenciesFrame);
    }
};

int main(int argc, char* argv[]) {
    // A small laptop's screen, with window frames: no room beside the simulation for the
    // frequencies window unless the simulation stands at an edge.
    return execOnScreen<TestFrequenciesPlacement>(argc, argv, 1366, 768);
}

#include "tst_frequencies_placement.moc"
