// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frequencies window (bench_frequencies [throws]): 1 000 000 samples of size 1 000 000
// through "Simuler" (time, largest gap of a 5 ms timer); and a die "Auto" of 1 000 000 throws (or
// the number given) with and without the window following the history, in turn (time until the
// screen shows the end of the series, ratio of the medians of 15 runs of each, and where the live
// chart's time goes).
#include "app/window_catalog.h"
#include "probability/frequencies_window.h"
#include "probability/rules/frequencies.h"
#include "probability/simulation_window.h"
#include "shell/production_services.h"
#include "shell/program.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/controls.h"

#include "measure.h"
#include "timer_gaps.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using numbers::NumberFormat;

using namespace ui;

namespace {
using measure::Clock;
using measure::median;
using measure::seconds;
using measure::TimerGaps;

class AnsweringDialogs : public QtDialogs {
public:
    QString input(const QString&, const QString&, const QString&) override { return answer; }
    void message(const QString& text, const QString&, Icon) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    QString answer;
};
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The length of the die series; a million unless told.
    const int throws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000'000;
    auto dialogs = std::make_unique<AnsweringDialogs>();
    AnsweringDialogs& answers = *dialogs;
    Program program(makeWindow, {NumberFormat(','), std::move(dialogs), std::make_unique<EventPump>(),
                                 std::make_unique<ClockDraws>(), [] {}});
    auto& simulation = program.get<SimulationWindow>();
    simulation.show();
    QCoreApplication::processEvents();

    TimerGaps gaps;

    // A die series of a million throws, after "Effacer": its wall time and the processor time of
    // this thread, which other work on the machine disturbs less.
    struct Timing {
        double wall;
        double processor;
    };
    const auto series = [&] {
        simulation.get(SimulationWindow::dieClearButton).click();
        QCoreApplication::processEvents();
        answers.answer = QString::number(throws);
        const auto start = Clock::now();
        const double startProcessor = measure::threadSeconds();
        simulation.get(SimulationWindow::dieSeriesButton).click();
        // Until the screen shows the end of the series: the counts, and the chart when it follows.
        QCoreApplication::processEvents();
        return Timing{seconds(Clock::now() - start), measure::threadSeconds() - startProcessor};
    };
    std::vector<double> alone;
    std::vector<double> followed;
    std::vector<double> aloneProcessor;
    std::vector<double> followedProcessor;
    constexpr int kSeriesRuns = 15;
    // The first series with the window never opened; then, in turn, with the window following the
    // coin (the die's history followed by nobody) and following the die, so that a change of the
    // machine's load meanwhile weighs on both alike.
    const auto record = [](Timing t, std::vector<double>& wall, std::vector<double>& processor) {
        wall.push_back(t.wall);
        processor.push_back(t.processor);
    };
    record(series(), alone, aloneProcessor);
    simulation.get(SimulationWindow::dieFrequenciesButton).click();
    auto& frequencies = program.get<FrequenciesWindow>();
    QCoreApplication::processEvents();
    for (int run = 0; run < kSeriesRuns; ++run) {
        record(series(), followed, followedProcessor);
        frequencies.follow(probability::Experiment::Coin);
        QCoreApplication::processEvents();
        if (run + 1 < kSeriesRuns)
            record(series(), alone, aloneProcessor);
        frequencies.follow(probability::Experiment::Die);
        QCoreApplication::processEvents();
    }
    const double ratio = median(followed) / median(alone);
    std::printf("die series of %d throws: alone %.3f s, with the live chart %.3f s (medians of %d): +%.1f %% "
                "(target <= 10 %%)\n",
                throws, median(alone), median(followed), kSeriesRuns, (ratio - 1) * 100);
    std::printf("  processor time: alone %.3f s, with the live chart %.3f s: +%.1f %%\n",
                median(aloneProcessor), median(followedProcessor),
                (median(followedProcessor) / median(aloneProcessor) - 1) * 100);
    std::printf("live chart after the series: %s\n",
                qPrintable(frequencies.get(FrequenciesWindow::lastFrequencyLabel).caption()));
    // Where the live chart's time goes: reading the throws into its trace, and painting it.
    {
        std::vector<std::uint8_t> codes(static_cast<std::size_t>(throws));
        std::mt19937 generator(2026);
        std::uniform_int_distribution<int> face(0, 5);
        for (std::uint8_t& code : codes)
            code = std::uint8_t(face(generator));
        std::vector<double> reading;
        for (int run = 0; run < kSeriesRuns; ++run) {
            probability::FrequencyTrace trace;
            const auto start = Clock::now();
            trace.add(codes, 5);
            reading.push_back(seconds(Clock::now() - start));
        }
        std::printf("  the trace reads the %d throws in %.2f ms; the chart's last paint took %.2f ms\n",
                    throws, median(reading) * 1000, measure::ms(frequencies.lawPicture().paintCost));
        frequencies.get(FrequenciesWindow::logScaleBox).setChecked(true);
        QCoreApplication::processEvents();
        std::printf("  on the logarithmic scale: %.2f ms\n", measure::ms(frequencies.lawPicture().paintCost));
        frequencies.get(FrequenciesWindow::logScaleBox).setChecked(false);
        QCoreApplication::processEvents();
    }

    std::vector<double> sampling;
    Clock::duration worstGap{};
    for (int run = 0; run < 3; ++run) {
        frequencies.get(FrequenciesWindow::sampleCountBox).setText(QStringLiteral("1000000"));
        frequencies.get(FrequenciesWindow::sampleSizeBox).setText(QStringLiteral("1000000"));
        QCoreApplication::processEvents();
        gaps.restart();
        const auto start = Clock::now();
        frequencies.get(FrequenciesWindow::simulateButton).click();
        sampling.push_back(seconds(Clock::now() - start));
        const Clock::duration gap = gaps.largest();
        worstGap = std::max(worstGap, gap);
        QCoreApplication::processEvents();
        std::printf(
            "run %d: %.3f s, largest gap of a 5 ms timer %.1f ms\n  %s\n", run + 1, sampling.back(),
            seconds(gap) * 1000,
            qPrintable(frequencies.get(FrequenciesWindow::proportionLabel).caption().replace(u'\n', u' ')));
    }
    std::printf(
        "10^6 samples of size 10^6: %.3f s (median of 3; target <= 1 s), largest gap %.1f ms (target <= "
        "20 ms)\n",
        median(sampling), seconds(worstGap) * 1000);
    const bool met = ratio <= 1.10 && median(sampling) <= 1.0 && worstGap <= std::chrono::milliseconds(20);
    std::printf("%s\n", met ? "all targets met" : "TARGET MISSED");
    return met ? 0 : 2;
}
