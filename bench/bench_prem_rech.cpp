// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The prime search window (a segmented sieve) against the plainest loop of trial division, in one
// process, interleaved round by round so that the load of the machine weighs on both alike:
//   - the plain loop, written as a reader would write it (no window, no pump, no threads);
//   - isPrime alone (the trial division the other prime windows use), with an empty pump;
//   - the window searching on the user-interface thread;
//   - the window searching on every core.
// For each it prints the median time and the median of the per-round ratios to the plain loop,
// then the largest gap of a 5 ms timer during the window's searches and the resident memory the
// listed primes add.
//   bench_prem_rech [upper bound, default 3000000] [rounds, default 5]
//   bench_prem_rech --long [upper bound, default 2147483647]: the window alone, on every core and
//   then on the user-interface thread, once each.
#include "app/window_catalog.h"
#include "primes/prime_search_window.h"
#include "primes/rules/divisor_table.h"
#include "primes/rules/found_primes.h"
#include "primes/rules/primality.h"
#include "shell/production_services.h"
#include "shell/program.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/list_box.h"

#include "measure.h"
#include "timer_gaps.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using numbers::NumberFormat;

using namespace ui;

namespace {

using measure::median;
using measure::residentKiB;
using measure::seconds;
using measure::threadSeconds;

using measure::Clock;
using measure::TimerGaps;

// The reference: the same trial division written plainly.
bool plainIsPrime(std::int32_t n) {
    if (n == 0 || n == 1)
        return false;
    if (n == 2 || n == 3 || n == 5 || n == 7 || n == 11 || n == 13)
        return true;
    const auto r = static_cast<std::int32_t>(std::nearbyint(std::sqrt(double(n)) / 6 + 1));
    for (std::int32_t i = 1; i <= r; ++i) {
        if ((n & 1) == 0)
            return false;
        if (n % 3 == 0)
            return false;
        if (n % (6 * i - 1) == 0)
            return false;
        if (n % (6 * i + 1) == 0)
            return false;
    }
    return true;
}

struct Timing {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> ratio;    // to the plain loop of the same round, wall time
    std::vector<double> cpuRatio; // the same in processor time of the calling thread
};

template <class Test> int loop(std::int32_t upper, Test test, Timing& t) {
    const double cpuStart = threadSeconds();
    const auto start = Clock::now();
    std::vector<std::int32_t> found;
    for (std::int64_t i = 1; i <= upper; ++i)
        if (test(std::int32_t(i)))
            found.push_back(std::int32_t(i));
    t.wall.push_back(seconds(Clock::now() - start));
    t.cpu.push_back(threadSeconds() - cpuStart);
    return int(found.size());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --long [upper]: only the window on every core, once, on 1 .. upper (default 2147483647).
    const bool longRun = argc > 1 && std::string(argv[1]) == "--long";
    if (longRun) {
        ++argv;
        --argc;
    }
    const std::int32_t upper = argc > 1  ? std::int32_t(std::atol(argv[1]))
                               : longRun ? std::int32_t(2147483647)
                                         : 3'000'000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QApplication app(argc, argv);
    Program program(makeWindow, {NumberFormat(','), std::make_unique<QtDialogs>(),
                                 std::make_unique<EventPump>(), std::make_unique<ClockDraws>(), [] {}});
    auto& window = program.get<PrimeSearchWindow>();
    window.show();
    QCoreApplication::processEvents();
    const int cores = int(std::thread::hardware_concurrency());

    TimerGaps gaps;

    using W = PrimeSearchWindow;
    Timing plain, isPrime, here, threads;
    Clock::duration gapHere{}, gapThreads{};
    long addedKiB = -1;
    int expected = 0;
    double bytesALine = 0;
    auto windowRun = [&](int threadCount, Timing& t, Clock::duration& gap) {
        window.setSearchThreads(threadCount);
        TextBox* lower = &window.get(W::lowerBox);
        TextBox* upperBox = &window.get(W::upperBox);
        // Typing the bounds empties the list of the previous run.
        lower->clear();
        upperBox->clear();
        lower->setText(QStringLiteral("1"));
        upperBox->setText(QString::number(upper));
        QCoreApplication::processEvents();
        const long before = residentKiB();
        gaps.restart();
        const double cpuStart = threadSeconds();
        const auto start = Clock::now();
        window.get(W::startButton).click();
        t.wall.push_back(seconds(Clock::now() - start));
        t.cpu.push_back(threadSeconds() - cpuStart);
        gap = std::max(gap, gaps.largest());
        ListBox* list = &window.get(W::primesList);
        // The last batch reaches the screen within a frame.
        for (const auto shown = Clock::now() + std::chrono::seconds(1);
             list->shownCount() != list->count() && Clock::now() < shown;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const QString count = window.get(W::countLabel).caption();
        if (longRun) {
            // Nothing to compare the count with but the label and the list, below 2147483647.
            if (expected < 0)
                expected = list->count();
            bytesALine = double(program.model<primes::FoundPrimes>().bytesUsed()) / list->count();
            std::printf("listed %d primes, the last %s, count shown %s; %.3f bytes a line kept by the "
                        "model of the primes found (target <= 1.2), %.2f bytes a line of resident "
                        "memory added\n",
                        list->count(), qPrintable(list->item(list->count() - 1)), qPrintable(count),
                        bytesALine, (residentKiB() - before) * 1024.0 / list->count());
        }
        if (list->count() != expected || count != QString::number(expected) ||
            list->listIndex() != expected - 1 || list->shownSelection() != expected - 1) {
            std::fprintf(stderr, "window listed %d primes, count %s\n", list->count(), qPrintable(count));
            std::exit(1);
        }
        if (addedKiB < 0)
            addedKiB = residentKiB() - before;
    };

    const char* paths[] = {"plain", "8 divisors an instruction", "16 divisors an instruction"};
    std::printf("1 .. %d, %d rounds, %d cores, divisions by multiplication, %s; load average at start: ",
                upper, longRun ? 1 : rounds, cores, paths[int(primes::divisionPath())]);
    std::fflush(stdout);
    std::system("cut -d' ' -f1-3 /proc/loadavg");
    if (longRun) {
        expected = upper == 2147483647 ? 105097565 : -1;
        bool met = true;
        for (const int threadCount : {cores, 0}) {
            Timing t;
            Clock::duration gap{};
            windowRun(threadCount, t, gap);
            const double gapMs = seconds(gap) * 1000;
            std::printf(
                "window on %s: %.2f s (processor time of the user-interface thread %.2f s; target <= 5, "
                "goal 2), largest gap of a 5 ms timer %.1f ms (target <= 20)\n",
                threadCount ? qPrintable(QStringLiteral("%1 threads").arg(threadCount))
                            : "the user-interface thread",
                t.wall.back(), t.cpu.back(), gapMs);
            met = met && t.wall.back() <= 5 && gapMs <= 20 && bytesALine <= 1.2;
        }
        std::printf("load average at end: ");
        std::fflush(stdout);
        std::system("cut -d' ' -f1-3 /proc/loadavg");
        std::printf("%s\n", met ? "all targets met" : "TARGET MISSED");
        return met ? 0 : 2;
    }
    for (int round = 0; round < rounds; ++round) {
        expected = loop(upper, plainIsPrime, plain);
        if (loop(
                upper, [](std::int32_t n) { return primes::isPrime(n, [] {}); }, isPrime) != expected) {
            std::fprintf(stderr, "isPrime disagrees with the plain loop\n");
            return 1;
        }
        windowRun(0, here, gapHere);
        windowRun(cores, threads, gapThreads);
        for (Timing* t : {&isPrime, &here, &threads}) {
            t->ratio.push_back(t->wall.back() / plain.wall.back());
            t->cpuRatio.push_back(t->cpu.back() / plain.cpu.back());
        }
        std::printf("round %d: plain %.3f s, isPrime %.3f s, window %.3f s, window on %d threads %.3f s\n",
                    round + 1, plain.wall.back(), isPrime.wall.back(), here.wall.back(), cores,
                    threads.wall.back());
    }

    const double gapHereMs = seconds(gapHere) * 1000;
    const double gapThreadsMs = seconds(gapThreads) * 1000;
    std::printf("\n%-34s %9s %12s %14s %10s %8s\n", "", "median s", "ratio (med)", "ratio range", "cpu ratio",
                "target");
    std::printf("%-34s %9.3f\n", "plain loop", median(plain.wall));
    auto row = [](const char* name, const Timing& t, const char* target) {
        std::printf("%-34s %9.3f %12.3f %7.3f-%-6.3f %10.3f %8s\n", name, median(t.wall), median(t.ratio),
                    *std::min_element(t.ratio.begin(), t.ratio.end()),
                    *std::max_element(t.ratio.begin(), t.ratio.end()), median(t.cpuRatio), target);
    };
    row("isPrime, empty pump", isPrime, "");
    row("window, user-interface thread", here, "<= 0.02");
    row("window, every core", threads, "<= 0.02");
    std::printf(
        "(cpu ratio: processor time of the user-interface thread against the plain loop's, which leaves\n"
        " out the time other programs took; for the search on every core it counts only the thread\n"
        " that lists the primes)\n");
    std::printf("largest gap of a 5 ms timer: %.1f ms on the user-interface thread, %.1f ms on every core "
                "(target <= 20)\n",
                gapHereMs, gapThreadsMs);
    std::printf("resident memory added by %d entries: %.2f MB (%.1f bytes an entry; target <= 8 MB)\n",
                expected, addedKiB / 1024.0, addedKiB * 1024.0 / std::max(1, expected));
    std::printf("load average at end: ");
    std::fflush(stdout);
    std::system("cut -d' ' -f1-3 /proc/loadavg");
    const bool met = median(here.ratio) <= 0.02 && median(threads.ratio) <= 0.02 && gapHereMs <= 20 &&
                     gapThreadsMs <= 20 && addedKiB <= 8 * 1024;
    std::printf("%s\n", met ? "all targets met" : "TARGET MISSED");
    return met ? 0 : 2;
}
