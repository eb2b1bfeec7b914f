// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "degree2_cases.h"
#include "equations/rules/trinomial.h"
#include "exact_fractions.h"
#include "numbers/exact.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using numbers::NumberFormat;

using namespace equations::trinomial;

namespace {

// Rows are written with a decimal comma; under the point separator every comma becomes a point.
std::string under(char sep, const QString& commaText) {
    // Only commas are replaced, so under ',' the text stays as written.
    QString text = commaText;
    if (sep == '.')
        text.replace(u',', u'.');
    return text.toStdString();
}

QString shown(const std::optional<std::string>& text) {
    // An empty optional is shown as "unchanged", so rows can state that no result is expected.
    return text ? QString::fromStdString(*text) : QStringLiteral("unchanged");
}

// sign(s·√d − u), for s = ±1 and d >= 0, in the test's own fractions.
int signOfRootMinus(int s, exactcheck::Fraction d, exactcheck::Fraction u) {
    using namespace exactcheck;
    if (s > 0)
        return sign(u) < 0 ? 1 : sign(d - u * u);
    // For −√d − u: with u > 0 the result is negative. Otherwise it is the opposite of sign(d −
    // u²). For d=4, u=−3: −(4−9)=+5, so +1, and indeed −2+3=1.
    return sign(u) > 0 ? -1 : -sign(d - u * u);
}

// Whether the text of hundredths r shows (p + s·√d) / q rounded: r − 1/200 <= x <= r + 1/200.
bool showsRounded(const std::string& text, exactcheck::Fraction p, int s, exactcheck::Fraction d,
                  exactcheck::Fraction q) {
    using namespace exactcheck;
    const auto r = NumberFormat(',').toDouble(text);
    // A text that does not parse under the comma format counts as not shown.
    if (!r)
        return false;
    // Rounding r×100 to an integer removes binary error from the double. For example, "2,35"
    // becomes exactly 235/100.
    const Fraction shown = fraction(Int(std::llround(*r * 100)), 100);
    // sign(x − t) = sign(s√d − (q·t − p)) × sign(q)
    const auto above = [&](Fraction t) { return signOfRootMinus(s, d, q * t - p) * sign(q); };
    // True when x lies in the closed range [r − 1/200, r + 1/200]. For "0,5", x may be anywhere
    // from 0.495 to 0.505.
    return above(shown - fraction(1, 200)) >= 0 && above(shown + fraction(1, 200)) <= 0;
}

} // namespace

class TestTrinomial : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The three steps in order, on a fresh memory and fresh labels, under both separators.
    void solverSteps_data() { degree2cases::solverRows(); }
    void solverSteps() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, k);
        QFETCH(QString, constantTerm);
        QFETCH(QString, delta);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondShown);
        QFETCH(QString, factorised);
        // Each row runs once per separator, with fresh Memory and View each time, so nothing
        // passes between the two runs.
        for (char sep : {',', '.'}) {
            const NumberFormat fmt(sep);
            const Boxes boxes{under(sep, a), under(sep, b), under(sep, c), under(sep, k)};
            Memory memory;
            View view;

            // The steps must run in this order: each one reads what the previous left in memory
            // and view.
            discriminant(fmt, boxes, memory, view);
            QCOMPARE(memory.typedA, boxes.a);
            QCOMPARE(memory.typedB, boxes.b);
            // A constant term that was never computed compares as empty text.
            QCOMPARE(memory.constantTerm ? numbers::plainText(fmt, *memory.constantTerm) : std::string(),
                     under(sep, constantTerm));
            QCOMPARE(view.discriminant, under(sep, delta));
            QVERIFY(view.solutionsShown);
            QVERIFY(!view.factorisationShown);

            solutions(fmt, boxes, memory, view);
            QCOMPARE(memory.shownDiscriminant, view.discriminant);
            QCOMPARE(view.first, under(sep, first));
            QCOMPARE(view.second, under(sep, second));
            QCOMPARE(view.secondShown, secondShown);
            QVERIFY(view.factorisationShown);

            // factorise receives only a's text and the view, so it works from the solutions as
            // shown.
            factorise(fmt, boxes.a, view);
            QCOMPARE(view.factorisation, under(sep, factorised));
        }
    }

    // Random coefficients of 0 to 3 decimals against the test's own fractions: the discriminant
    // rounded once, its sign always shown, as many solutions as its sign says, each rounded once.
    void randomEquationsAgainstFractions() {
        using namespace exactcheck;
        // The fixed seed 37 makes the 2000 cases the same on every run.
        QRandomGenerator random(37);
        const NumberFormat fmt(',');
        for (int i = 0; i < 2000; ++i) {
            const Typed a = randomDecimal(random, true);
            Typed b = randomDecimal(random, false);
            Typed c = randomDecimal(random, false);
            // A third of the equations have two close roots, a third a small negative discriminant.
            const Typed r = randomDecimal(random, false);
            const Fraction gap = fraction(random.bounded(1, 40), 1000);
            const Fraction e = fraction(random.bounded(1, 20), 10000);
            // Here b = −a(2r+gap) and c = a·r(r+gap), so the roots are r and r+gap, with gap from
            // 0.001 to 0.039.
            if (i % 3 == 1) {
                b.value = fraction(0, 1) - a.value * (r.value + r.value + gap);
                c.value = a.value * r.value * (r.value + gap);
            } else if (i % 3 == 2) {
                b.value = fraction(0, 1) - fraction(2, 1) * a.value * r.value;
                c.value = a.value * r.value * r.value + (sign(a.value) > 0 ? e : fraction(0, 1) - e);
            }
            // The texts are rebuilt from the fractions, so the boxes hold exactly the values
            // checked.
            b.text = decimalText(b.value);
            c.text = decimalText(c.value);
            const Boxes boxes{a.text.toStdString(), b.text.toStdString(), c.text.toStdString(), "0"};
            Memory memory;
            View view;
            discriminant(fmt, boxes, memory, view);
            solutions(fmt, boxes, memory, view);
            const Fraction delta = b.value * b.value - fraction(4, 1) * a.value * c.value;
            const QString context = a.text + " ; " + b.text + " ; " + c.text;
            const QString rounded = hundredthsText(hundredths(delta));
            // A non-zero delta that rounds to "0" is not compared as text. The next two checks
            // still require it not to show "0" and to show its sign.
            if (rounded != "0" || sign(delta) == 0)
                QCOMPARE(QString::fromStdString(view.discriminant), rounded);
            QCOMPARE(view.discriminant == "0", sign(delta) == 0);
            QCOMPARE(view.discriminant.front() == '-', sign(delta) < 0);
            const Fraction twiceA = fraction(2, 1) * a.value;
            const Fraction minusB = fraction(0, 1) - b.value;
            // Complex roots are recognised by "i*" in the first solution's text.
            const bool complex = view.first.find("i*") != std::string::npos;
            QVERIFY2(complex == (sign(delta) < 0), qPrintable(context));
            QVERIFY2(view.secondShown == (sign(delta) != 0), qPrintable(context));
            if (sign(delta) >= 0) {
                // The first solution uses +√d and the second −√d, both over 2a.
                QVERIFY2(showsRounded(view.first, minusB, 1, delta, twiceA), qPrintable(context));
                QVERIFY2(showsRounded(view.second, minusB, -1, delta, twiceA), qPrintable(context));
            } else {
                const std::string first = view.first;
                // A complex solution reads "re - i* im". The real part must equal −b/2a in
                // hundredths, and the part after the six-character separator must round
                // √(−delta)/(2a).
                const auto cut = first.find(" - i* ");
                QCOMPARE(QString::fromStdString(first.substr(0, cut)),
                         hundredthsText(hundredths(minusB / twiceA)));
                QVERIFY2(
                    showsRounded(first.substr(cut + 6), fraction(0, 1), 1, fraction(0, 1) - delta, twiceA),
                    qPrintable(context));
            }
        }
    }

    // c - k comes from the last press that could compute it.
    void constantTermFromTheLastSuccessfulPress() {
        const NumberFormat fmt(',');
        Memory memory;
        View view;
        // With c empty, no discriminant is shown and nothing is stored.
        discriminant(fmt, {"1", "-3", "", "0"}, memory, view);
        QCOMPARE(view.discriminant, std::string());
        // c − k = 2 is stored, so Δ = 9 − 8 = 1.
        discriminant(fmt, {"1", "-3", "2", "0"}, memory, view);
        QCOMPARE(view.discriminant, std::string("1"));
        // c is empty again, so the stored 2 is used: Δ = 25 − 8 = 17.
        discriminant(fmt, {"1", "-5", "", "0"}, memory, view);
        QCOMPARE(memory.constantTerm, mpq_class(2));
        QCOMPARE(view.discriminant, std::string("17"));
        // k is not a number, so nothing is recomputed and 17 stays.
        discriminant(fmt, {"1", "-5", "-6", "abc"}, memory, view);
        QCOMPARE(view.discriminant, std::string("17"));
        // solutions also computes c − k = −6 − (−7) = 1 and stores it.
        solutions(fmt, {"1", "-5", "-6", "-7"}, memory, view);
        QCOMPARE(memory.constantTerm, mpq_class(1));
        discriminant(fmt, {"1", "-5", "-6", "-7"}, memory, view);
        // Δ = 25 − 4·1·1 = 21, using the stored c − k.
        QCOMPARE(view.discriminant, std::string("21"));
    }

    // The solutions read the discriminant as it is shown, and the coefficients as they are now.
    void solutionsReadTheDiscriminantShown() {
        const NumberFormat fmt('.');
        Memory memory;
        View view;
        view.discriminant = "2.25";
        // No discriminant press came first. √2.25 = 1.5, so the solutions are (0.5 ± 1.5)/2, that
        // is 1 and −0.5.
        solutions(fmt, {"1", "-0.5", "7", "0"}, memory, view);
        QCOMPARE(memory.shownDiscriminant, std::string("2.25"));
        QCOMPARE(view.first, std::string("1"));
        QCOMPARE(view.second, std::string("-0.5"));
        // A discriminant that is not a number: Label4 is hidden, and the solutions keep their texts.
        view.discriminant = "";
        solutions(fmt, {"1", "-0.5", "7", "0"}, memory, view);
        QCOMPARE(view.first, std::string("1"));
        QCOMPARE(view.second, std::string("-0.5"));
        QVERIFY(!view.secondShown);
    }

    // s1 and s2 are copied as shown where subtracted; the opposite of a negative one is written anew.
    void factorisation_data() {
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<QString>("factorised");
        // clang-format off
        QTest::newRow("+ +") << "2,50" << "1" << "3( x -2,50)( x -1)";
        QTest::newRow("+ -") << "2" << "-1,50" << "3( x -2)( x +1,5)";
        QTest::newRow("- +") << "-0,5" << "4" << "3( x +0,5)( x -4)";
        QTest::newRow("- -") << "-1E-05" << "-2" << "3( x +1E-05)( x +2)";
        // A zero solution, including "-0", leaves the factorisation as it was.
        QTest::newRow("first is 0") << "0" << "-1" << "unchanged";
        QTest::newRow("second is 0") << "1" << "0" << "unchanged";
        QTest::newRow("second is -0") << "1" << "-0" << "unchanged";
        // Complex texts are pasted after " -" just as they are, which gives "--1".
        QTest::newRow("complex") << "-1 - i* 2" << "-1 + i* 2" << "3( x --1 - i* 2)( x --1 + i* 2)";
        QTest::newRow("second not a number") << "2" << "x" << "3( x -2)( x -x)";
        // clang-format on
    }
    void factorisation() {
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(QString, factorised);
        for (char sep : {',', '.'}) {
            View view;
            view.first = under(sep, s1);
            view.second = under(sep, s2);
            // The seed text tells apart the rows where factorise writes nothing.
            view.factorisation = "unchanged";
            factorise(NumberFormat(sep), "3", view);
            QCOMPARE(view.factorisation, under(sep, factorised));
            QCOMPARE(view.first, under(sep, s1));
            QCOMPARE(view.second, under(sep, s2));
        }
    }

    void valueAtX0_data() { degree2cases::valueRows(); }
    void valueAtX0() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, x0);
        QFETCH(QString, value);
        for (char sep : {',', '.'}) {
            const auto got =
                valueAt(NumberFormat(sep), under(sep, a), under(sep, b), under(sep, c), under(sep, x0));
            QCOMPARE(shown(got), QString::fromStdString(under(sep, value)));
        }
        // The separator that is not the user's makes no number.
        QVERIFY(!valueAt(NumberFormat(','), "1", "0", "0", "0.5"));
    }

    void tableOfVariation_data() { degree2cases::variationRows(); }
    void tableOfVariation() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, arrows);
        QFETCH(QString, vertex);
        for (char sep : {',', '.'}) {
            const Variation v = variationOf(NumberFormat(sep), under(sep, a), under(sep, b), under(sep, c));
            // No arrows maps to "unchanged", DownThenUp to "down-up", and any other direction to
            // "up-down".
            const QString gotArrows = !v.arrows ? QStringLiteral("unchanged")
                                      : *v.arrows == Variation::Arrows::DownThenUp
                                          ? QStringLiteral("down-up")
                                          : QStringLiteral("up-down");
            QCOMPARE(gotArrows, arrows);
            QCOMPARE(shown(v.vertex), QString::fromStdString(under(sep, vertex)));
        }
    }
};

QTEST_APPLESS_MAIN(TestTrinomial)
#include "tst_trinomial.moc"
