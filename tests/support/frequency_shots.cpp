// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the simulation window and the frequencies window beside it, for a screenshot: after a
// coin series of 10 000 tosses and 1 000 samples of 100 tosses ("coin"), or after a die series of
// 10 000 throws and 1 000 samples of 100 throws ("die").
//
//     frequency_shots coin|die [comma|point] [log] [zoom in percent] [folder/]
//
// "point" writes numbers with a point as decimal separator, "log" ticks «Échelle logarithmique»,
// a zoom (100 to 300 by steps of 25) shows both windows at that size. A folder, written with a
// '/' in it ("shots/"), has the two windows' pictures saved there (simulation.png,
// frequencies.png) and the tool end; without one it prints "ready" and waits until killed. Any
// other argument is refused with the usage and status 2.
#include "test_program.h"

#include "probability/frequencies_window.h"
#include "probability/simulation_window.h"
#include "shell/rules/zoom.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/controls.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <optional>
#include <random>

namespace {
struct Shot {
    bool die = false;
    char separator = ',';
    bool logScale = false;
    int zoomPercent = 100;
    QString folder; // none: wait until killed
};

// The shot the arguments ask for, or nothing when one of them means nothing here.
std::optional<Shot> shotOf(const QStringList& arguments) {
    if (arguments.size() < 2 || (arguments[1] != u"coin" && arguments[1] != u"die"))
        return std::nullopt;
    Shot shot;
    shot.die = arguments[1] == u"die";
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"comma" || a == u"point")
            shot.separator = a == u"point" ? '.' : ',';
        else if (a == u"log")
            shot.logScale = true;
        else if (const auto zoom = zoom::parse(a.toStdString()))
            shot.zoomPercent = *zoom;
        else if (a.contains(u'/') && shot.folder.isEmpty())
            shot.folder = a;
        else
            return std::nullopt;
    }
    return shot;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<Shot> shot = shotOf(QCoreApplication::arguments());
    if (!shot) {
        std::fprintf(stderr, "usage: frequency_shots coin|die [comma|point] [log] [100..300] [folder/]\n");
        return 2;
    }
    setUpTestApplication();
    TestProgram tp(shot->separator);
    tp->setZoom(shot->zoomPercent);
    std::mt19937 generator(2026);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < 10000; ++i)
        tp.draws.values.push_back(std::min(uniform(generator), 0x1.fffffep-1f));
    auto& simulation = tp->get<SimulationWindow>();
    simulation.show();
    simulation.window().move(0, 0);
    tp.dialogs.inputAnswers = {QStringLiteral("10000")};
    simulation.get(shot->die ? SimulationWindow::dieSeriesButton : SimulationWindow::coinSeriesButton)
        .click();
    simulation
        .get(shot->die ? SimulationWindow::dieFrequenciesButton : SimulationWindow::coinFrequenciesButton)
        .click();
    auto& frequencies = tp->get<FrequenciesWindow>();
    frequencies.get(FrequenciesWindow::logScaleBox).setChecked(shot->logScale);
    // Samples drawn from a fixed seed: the same picture at every run.
    frequencies.setSampler([](std::int32_t n, double p) -> probability::SampleDraw {
        return [generator = std::mt19937_64(2026),
                law = std::binomial_distribution<std::int32_t>(n, p)]() mutable { return law(generator); };
    });
    frequencies.get(FrequenciesWindow::sampleCountBox).setText(QStringLiteral("1000"));
    frequencies.get(FrequenciesWindow::sampleSizeBox).setText(QStringLiteral("100"));
    frequencies.get(FrequenciesWindow::simulateButton).click();
    QApplication::processEvents();
    if (!shot->folder.isEmpty()) {
        // Long enough for the lists' and charts' batches to reach the screen.
        QTest::qWait(300);
        if (!QDir().mkpath(shot->folder)) {
            std::fprintf(stderr, "frequency_shots: cannot make the folder %s\n", qPrintable(shot->folder));
            return 1;
        }
        for (const auto& [form, file] : {std::pair<Form*, const char*>{&simulation, "simulation.png"},
                                         std::pair<Form*, const char*>{&frequencies, "frequencies.png"}}) {
            const QString path = shot->folder + u'/' + QString::fromLatin1(file);
            if (!form->window().grab().save(path)) {
                std::fprintf(stderr, "frequency_shots: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        return 0;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
