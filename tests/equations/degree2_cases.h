// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cases of the degree-2 window, written once: the rules' test runs them on the solver, the
// window's test through the boxes and buttons. Numbers are written with a decimal comma; under the
// point separator every comma becomes a point. "unchanged": the result keeps what it showed before.

#include <QString>
#include <QTest>

namespace degree2cases {

// The three steps pressed in order: discriminant, solutions, factorisation. constantTerm is the
// c − k the solver remembers.
inline void solverRows() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("constantTerm");
    QTest::addColumn<QString>("delta");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("secondShown");
    QTest::addColumn<QString>("factorised");
    // clang-format off
    QTest::newRow("two solutions") << "1" << "-3" << "2" << "0" << "2" << "1" << "2" << "1" << true << "1( x -2)( x -1)";
    QTest::newRow("double solution") << "1" << "2" << "1" << "0" << "1" << "0" << "-1" << "-1" << false << "1( x +1)( x +1)";
    QTest::newRow("rounded roots") << "1" << "0" << "-2" << "0" << "-2" << "8" << "1,41" << "-1,41" << true << "1( x -1,41)( x +1,41)";
    QTest::newRow("a negative, first solution negative") << "-2" << "0" << "8" << "0" << "8" << "64" << "-2" << "2" << true << "-2( x +2)( x -2)";
    QTest::newRow("both negative") << "1" << "5" << "6" << "0" << "6" << "1" << "-2" << "-3" << true << "1( x +2)( x +3)";
    QTest::newRow("fractional coefficients, copied as typed") << "0,5" << "-1,5" << "1" << "0" << "1" << "0,25" << "2" << "1" << true << "0,5( x -2)( x -1)";
    QTest::newRow("fractional roots") << "3" << "1" << "-1" << "0" << "-1" << "13" << "0,43" << "-0,77" << true << "3( x -0,43)( x +0,77)";
    QTest::newRow("roots on a tie go to even") << "64" << "-48" << "5" << "0" << "5" << "1024" << "0,62" << "0,12" << true << "64( x -0,62)( x -0,12)";
    // The true discriminant 0,125 would give the roots ±0,18; the one shown gives ±0,17.
    QTest::newRow("roots from the exact discriminant, not the one rounded") << "1" << "0" << "-0,03125" << "0" << "-0,03125" << "0,12" << "0,18" << "-0,18" << true << "1( x -0,18)( x +0,18)";
    QTest::newRow("small discriminant keeps its digits") << "1" << "0,1" << "0,0024" << "0" << "0,0024" << "0,0004" << "-0,04" << "-0,06" << true << "1( x +0,04)( x +0,06)";
    QTest::newRow("small discriminant, opposite roots") << "1" << "0" << "-0,0001" << "0" << "-0,0001" << "0,0004" << "0,01" << "-0,01" << true << "1( x -0,01)( x +0,01)";
    QTest::newRow("small negative discriminant keeps its sign") << "1" << "0,1" << "0,0026" << "0" << "0,0026" << "-0,0004" << "-0,05 - i* 0,01" << "-0,05 + i* 0,01" << true << "1( x --0,05 - i* 0,01)( x --0,05 + i* 0,01)";
    QTest::newRow("root on the exact value") << "-6,24" << "5,416" << "17,84" << "-3,487" << "21,327" << "561,65" << "-1,47" << "2,33" << true << "-6,24( x +1,47)( x -2,33)";
    QTest::newRow("tiny a, no cancellation") << "1E-200" << "1" << "1" << "0" << "1" << "1" << "-1" << "-1E+200" << true << "1E-200( x +1)( x +1E+200)";
    QTest::newRow("right-hand side") << "1" << "0" << "0" << "4" << "-4" << "16" << "2" << "-2" << true << "1( x -2)( x +2)";
    QTest::newRow("fractional right-hand side") << "1" << "0" << "0" << "0,25" << "-0,25" << "1" << "0,5" << "-0,5" << true << "1( x -0,5)( x +0,5)";
    // 0,1 - 0,3 is -0,19999999999999998 as a double; its text has 15 digits.
    QTest::newRow("c - k kept as its text") << "1" << "0" << "0,1" << "0,3" << "-0,2" << "0,8" << "0,45" << "-0,45" << true << "1( x -0,45)( x +0,45)";
    QTest::newRow("complex") << "1" << "2" << "5" << "0" << "5" << "-16" << "-1 - i* 2" << "-1 + i* 2" << true << "1( x --1 - i* 2)( x --1 + i* 2)";
    QTest::newRow("complex, real part -0") << "1" << "0" << "1" << "0" << "1" << "-4" << "0 - i* 1" << "0 + i* 1" << true << "1( x -0 - i* 1)( x -0 + i* 1)";
    QTest::newRow("complex, negative a") << "-1" << "0" << "-1" << "0" << "-1" << "-4" << "0 - i* -1" << "0 + i* -1" << true << "-1( x -0 - i* -1)( x -0 + i* -1)";
    QTest::newRow("complex, fractional parts") << "2" << "1" << "1" << "0" << "1" << "-7" << "-0,25 - i* 0,66" << "-0,25 + i* 0,66" << true << "2( x --0,25 - i* 0,66)( x --0,25 + i* 0,66)";
    QTest::newRow("complex, fractional discriminant") << "1" << "0" << "0" << "-0,3" << "0,3" << "-1,2" << "0 - i* 0,55" << "0 + i* 0,55" << true << "1( x -0 - i* 0,55)( x -0 + i* 0,55)";
    QTest::newRow("a typed as 01") << "01" << "-3" << "2" << "0" << "2" << "1" << "2" << "1" << true << "01( x -2)( x -1)";
    QTest::newRow("a solution is 0") << "1" << "-1" << "0" << "0" << "0" << "1" << "1" << "0" << true << "";
    // Every division by 2a fails: no solution is written, and the factorisation copies the empty
    // solutions as they stand.
    QTest::newRow("a = 0") << "0" << "2" << "1" << "0" << "1" << "4" << "" << "" << true << "0( x -)( x -)";
    QTest::newRow("a = 0, discriminant 0") << "0" << "0" << "1" << "0" << "1" << "0" << "" << "" << false << "0( x -)( x -)";
    // No discriminant: every test of the solutions fails and so every group runs.
    QTest::newRow("a empty") << "" << "2" << "1" << "0" << "1" << "" << "" << "" << false << "( x -)( x -)";
    QTest::newRow("a a lone minus") << "-" << "2" << "1" << "0" << "1" << "" << "" << "" << false << "-( x -)( x -)";
    QTest::newRow("b a lone minus") << "1" << "-" << "1" << "0" << "1" << "" << "" << "" << false << "1( x -)( x -)";
    QTest::newRow("k not a number, nothing stored") << "1" << "-3" << "2" << "abc" << "" << "" << "" << "" << false << "1( x -)( x -)";
    QTest::newRow("beyond the doubles") << "1e300" << "1e300" << "0" << "0" << "0" << "" << "" << "" << false << "1e300( x -)( x -)";
    // clang-format on
}

// f(x0) = a x0² + b x0 + c.
inline void valueRows() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("x0");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("root") << "1" << "-3" << "2" << "2" << "0";
    QTest::newRow("a = 0 is allowed") << "0" << "2" << "1" << "3" << "7";
    QTest::newRow("fractional") << "0,5" << "-1" << "0,25" << "-1,5" << "2,875";
    QTest::newRow("fractional x0") << "1" << "0" << "0" << "0,5" << "0,25";
    QTest::newRow("not rounded") << "1" << "0" << "0" << "0,01" << "0,0001";
    QTest::newRow("a root, with no residue") << "1" << "-0,3" << "0,02" << "0,1" << "0";
    QTest::newRow("x0 a lone minus") << "1" << "0" << "0" << "-" << "unchanged";
    QTest::newRow("c empty") << "1" << "0" << "" << "1" << "unchanged";
    QTest::newRow("beyond the doubles") << "1e300" << "0" << "0" << "1e300" << "unchanged";
    // clang-format on
}

// The arrows of the table of variation and its vertex −b/(2a).
inline void variationRows() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("arrows"); // "down-up", "up-down" or "unchanged"
    QTest::addColumn<QString>("vertex");
    // clang-format off
    QTest::newRow("a > 0") << "1" << "-2" << "0" << "down-up" << "1";
    QTest::newRow("a < 0") << "-1" << "2" << "0" << "up-down" << "1";
    QTest::newRow("a = 2, b = 1") << "2" << "1" << "0" << "down-up" << "-0,25";
    QTest::newRow("vertex not rounded") << "4" << "1" << "0" << "down-up" << "-0,125";
    QTest::newRow("fractional a") << "-0,5" << "1,5" << "7" << "up-down" << "1,5";
    QTest::newRow("a = 0") << "0" << "1" << "0" << "unchanged" << "unchanged";
    QTest::newRow("a = -0") << "-0" << "1" << "0" << "unchanged" << "unchanged";
    // An a that is not a number fails the test of the table, which then counts as passed, and the
    // test of its sign likewise.
    QTest::newRow("a empty") << "" << "1" << "0" << "down-up" << "unchanged";
    QTest::newRow("a a lone minus") << "-" << "1" << "0" << "down-up" << "unchanged";
    QTest::newRow("b empty") << "1" << "" << "0" << "unchanged" << "unchanged";
    QTest::newRow("c empty") << "1" << "1" << "" << "unchanged" << "unchanged";
    QTest::newRow("b a lone minus") << "1" << "-" << "0" << "down-up" << "unchanged";
    // clang-format on
}

} // namespace degree2cases
