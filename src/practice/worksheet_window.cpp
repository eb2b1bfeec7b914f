// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/worksheet_window.h"

#include "practice/rules/series_code.h"
#include "practice/worksheet_document.h"
#include "shell/program.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/controls.h"

#include <QComboBox>
#include <QDir>
#include <QPrinter>

#include <vector>

using numbers::NumberFormat;

namespace {
using namespace ui;
using namespace practice;
using W = WorksheetWindow;

// Each kind's row starts kRowHeight below the previous one, so kind 2 starts at 600 + 2 * 390 =
// 1380. kBelowRows is the top of the controls under the last kind row, 180 past its end. Every
// later position and the window's height are counted from it, so changing kKindCount moves them
// all.
constexpr int kRowTop = 600;
constexpr int kRowHeight = 390;
constexpr int kBelowRows = kRowTop + kKindCount * kRowHeight + 180;

// Rows are listed in a fixed order: the heading, then a label and a count box for each kind, then
// the level, code, buttons and status controls.
std::vector<ControlRow> rows() {
    std::vector<ControlRow> r{
        {.control = label("Label3"),
         .caption = "Nombre d'exercices de chaque type",
         .rect = {240, 180, 6000, 300},
         .font = {.bold = true}},
    };
    for (int kind = 0; kind < kKindCount; ++kind) {
        // The label sits 45 below its count box's top so that its text lines up with the box's
        // text. For kind 1 the box is at 990 and the label at 1035.
        const int top = kRowTop + kind * kRowHeight;
        // The size is passed explicitly because a string_view need not end with a null character.
        const QString name = QString::fromUtf8(kKindNames[std::size_t(kind)].data(),
                                               qsizetype(kKindNames[std::size_t(kind)].size()));
        r.push_back({.control = W::kindLabels[kind], .caption = name, .rect = {240, top + 45, 4560, 300}});
        // Each count box starts at "1", so an untouched window asks for one exercise of every
        // kind. Its accessible name adds the kind's name so a screen reader can tell the boxes
        // apart.
        r.push_back({.control = W::countBoxes[kind],
                     .caption = QStringLiteral("1"),
                     .rect = {4920, top, 840, 345},
                     .accessibleName = name + QStringLiteral(" : nombre d'exercices")});
    }
    // These controls are placed from kBelowRows, not from fixed numbers, so that they stay under
    // the kind rows whatever the number of kinds.
    const std::vector<ControlRow> rest{
        {.control = label("Label4"), .caption = "Niveau", .rect = {240, kBelowRows + 45, 1200, 300}},
        {.control = W::levelBox, .rect = {1440, kBelowRows, 1200, 345}},
        {.control = label("Label5"), .caption = "Série", .rect = {3000, kBelowRows + 45, 900, 300}},
        {.control = W::codeBox, .rect = {3900, kBelowRows, 1860, 345}, .accessibleName = "Code de la série"},
        {.control = W::saveButton,
         .caption = "Enregistrer en PDF…",
         .rect = {240, kBelowRows + 600, 2700, 435},
         .accessibleName = "Enregistrer la fiche et son corrigé en PDF",
         .handler = call(&W::save)},
        {.control = W::printButton,
         .caption = "Imprimer…",
         .rect = {3060, kBelowRows + 600, 2700, 435},
         .accessibleName = "Imprimer la fiche et son corrigé",
         .handler = call(&W::print)},
        {.control = W::statusLabel,
         .rect = {240, kBelowRows + 1200, 5520, 720},
         .wordWrap = true,
         .announceAs = "%1"},
    };
    // The rest goes after the kind rows, which keeps the order of the list.
    r.insert(r.end(), rest.begin(), rest.end());
    return r;
}

// The vector is built on the first call only, and the returned span views it for the rest of the
// program.
std::span<const ControlRow> controls() {
    static const std::vector<ControlRow> all = rows();
    return all;
}

} // namespace

// The window is 2100 taller than the top of the lower controls, so the status label's bottom at
// kBelowRows + 1920 leaves a margin.
const WindowDescription& WorksheetWindow::description() {
    static const WindowDescription window{
        .name = windowName,
        .title = "Fiche d'exercices",
        .border = FormWindow::Border::FixedSingle,
        .width = 6000,
        .height = kBelowRows + 2100,
        .mainButton = W::saveButton,
        .controls = controls(),
    };
    return window;
}

// Levels are listed from 1 upward, so list index i stands for level i + 1, which requestedSheet
// relies on.
void WorksheetWindow::load() {
    ComboBox& levels = get(levelBox);
    levels.setEditable(false);
    for (int level = 1; level <= kLevelCount; ++level)
        levels.addItem(QString::number(level));
    // The draw is scaled by 1e9 and truncated, then taken modulo the number of codes, which always
    // lands between kFirstCode and kLastCode. A draw of 0.25 would give chance 250000000.
    const auto chance = static_cast<std::uint64_t>(double(program().draws().draw()) * 1e9);
    setTextOf(codeBox, std::to_string(kFirstCode + chance % (kLastCode - kFirstCode + 1)));
}

// Checks run in order: each count box, then the total, then the code. The first failure writes its
// message and stops, so only one reason is shown.
std::optional<Worksheet> WorksheetWindow::requestedSheet() {
    WorksheetRequest request;
    int total = 0;
    for (int kind = 0; kind < kKindCount; ++kind) {
        bool ok = false;
        // Spaces around the number are accepted. An empty box or one with other characters leaves
        // ok false and is refused, not read as 0.
        const int count = get(countBoxes[kind]).text().trimmed().toInt(&ok);
        if (!ok || count < 0 || count > kMostOfAKind) {
            setTextOf(statusLabel, "Écrivez un nombre d'exercices de 0 à " + std::to_string(kMostOfAKind) +
                                       " pour chaque type.");
            return std::nullopt;
        }
        request.counts[std::size_t(kind)] = count;
        total += count;
    }
    // Zero is allowed for a single kind, but a sheet with no exercise at all is refused.
    if (total == 0) {
        setTextOf(statusLabel, "Choisissez au moins un exercice.");
        return std::nullopt;
    }
    const auto code = readCode(textOf(codeBox));
    if (!code) {
        setTextOf(statusLabel, kCodeExpected);
        return std::nullopt;
    }
    request.code = *code;
    // The combo's index 0 is level 1, as load filled it.
    request.level = get(levelBox).currentIndex() + 1;
    // The sheet is printed: decimal commas whatever the desktop's setting.
    return makeWorksheet(NumberFormat(','), request);
}

void WorksheetWindow::save() {
    const auto sheet = requestedSheet();
    if (!sheet)
        return;
    // The trimmed code names the proposed file in the home folder; code 4321 proposes
    // fiche-4321.pdf.
    const QString code = fromUtf8(textOf(codeBox)).trimmed();
    const auto answer =
        program().dialogs().askSaveFile(&window(), QStringLiteral("Enregistrer la fiche d'exercices"),
                                        {QStringLiteral("Document PDF (*.pdf)")},
                                        QDir::home().filePath(QStringLiteral("fiche-%1.pdf").arg(code)));
    // A cancelled dialog leaves the window unchanged.
    if (!answer)
        return;
    // The extension check ignores case, so a name ending in ".PDF" keeps its ending.
    QString sheetPath = answer->path;
    if (!sheetPath.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        sheetPath += QStringLiteral(".pdf");
    // The path now surely ends in a four-character ".pdf", so chopped(4) removes just that. For
    // example, "fiche-12.pdf" gives "fiche-12-corrige.pdf" in the same folder.
    const QString keyPath = sheetPath.chopped(4) + QStringLiteral("-corrige.pdf");
    // The sheet is written first. If it fails, the key is not attempted; if only the key fails,
    // the sheet file stays on disk.
    if (!worksheetDocument::writePdf(*sheet, worksheetDocument::Part::Sheet, sheetPath) ||
        !worksheetDocument::writePdf(*sheet, worksheetDocument::Part::Key, keyPath)) {
        program().dialogs().exportFailed(
            &window(), QStringLiteral("La fiche n'a pas pu être enregistrée dans le dossier\n%1")
                           .arg(QDir::toNativeSeparators(QFileInfo(sheetPath).absolutePath())));
        return;
    }
    // Only the file names are shown; the folder was chosen in the dialog.
    setTextOf(statusLabel, toUtf8(QStringLiteral("Fiche enregistrée : %1 ; corrigé : %2")
                                      .arg(QFileInfo(sheetPath).fileName(), QFileInfo(keyPath).fileName())));
}

// Unlike save, printing makes one job that holds both the sheet and its key.
void WorksheetWindow::print() {
    const auto sheet = requestedSheet();
    if (!sheet)
        return;
    // Name, creator and A4 size are set before the dialog so that it opens with them.
    QPrinter printer;
    printer.setDocName(fromUtf8(sheet->title));
    printer.setCreator(QStringLiteral("Niveau Seconde"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!program().dialogs().askPrinter(&window(), printer))
        return;
    // The key follows the sheet, from a new page, so that it can be kept apart.
    worksheetDocument::paint(*sheet, worksheetDocument::Part::Both, printer);
    // The error state is read after painting, since a failure can arise while the pages are sent.
    if (printer.printerState() == QPrinter::Error) {
        program().dialogs().exportFailed(&window(), QStringLiteral("L'impression a échoué."));
        return;
    }
    // The status is only written when the printer did not report an error.
    setTextOf(statusLabel, "Fiche et corrigé envoyés à l'impression.");
}
