// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/sieve_window.h"

#include "numbers/number_format.h"
#include "primes/rules/sieve.h"
#include "shell/toolkit/accessibility.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/grid_keys.h"

#include <QAccessible>
#include <QApplication>

#include <vector>

using numbers::NumberFormat;

// The layout names the buttons out of the order of their numbers. Defined before the rows that
// use them.
const std::array<SieveWindow::ColumnButton, 18> SieveWindow::column = {{
    {.button = {"Command1"}, .number = 1},
    {.button = {"Command2"}, .number = 2},
    {.button = {"Command3"}, .number = 3},
    {.button = {"Command4"}, .number = 4},
    {.button = {"Command5"}, .number = 5},
    {.button = {"Command9"}, .number = 6},
    {.button = {"Command8"}, .number = 7},
    {.button = {"Command7"}, .number = 8},
    {.button = {"Command6"}, .number = 9},
    {.button = {"Command11"}, .number = 10},
    {.button = {"Command10"}, .number = 11},
    {.button = {"Command15"}, .number = 12},
    {.button = {"Command14"}, .number = 13},
    {.button = {"Command13"}, .number = 14},
    {.button = {"Command12"}, .number = 15},
    {.button = {"Command18"}, .number = 16},
    {.button = {"Command17"}, .number = 17},
    {.button = {"Command16"}, .number = 18},
}};

namespace {
using namespace ui;
using W = SieveWindow;

// A marked cell takes the desktop's selection colour; screen readers say it is crossed out.
const Colour kMarked = Colour::system(QPalette::Highlight);
// A marked cell's description; removeMultiples reads it back to tell a cell crossed out earlier
// from one crossed out now.
const QString kMarkedSaid = QStringLiteral("barré");
const FontSpec kQuestion{.points = 12};

// Ten numbers a row, 1 to 10 on the first row and 241 to 250 on the last; cell 0 lies outside
// the grid and is never shown.
TwipsRect cellRect(int k) {
    // Cell 0 still gets a place, left of the grid, though its row hides it.
    if (k == 0)
        return {240, 0, 495, 405};
    // For k = 23: row 2, column 2, so the cell sits at left 3120 + 960 = 4080 and top 600 + 720 =
    // 1320 twips.
    const int row = (k - 1) / 10;
    const int column = (k - 1) % 10;
    return {3120 + 480 * column, 600 + 360 * row, 495, 405};
}

std::span<const ControlRow> controls() {
    // Built once, on the first call; the returned span points into this static vector and stays
    // valid for the program's life.
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> rows = {
            {.control = label("Label1"),
             .caption = "CRIBLE D'ERATOSTHENE",
             .rect = {5400, 0, 4455, 495},
             .font = {.points = 18},
             .alignment = Qt::AlignHCenter | Qt::AlignTop},
            {.control = label("Label5"),
             .caption = "Retirer de la liste",
             .rect = {240, 600, 1935, 375},
             .font = kQuestion},
        };
        // The buttons stack in the order of `column`, 480 twips apart, so the 18th sits at 1080 +
        // 17 × 480 = 9240.
        int top = 1080;
        for (const W::ColumnButton& b : W::column) {
            // The button standing for 1 reads "1", the others "Multiples de n"; each calls
            // removeMultiples with its own number, whatever the button's name.
            rows.push_back({.control = b.button,
                            .caption = b.number == 1 ? QStringLiteral("1")
                                                     : QStringLiteral("Multiples de %1").arg(b.number),
                            .rect = {600, top, 1215, 495},
                            .handler = call(&W::removeMultiples, b.number)});
            top += 480;
        }
        // One row for each cell from 0 to kLastCell, read-only and named by its number for screen
        // readers; cell 0 is created but hidden.
        for (int k = 0; k <= primes::sieve::kLastCell; ++k)
            rows.push_back({.control = W::cells[k],
                            .rect = cellRect(k),
                            .visible = k != 0,
                            .readOnly = true,
                            .accessibleName = QString::number(k)});
        // The questions, their answer boxes and the correction button come after the cells in the
        // rows.
        const ControlRow questions[] = {
            {.control = label("Label2"),
             .caption = "1°) Expliquez pourquoi les commandes des multiples de 4 et 6 n'ont aucun effet et "
                        "généralisez ",
             .rect = {8640, 1200, 6015, 735},
             .font = kQuestion,
             .wordWrap = true},
            {.control = W::answerBoxes[0], .rect = {8640, 1920, 6255, 975}},
            {.control = label("Label3"),
             .caption = "2°) Que remarquez vous quand les multiples à enlever sont suffisement grands, "
                        "donnez en la raison.",
             .rect = {8640, 3360, 6375, 735},
             .font = kQuestion,
             .wordWrap = true},
            {.control = W::answerBoxes[1], .rect = {8640, 4200, 6255, 975}},
            {.control = label("Label4"),
             .caption = "3°) Déterminez enfin la méthode la plus simple pour trouver les nombres premiers.",
             .rect = {8640, 5760, 6375, 735},
             .font = kQuestion,
             .wordWrap = true},
            {.control = W::answerBoxes[2], .rect = {8640, 6480, 6255, 975}},
            {.control = W::correctionButton,
             .caption = "Correction",
             .rect = {10560, 8160, 2055, 615},
             .handler = call(&W::showModelAnswers)},
        };
        rows.insert(rows.end(), std::begin(questions), std::end(questions));
        return rows;
    }();
    return rows;
}

} // namespace

const WindowDescription& SieveWindow::description() {
    // Built once; its controls span is the static rows of controls(), so the description never
    // outlives them.
    static const WindowDescription window{
        .name = windowName,
        .title = "Prem_crible",
        .border = FormWindow::Border::FixedSingle,
        .width = 15240,
        .height = 11010,
        .backColor = colours::silver,
        .accessibleName = "Crible d'Ératosthène",
        .controls = controls(),
    };
    return window;
}

void SieveWindow::load() {
    // Cells 1 to kLastCell only, so the hidden cell 0 takes no place in the keyboard grid.
    std::vector<QWidget*> grid;
    for (int k = 0; k <= primes::sieve::kLastCell; ++k) {
        // Every cell, the hidden one included, shows its own number.
        setTextOf(cells[k], NumberFormat::integerText(k));
        if (k > 0)
            grid.push_back(&get(cells[k]));
    }
    // Ten to a row, as cellRect lays the cells out.
    ui::navigateAsGrid(grid, 10);
}

// Marking is the only change a cell undergoes: nothing removes a mark while the window is open.
void SieveWindow::removeMultiples(int number) {
    // Resolved once, so every cell marked by this press gets the same colour.
    const QColor marked = kMarked.resolve();
    int newlyMarked = 0;
    {
        // One announcement says how many were crossed out; only the cell under the keyboard, if
        // crossed out now, tells its own change.
        ui::QuietForScreenReaders quiet;
        // Every cell the rules mark for this number, cell 0 among them where the rules give it.
        for (const std::int32_t k : primes::sieve::cellsMarkedBy(number)) {
            TextBox& cell = get(cells[k]);
            cell.setBackColor(marked);
            // A cell marked by an earlier press is coloured again but neither described nor
            // counted again, so pressing the same button twice announces that nothing more is
            // crossed out.
            if (cell.accessibleDescription() != kMarkedSaid) {
                cell.setAccessibleDescription(kMarkedSaid);
                // The hidden cell 0 is not counted: the count is what the pupil sees crossed out.
                newlyMarked += k != 0;
            }
        }
    }
    // Runs after the quiet scope has closed, so the event reaches screen readers; it applies to a
    // focused text box of this very window whose description is the crossed-out one.
    if (auto* focused = dynamic_cast<TextBox*>(QApplication::focusWidget());
        focused && focused->window() == &window() && focused->accessibleDescription() == kMarkedSaid) {
        QAccessibleEvent described(focused, QAccessible::DescriptionChanged);
        ui::notifyScreenReaders(described);
    }
    // For example, 0 newly marked gives « Aucun nombre de plus n'est barré », 1 the singular
    // sentence and 7 gives « 7 nombres barrés ».
    const QString said = newlyMarked == 0   ? QStringLiteral("Aucun nombre de plus n'est barré")
                         : newlyMarked == 1 ? QStringLiteral("1 nombre barré")
                                            : QStringLiteral("%1 nombres barrés").arg(newlyMarked);
    announce(said);
}

void SieveWindow::showModelAnswers() {
    // The announcement opens with the button's own word.
    QStringList said{QStringLiteral("Correction")};
    // Each answer box receives its model answer in the order of the questions.
    for (std::size_t i = 0; i < std::size(answerBoxes); ++i) {
        const QString answer = fromUtf8(primes::sieve::kModelAnswers[i]);
        get(answerBoxes[i]).setText(answer);
        // simplified() folds the answer's line breaks and runs of spaces into single spaces for
        // the spoken text.
        said << QStringLiteral("Réponse %1 : %2").arg(i + 1).arg(answer.simplified());
    }
    // A single announcement carries the three answers, joined by full stops.
    announce(said.join(QStringLiteral(". ")));
}
