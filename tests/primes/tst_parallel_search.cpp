// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/parallel_search.h"
#include "rules/reference_primality.h"

#include <QTest>

#include <chrono>
#include <vector>

// Compares the threaded prime search with the reference search of one candidate after another,
// counts the blocks it hands over, and checks that stopping or dropping it ends at once.
class TestParallelSearch : public QObject {
    Q_OBJECT

    static std::vector<std::int32_t> oneByOne(std::int64_t lower, std::int64_t upper) {
        // Narrows each reference prime to 32 bits; every range here ends at or below 2147483647,
        // so none is cut.
        std::vector<std::int32_t> l;
        for (const std::int64_t prime : reference::primesBetween(lower, upper))
            l.push_back(std::int32_t(prime));
        return l;
    }

    // Polls next() with a 50 ms wait until it reports Done. Only a Block result adds primes, in
    // the order handed over. Any other result polls again. When blocks is given, it counts the
    // Block results.
    static std::vector<std::int32_t> onThreads(primes::ParallelPrimeSearch& search, int* blocks = nullptr) {
        std::vector<std::int32_t> all;
        std::vector<std::int32_t> block;
        for (;;) {
            const auto next = search.next(block, std::chrono::milliseconds(50));
            if (next == primes::ParallelPrimeSearch::Next::Done)
                return all;
            if (next == primes::ParallelPrimeSearch::Next::Block) {
                all.insert(all.end(), block.begin(), block.end());
                if (blocks)
                    ++*blocks;
            }
        }
    }

private Q_SLOTS:
    void listsWhatTheOneByOneSearchLists_data() {
        QTest::addColumn<qint64>("lower");
        QTest::addColumn<qint64>("upper");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("blockSize");
        // Rows give lower, upper, thread count and block size. They cover empty and one-number
        // ranges, blocks that are smaller than the range, do not divide it or outnumber the
        // threads, and ranges ending at the largest 32-bit number.
        QTest::newRow("empty: bounds reversed") << qint64(20) << qint64(10) << 2 << 4;
        QTest::newRow("one number, prime") << qint64(7) << qint64(7) << 2 << 4;
        QTest::newRow("one number, not prime") << qint64(8) << qint64(8) << 3 << 1;
        QTest::newRow("0 and 1") << qint64(0) << qint64(1) << 2 << 1;
        QTest::newRow("blocks that do not divide the range") << qint64(1) << qint64(1000) << 3 << 17;
        QTest::newRow("block of one number") << qint64(90) << qint64(130) << 2 << 1;
        QTest::newRow("more threads than blocks") << qint64(1) << qint64(30) << 8 << 16;
        QTest::newRow("a long range, many blocks ahead") << qint64(1) << qint64(200000) << 2 << 64;
        QTest::newRow("ends at the largest 32-bit number")
            << qint64(2147483000) << qint64(2147483647) << 2 << 7;
        QTest::newRow("the largest 32-bit number alone")
            << qint64(2147483647) << qint64(2147483647) << 2 << 4096;
    }
    void listsWhatTheOneByOneSearchLists() {
        QFETCH(qint64, lower);
        QFETCH(qint64, upper);
        QFETCH(int, threads);
        QFETCH(int, blockSize);
        primes::ParallelPrimeSearch search(lower, upper, threads, blockSize);
        int blocks = 0;
        QCOMPARE(onThreads(search, &blocks), oneByOne(lower, upper));
        // A Block comes for every block of blockSize candidates counted from lower, even one
        // holding no prime. For 1 to 1000 in blocks of 17 this is 999 / 17 + 1 = 59 blocks. For 8
        // alone it is 1 block with no prime. Reversed bounds give 0.
        QCOMPARE(blocks, upper < lower ? 0 : int((upper - lower) / blockSize + 1));
    }

    // A stopped search, or one dropped unread while its threads wait for room, ends at once and
    // leaves no thread behind (the sanitizers and the test's own end would see one).
    void stopsAtOnce() {
        // One clock covers both scopes, so the 5-second limit fails if stopping or dropping either
        // search waits for the whole range of about two thousand million numbers to be sieved.
        const auto start = std::chrono::steady_clock::now();
        {
            primes::ParallelPrimeSearch search(1, 2147483647, 2, 4096);
            std::vector<std::int32_t> block;
            // Loops past results that are not Block until the first block arrives. From 1 that
            // block starts with 2.
            while (search.next(block, std::chrono::milliseconds(50)) !=
                   primes::ParallelPrimeSearch::Next::Block) {
            }
            QCOMPARE(block.front(), 2);
            // Once stopped, the next call reports Done instead of the blocks still ahead.
            search.stop();
            QCOMPARE(search.next(block, std::chrono::milliseconds(50)),
                     primes::ParallelPrimeSearch::Next::Done);
        }
        {
            // Leaving this scope destroys the search with none of its blocks read, so its
            // destructor has to end the threads that are waiting.
            primes::ParallelPrimeSearch unread(1, 2147483647, 2, 16);
            QTest::qSleep(20); // the threads fill their blocks ahead and wait
        }
        QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(5));
    }
};

QTEST_MAIN(TestParallelSearch)
#include "tst_parallel_search.moc"
