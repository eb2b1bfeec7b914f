// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/prime_segments.h"
#include "primes/rules/sieve_library.h"
#include "rules/reference_primality.h"

#include <QTest>

#include <vector>

class TestPrimeSegments : public QObject {
    Q_OBJECT

    using Sieve = primes::PrimeSegments::Sieve;

    static std::vector<std::int64_t> sieved(std::int64_t lower, std::int64_t upper, Sieve sieve) {
        std::vector<std::int64_t> all;
        primes::PrimeSegments segments(lower, upper, sieve);
        if (segments.sieve() != sieve)
            all.push_back(-2);
        while (!segments.done())
            for (const std::uint64_t prime : segments.next())
                all.push_back(std::int64_t(prime));
        // Once done, it stays done.
        if (!segments.next().empty())
            all.push_back(-1);
        return all;
    }

private Q_SLOTS:
    // Both sieves: primesieve's, and the program's own, used when the library cannot be loaded.
    void findsWhatTrialDivisionFinds_data() {
        QTest::addColumn<qint64>("lower");
        QTest::addColumn<qint64>("upper");
        QTest::addColumn<Sieve>("sieve");
        const std::pair<const char*, std::pair<qint64, qint64>> ranges[] = {
            {"0 alone", {0, 0}},
            {"0 and 1", {0, 1}},
            {"0 to 2", {0, 2}},
            {"2 alone", {2, 2}},
            {"3 alone", {3, 3}},
            {"4 alone", {4, 4}},
            {"negative lower bound", {-10, 12}},
            {"reversed", {20, 10}},
            {"many segments", {1, 300000}},
            // 46337 is the largest prime whose square is a 32-bit number (46341 squared is not).
            {"around the root of the 32-bit range", {46300, 46400}},
            {"around 46337 squared", {2147117569 - 40, 2147117569 + 40}},
            {"around 46327 times 46337", {2146654199 - 40, 2146654199 + 40}},
            {"a segment's width below the top", {2147483647 - 300000, 2147483647}},
            {"the largest 32-bit number alone", {2147483647, 2147483647}},
        };
        for (const auto& [name, range] : ranges) {
            QTest::addRow("%s, library", name) << range.first << range.second << Sieve::Library;
            QTest::addRow("%s, own sieve", name) << range.first << range.second << Sieve::Own;
        }
    }
    void findsWhatTrialDivisionFinds() {
        QFETCH(qint64, lower);
        QFETCH(qint64, upper);
        QFETCH(Sieve, sieve);
        QCOMPARE(sieved(lower, upper, sieve), reference::primesBetween(lower, upper));
    }

    // The library is found where the program's package installs it; a missing file, or one without
    // the sieve's functions, is refused without harm and the search falls back on its own sieve.
    void loadsTheLibraryOrRefusesIt() {
        QVERIFY(primes::sieveLibrary() != nullptr);
        QCOMPARE(primes::PrimeSegments(1, 10).sieve(), Sieve::Library);
        QVERIFY(!primes::loadSieveLibrary("libno-such-sieve.so.1"));
        QVERIFY(!primes::loadSieveLibrary("libm.so.6"));
    }

    // The published counts of the primes below the powers of ten, by both sieves.
    void countsThePrimesBelowPowersOfTen_data() {
        QTest::addColumn<qint64>("upper");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<Sieve>("sieve");
        const qint64 counts[] = {4, 25, 168, 1229, 9592, 78498, 664579, 5761455};
        qint64 power = 1;
        for (int k = 1; k <= 8; ++k) {
            power *= 10;
            QTest::addRow("10^%d, library", k) << power << counts[k - 1] << Sieve::Library;
            QTest::addRow("10^%d, own sieve", k) << power << counts[k - 1] << Sieve::Own;
        }
    }
    void countsThePrimesBelowPowersOfTen() {
        QFETCH(qint64, upper);
        QFETCH(qint64, count);
        QFETCH(Sieve, sieve);
        qint64 found = 0;
        std::uint64_t last = 0;
        bool increasing = true;
        for (primes::PrimeSegments segments(1, upper, sieve); !segments.done();)
            for (const std::uint64_t prime : segments.next()) {
                increasing = increasing && prime > last;
                last = prime;
                ++found;
            }
        QCOMPARE(found, count);
        QVERIFY(increasing);
    }
};

QTEST_MAIN(TestPrimeSegments)
#include "tst_prime_segments.moc"
