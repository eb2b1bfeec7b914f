// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_window.h"

#include "practice/rules/typography.h"
#include "shell/program.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
using namespace ui;
using namespace practice;
using W = PracticeWindow;

// Window size. Every row below fits inside it; for example, the correction box ends at 240 + 8520
// = 8760 out of 9000.
constexpr int kWidth = 9000;
constexpr int kHeight = 7320;
// 12 points for the question, answer and score. The verdict uses the same size in bold.
const FontSpec kLarge{.points = 12};
const FontSpec kVerdict{.points = 12, .bold = true};

// The rows are held in a static array, so the span outlives the call. The kind, level and code
// boxes share the top row. The question, hint, answer, verdict with score, and correction follow
// downwards.
std::span<const ControlRow> controls() {
    static const ControlRow rows[] = {
        {.control = label("Label5"), .caption = "Type d'exercice", .rect = {240, 180, 4800, 255}},
        {.control = W::kindBox, .rect = {240, 450, 4800, 345}},
        {.control = label("Label6"), .caption = "Niveau", .rect = {5280, 180, 1200, 255}},
        {.control = W::levelBox, .rect = {5280, 450, 1200, 345}},
        {.control = label("Label7"), .caption = "Série", .rect = {6720, 180, 2040, 255}},
        {.control = W::codeBox, .rect = {6720, 450, 2040, 345}, .accessibleName = "Code de la série"},
        {.control = W::questionLabel,
         .rect = {240, 1020, 8520, 1200},
         .font = kLarge,
         .wordWrap = true,
         .announceAs = "%1"},
        {.control = W::hintLabel,
         .rect = {240, 2250, 8520, 480},
         .font = {.italic = true},
         .wordWrap = true,
         .announceAs = "%1"},
        {.control = W::answerBox,
         .rect = {240, 2820, 6480, 375},
         .font = kLarge,
         .accessibleName = "Votre réponse"},
        {.control = W::checkButton,
         .caption = "Vérifier",
         .rect = {6960, 2790, 1800, 435},
         .accessibleName = "Vérifier la réponse",
         .handler = call(&W::checkAnswer)},
        {.control = W::verdictLabel,
         .rect = {240, 3360, 6480, 600},
         .font = kVerdict,
         .wordWrap = true,
         .announceAs = "%1"},
        {.control = W::scoreLabel,
         .rect = {6960, 3360, 1800, 375},
         .font = kLarge,
         .alignment = Qt::AlignRight | Qt::AlignTop,
         .announceAs = "Score : %1"},
        {.control = label("Label8"), .caption = "Correction", .rect = {240, 3990, 3000, 255}},
        {.control = W::correctionBox, .rect = {240, 4260, 8520, 2340}, .readOnly = true},
        {.control = W::nextButton,
         .caption = "Exercice suivant",
         .rect = {6480, 6720, 2280, 435},
         .handler = call(&W::nextExercise)},
    };
    return rows;
}

// Builds the correction text: an optional reason line, then the expected answer, a blank line, and
// each correction line as plain text with French spacing. trimmed drops the final newline. With no
// reason, answer "7" and two lines, the text is "Réponse : 7", a blank line, then the two lines.
QString correctionText(const Exercise& e, const std::string& why) {
    std::string text = why.empty() ? "" : why + "\n";
    text += "Réponse : " + e.answer + "\n\n";
    for (const numbers::Line& line : e.correction)
        text += frenchSpacing(numbers::plainText(line)) + "\n";
    return Form::fromUtf8(text).trimmed();
}

} // namespace

// Built once, on the first call, with the size given by the constants above.
const WindowDescription& PracticeWindow::description() {
    static const WindowDescription window{
        .name = windowName,
        .title = "S'entraîner",
        .border = FormWindow::Border::FixedSingle,
        .width = kWidth,
        .height = kHeight,
        .controls = controls(),
    };
    return window;
}

// chooseKindOrLevel returns at once while m_settingLists is set, so filling the lists starts no
// series. The signals are connected only after both lists are full. On a later load, startSeries
// replays the stored series from its first exercise, with the score back at zero.
void PracticeWindow::load() {
    m_settingLists = true;
    ComboBox& kinds = get(kindBox);
    kinds.setEditable(false);
    for (std::string_view name : kKindNames)
        kinds.addItem(fromUtf8(name));
    ComboBox& levels = get(levelBox);
    levels.setEditable(false);
    for (int level = 1; level <= kLevelCount; ++level)
        levels.addItem(QString::number(level));
    m_settingLists = false;
    // Changing either list starts a new random series of the chosen kind and level.
    connect(&kinds, &QComboBox::currentIndexChanged, this, [this] { chooseKindOrLevel(); });
    connect(&levels, &QComboBox::currentIndexChanged, this, [this] { chooseKindOrLevel(); });
    // Return in the code box starts the series that the code names. Return in the answer box
    // checks or moves on; see answerEntered.
    connect(&get(codeBox), &QLineEdit::returnPressed, this, [this] { startTypedSeries(); });
    connect(&get(answerBox), &QLineEdit::returnPressed, this, [this] { answerEntered(); });
    // A window opened again goes on with its series; the first one starts on the first kind.
    if (m_exercise.question.empty())
        chooseKindOrLevel();
    else
        startSeries(m_series);
    // The pupil answers at once; the lists and the code are a Tab away.
    get(answerBox).setFocus();
}

// currentIndex is -1 when a list has no selection. It is clamped to 0, so kind 0 and level 1 are
// used then. The draw is scaled by 1e9 and truncated, so a draw of 0.25 gives 250000000; it goes
// with kind and level into codeFor.
void PracticeWindow::chooseKindOrLevel() {
    if (m_settingLists)
        return;
    const int kind = std::max(0, get(kindBox).currentIndex());
    const int level = std::max(0, get(levelBox).currentIndex()) + 1;
    const auto chance = static_cast<std::uint64_t>(double(program().draws().draw()) * 1e9);
    startSeries(seriesOf(codeFor(kind, level, chance)));
}

// If readCode rejects the code, the current series and score stay untouched. Only the verdict
// label changes, showing kCodeExpected.
void PracticeWindow::startTypedSeries() {
    const auto code = readCode(textOf(codeBox));
    if (!code) {
        setTextOf(verdictLabel, kCodeExpected);
        return;
    }
    startSeries(seriesOf(*code));
    get(answerBox).setFocus();
}

// Resets the position and score, then sets both lists to match the series. The flag keeps those
// index changes from reaching chooseKindOrLevel, which would otherwise draw another random series
// and call back here.
void PracticeWindow::startSeries(const Series& series) {
    m_series = series;
    m_index = 0;
    m_answered = 0;
    m_right = 0;
    m_settingLists = true;
    get(kindBox).setCurrentIndex(series.kind);
    get(levelBox).setCurrentIndex(series.level - 1);
    m_settingLists = false;
    // The code box shows the series' code. Typing it later and pressing Return rebuilds the same
    // series through seriesOf.
    setTextOf(codeBox, std::to_string(series.code));
    showExercise();
}

// Builds exercise m_index of the series from its kind, level and code. It then unlocks the answer
// box and the check button and clears the verdict and correction. The heading counts from 1:
// m_index 2 shows "Exercice 3 sur " followed by kSeriesLength.
void PracticeWindow::showExercise() {
    m_exercise = makeExercise(program().numbers(), practice::Kind(m_series.kind), m_series.level,
                              m_series.code, m_index);
    m_marked = false;
    TextBox& answer = get(answerBox);
    answer.clear();
    answer.setReadOnly(false);
    get(checkButton).setEnabled(true);
    setTextOf(questionLabel, "Exercice " + std::to_string(m_index + 1) + " sur " +
                                 std::to_string(kSeriesLength) + frenchSpacing(" : ") + m_exercise.question);
    setTextOf(hintLabel, m_exercise.hint);
    setTextOf(verdictLabel, "");
    get(correctionBox).setText({});
    showScore();
}

// Shows right answers over marked ones, e.g. "2 sur 3". Answers rejected as unreadable are in
// neither count.
void PracticeWindow::showScore() {
    setTextOf(scoreLabel, std::to_string(m_right) + " sur " + std::to_string(m_answered));
}

// m_marked stops a second check of the same exercise from counting twice.
void PracticeWindow::checkAnswer() {
    if (m_marked)
        return;
    const Check c = check(m_exercise.expected, textOf(answerBox));
    if (c.verdict == Verdict::Unreadable) {
        // Not counted: the pupil is told what to write and tries again.
        setTextOf(verdictLabel, c.message);
        return;
    }
    // From here on the answer counts. The box stays locked and the button disabled until
    // showExercise runs for the next exercise.
    m_marked = true;
    ++m_answered;
    const bool right = c.verdict == Verdict::Right;
    // The bool adds 1 or 0.
    m_right += right;
    get(answerBox).setReadOnly(true);
    get(checkButton).setEnabled(false);
    setTextOf(verdictLabel, right ? kRight : kWrong);
    const QString correction = correctionText(m_exercise, c.message);
    get(correctionBox).setText(correction);
    showScore();
    // The correction is announced for screen readers. On the last exercise, where m_index + 1
    // equals kSeriesLength, the final score is announced after it.
    announce(correction);
    if (m_index + 1 == kSeriesLength)
        announce(QStringLiteral("Série terminée : %1 sur %2").arg(m_right).arg(m_answered));
}

// Moves on whether or not the current exercise was checked, so a skipped one adds nothing to
// m_answered. After the last exercise, a fresh random series starts from the lists' current kind
// and level, which startSeries last set to the finished series.
void PracticeWindow::nextExercise() {
    if (m_index + 1 < kSeriesLength) {
        ++m_index;
        showExercise();
    } else {
        // A new series of the same kind and level.
        chooseKindOrLevel();
    }
    get(answerBox).setFocus();
}

// Return first checks the answer, then moves on. An unreadable answer leaves m_marked false, so
// the next Return checks again.
void PracticeWindow::answerEntered() {
    if (m_marked)
        nextExercise();
    else
        checkAnswer();
}
