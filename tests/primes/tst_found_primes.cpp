// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/found_primes.h"
#include "primes/rules/prime_segments.h"
#include "rules/reference_primality.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <climits>
#include <vector>

using primes::FoundPrimes;
using Numbers = std::vector<std::int32_t>;

namespace {

Numbers between(std::int64_t lower, std::int64_t upper) {
    Numbers out;
    for (const std::int64_t p : reference::primesBetween(lower, upper))
        out.push_back(std::int32_t(p));
    return out;
}

// Appends the numbers in runs of the given lengths, over and over, as a search hands them over.
void appendInRuns(FoundPrimes& found, const Numbers& numbers, std::initializer_list<std::size_t> runs) {
    std::size_t at = 0;
    for (auto run = runs.begin(); at < numbers.size();
         run = std::next(run) == runs.end() ? runs.begin() : std::next(run)) {
        const std::size_t n = std::min(*run, numbers.size() - at);
        found.append(std::span(numbers).subspan(at, n));
        at += n;
    }
}

struct Told : primes::FoundPrimesObserver {
    int added = 0;
    int cleared = 0;
    void primesAdded(const FoundPrimes&) override { ++added; }
    void primesCleared(const FoundPrimes&) override { ++cleared; }
};

} // namespace

class TestFoundPrimes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every line reads back, whether the numbers came in one run or in runs of every length.
    void readsBackEveryLine_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::newRow("primes below 300000") << between(1, 300'000);
        Numbers top;
        for (std::int64_t n = INT_MAX - 1000; n < INT_MAX; n += 3)
            top.push_back(std::int32_t(n));
        top.push_back(INT_MAX);
        QTest::newRow("end of the 32-bit range") << top;
        // Gaps on both sides of a byte, a zero gap, going down, and gaps across the whole range,
        // many of them in a row and across the bounds of the chunks.
        Numbers gaps{INT_MIN, -1'000'000, -1, 0, 255, 511, 767, 768, 768, 1024, 1, 0, INT_MAX, INT_MIN};
        for (int i = 0; i < 600; ++i)
            gaps.push_back(gaps.back() + 1 + (i * 37) % 400);
        gaps.push_back(INT_MAX);
        QTest::newRow("large gaps") << gaps;
        QTest::newRow("one line") << Numbers{7};
        Numbers chunk;
        for (std::int32_t n = 1; n <= 257; ++n)
            chunk.push_back(n * 1000);
        QTest::newRow("wide gaps, one past two chunks") << chunk;
        Numbers twice = between(1, 1000);
        twice.insert(twice.end(), twice.begin(), twice.end());
        QTest::newRow("a second search after the first") << twice;
    }
    void readsBackEveryLine() {
        QFETCH(Numbers, numbers);
        for (const bool inRuns : {false, true}) {
            FoundPrimes found;
            if (inRuns)
                appendInRuns(found, numbers, {1, 127, 7, 1024, 300, 2});
            else
                found.append(numbers);
            QCOMPARE(found.size(), numbers.size());
            for (std::size_t row = 0; row < numbers.size(); ++row)
                if (found.at(row) != numbers[row])
                    QFAIL(qPrintable(QStringLiteral("line %1: %2 instead of %3%4")
                                         .arg(row)
                                         .arg(found.at(row))
                                         .arg(numbers[row])
                                         .arg(inRuns ? " (in runs)" : "")));
        }
    }

    // The primes of the whole 32-bit range must fit in memory: a little above a byte a line, and
    // nothing kept once the list is emptied.
    void aboutAByteALine() {
        Numbers all;
        FoundPrimes found;
        for (primes::PrimeSegments segments(1, 1 << 25); !segments.done();) {
            Numbers run;
            for (const std::uint64_t p : segments.next())
                run.push_back(std::int32_t(p));
            found.append(run);
            all.insert(all.end(), run.begin(), run.end());
        }
        QCOMPARE(found.size(), std::size_t(2063689));
        const double perLine = double(found.bytesUsed()) / double(found.size());
        QVERIFY2(perLine <= 1.1, qPrintable(QString::number(perLine)));
        QRandomGenerator random(11);
        for (int i = 0; i < 20000; ++i) {
            const auto row = std::size_t(random.bounded(quint64(all.size())));
            if (found.at(row) != all[row])
                QFAIL(qPrintable(
                    QStringLiteral("line %1: %2 instead of %3").arg(row).arg(found.at(row)).arg(all[row])));
        }
        QCOMPARE(found.at(all.size() - 1), 33554393);
        found.clear();
        QCOMPARE(found.size(), std::size_t(0));
        QVERIFY(found.bytesUsed() < 1024);
        found.append(Numbers{5});
        QCOMPARE(found.at(0), 5);
    }

    // The count belongs to the latest search: it counts from its start, goes on when the list is
    // emptied, and is unknown once the list went with its window.
    void countsTheLatestSearch() {
        FoundPrimes found;
        found.append(Numbers{2, 3});
        QCOMPARE(found.count(), std::nullopt);
        found.startCount();
        found.append(Numbers{5, 7});
        QCOMPARE(found.count(), std::optional<std::uint64_t>(2));
        found.clear();
        found.append(Numbers{11});
        QCOMPARE(found.count(), std::optional<std::uint64_t>(3));
        QCOMPARE(found.size(), std::size_t(1));
        found.startCount();
        QCOMPARE(found.count(), std::optional<std::uint64_t>(0));
        QCOMPARE(found.size(), std::size_t(1));
        found.forget();
        QCOMPARE(found.size(), std::size_t(0));
        found.append(Numbers{13});
        QCOMPARE(found.count(), std::nullopt);
        QCOMPARE(found.at(0), 13);
    }

    void tellsTheListShowingThem() {
        FoundPrimes found;
        Told list, other;
        found.setObserver(&list);
        found.append(Numbers{});
        QCOMPARE(list.added, 0);
        found.append(Numbers{2, 3, 5});
        found.append(Numbers{7});
        QCOMPARE(list.added, 2);
        found.clear();
        found.forget();
        QCOMPARE(list.cleared, 2);
        // A list that went while another took its place does not stop the new one being told.
        found.setObserver(&other);
        found.removeObserver(&list);
        found.append(Numbers{11});
        QCOMPARE(other.added, 1);
        found.removeObserver(&other);
        found.append(Numbers{13});
        found.clear();
        QCOMPARE(other.added, 1);
        QCOMPARE(other.cleared, 0);
        QCOMPARE(list.added, 2);
    }
};

QTEST_APPLESS_MAIN(TestFoundPrimes)
#include "tst_found_primes.moc"
