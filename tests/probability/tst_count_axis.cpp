// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "probability/rules/count_axis.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace probability;
Q_DECLARE_METATYPE(probability::AxisScale)

namespace {
// The columns a trace of `throws` throws keeps, all at the frequency 1/2 (only their ends matter
// here): built from the trace's own rule, so that 2^31 throws cost no more than their columns.
std::vector<FrequencyTrace::Column> columnsOf(std::int64_t throws) {
    const FrequencyTrace rule;
    std::vector<FrequencyTrace::Column> columns;
    for (std::int64_t end = 0; end < throws;) {
        end = std::min(throws, end + rule.columnLength(end));
        columns.push_back({.low = 0.5, .high = 0.5, .last = 0.5, .throws = end});
    }
    return columns;
}
} // namespace

class TestCountAxis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fractions_data() {
        QTest::addColumn<AxisScale>("scale");
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("fraction");
        QTest::newRow("linear, start") << AxisScale::Linear << 100.0 << 0.0 << 0.0;
        QTest::newRow("linear, 10 of 100") << AxisScale::Linear << 100.0 << 10.0 << 0.1;
        QTest::newRow("linear, end") << AxisScale::Linear << 2147483647.0 << 2147483647.0 << 1.0;
        QTest::newRow("log, 1 at the start") << AxisScale::Logarithmic << 100.0 << 1.0 << 0.0;
        QTest::newRow("log, 10 halfway to 100") << AxisScale::Logarithmic << 100.0 << 10.0 << 0.5;
        QTest::newRow("log, 1 000 of 10^6") << AxisScale::Logarithmic << 1e6 << 1000.0 << 0.5;
        QTest::newRow("log, end") << AxisScale::Logarithmic << 2147483647.0 << 2147483647.0 << 1.0;
    }
    void fractions() {
        QFETCH(AxisScale, scale);
        QFETCH(double, last);
        QFETCH(double, count);
        QFETCH(double, fraction);
        const CountAxis axis{.scale = scale, .last = last};
        QVERIFY(std::abs(axis.fraction(count) - fraction) < 1e-12);
        QVERIFY(std::abs(axis.countAt(fraction) - count) <= 1e-9 * std::max(1.0, count));
    }

    void graduations() {
        const auto values = [](const std::vector<Graduation>& g, bool numbered) {
            std::vector<double> v;
            for (const Graduation& x : g)
                if (x.numbered == numbered)
                    v.push_back(x.value);
            return v;
        };
        QCOMPARE(values(logGraduations(1000, 1, false), true), (std::vector<double>{1, 10, 100, 1000}));
        QCOMPARE(values(logGraduations(999, 1, false), true), (std::vector<double>{1, 10, 100}));
        // Every second decade numbered where the numbers need the room; the others still marked.
        const auto sparse = logGraduations(2147483647.0, 2, false);
        QCOMPARE(values(sparse, true), (std::vector<double>{1, 100, 1e4, 1e6, 1e8}));
        QCOMPARE(values(sparse, false), (std::vector<double>{10, 1000, 1e5, 1e7, 1e9}));
        QCOMPARE(values(logGraduations(40, 1, true), false),
                 (std::vector<double>{2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40}));
    }

    // From n = 1 to 2^31 on either scale, the merged columns leave no pixel of the axis empty
    // save between two whole throws more than a pixel apart (at the start of a logarithmic axis,
    // or along a short linear one), and never more than one point a pixel; a chart's plot is
    // at most a thousand pixels across (it is drawn at the layout's size, then zoomed).
    void mergedColumnsFillTheAxis_data() {
        QTest::addColumn<AxisScale>("scale");
        QTest::addColumn<qint64>("throws");
        QTest::addColumn<int>("pixels");
        for (const qint64 throws : {qint64(1000), qint64(1'000'000), qint64(2147483647)})
            for (const int pixels : {300, 566, 1000}) {
                QTest::addRow("linear, %lld throws, %d pixels", throws, pixels)
                    << AxisScale::Linear << throws << pixels;
                QTest::addRow("log, %lld throws, %d pixels", throws, pixels)
                    << AxisScale::Logarithmic << throws << pixels;
            }
    }
    void mergedColumnsFillTheAxis() {
        QFETCH(AxisScale, scale);
        QFETCH(qint64, throws);
        QFETCH(int, pixels);
        const auto columns = columnsOf(throws);
        QVERIFY(columns.size() < 17500); // about 17 000 for 2^31 throws
        const CountAxis axis{.scale = scale, .last = double(throws)};
        const auto merged = mergedByPart(columns, axis, pixels);
        QVERIFY(merged.size() <= std::size_t(pixels));
        QCOMPARE(merged.back().throws, throws);
        int previous = -1;
        for (const auto& m : merged) {
            const double at = axis.fraction(double(m.throws)) * pixels;
            const int part = std::min(pixels - 1, int(at));
            QVERIFY(part > previous);
            // The gap that whole throws leave there: the last throw one before this one's end.
            const double oneThrow = at - axis.fraction(double(m.throws - 1)) * pixels;
            if (previous >= 0)
                QVERIFY2(part - previous <= int(oneThrow) + 1,
                         qPrintable(QStringLiteral("a gap before n = %1").arg(m.throws)));
            previous = part;
        }
    }

    void mergingKeepsTheRanges() {
        const std::vector<FrequencyTrace::Column> columns{
            {.low = 0.2, .high = 0.6, .last = 0.5, .throws = 1},
            {.low = 0.1, .high = 0.5, .last = 0.3, .throws = 2},
            {.low = 0.4, .high = 0.9, .last = 0.8, .throws = 9},
            {.low = 0.4, .high = 0.7, .last = 0.6, .throws = 10}};
        const auto merged = mergedByPart(columns, {.scale = AxisScale::Linear, .last = 10}, 2);
        QCOMPARE(merged.size(), std::size_t(2));
        QCOMPARE(merged[0].low, 0.1);
        QCOMPARE(merged[0].high, 0.6);
        QCOMPARE(merged[0].last, 0.3);
        QCOMPARE(merged[0].throws, 2);
        QCOMPARE(merged[1].low, 0.4);
        QCOMPARE(merged[1].high, 0.9);
        QCOMPARE(merged[1].last, 0.6);
        QCOMPARE(merged[1].throws, 10);
    }
};

QTEST_APPLESS_MAIN(TestCountAxis)
#include "tst_count_axis.moc"
