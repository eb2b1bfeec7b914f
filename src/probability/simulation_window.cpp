// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "probability/simulation_window.h"

#include "probability/frequencies_window.h"
#include "probability/history_lines.h"

#include "shell/program.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/list_box.h"
#include "shell/toolkit/tab_control.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

#include <numeric>
#include <vector>

using numbers::NumberFormat;

namespace {
using namespace ui;
using namespace probability;
using W = SimulationWindow;

// The tab pages' control names. The coin's page is added to the tabs first, so it is tab 0; load()
// brings tab 1, the die, to the front.
const QString kCoinPage = QStringLiteral("epreuve(0)");
const QString kDiePage = QStringLiteral("epreuve(1)");

// The pips' top-left corners, in the order of W::pips.
constexpr std::array<std::pair<int, int>, 7> kPipCorners{
    {{1920, 840}, {1920, 1200}, {1920, 1560}, {2280, 1200}, {2640, 840}, {2640, 1200}, {2640, 1560}}};

// Both tabs: the buttons on the left, the history on the right.
constexpr TwipsRect kUpperButton{240, 720, 1215, 435};
// "Auto" sits 600 twips below "Lancé" on both tabs (720 + 600 = 1320), with the same size.
constexpr TwipsRect kLowerButton{240, 1320, 1215, 435};
// The history heading, list and clear button use the same rectangles on both tabs, since each
// row's parent is its own page.
constexpr TwipsRect kHistoryHeading{5160, 570, 2295, 330};
constexpr TwipsRect kHistory{5160, 960, 2295, 2760};
constexpr TwipsRect kHistoryClear{5700, 3840, 1215, 375};
// Under "Auto", clear of the coin and of the die's table.
constexpr TwipsRect kFrequenciesButton{240, 1860, 1215, 375};
// The size of the "Historique" heading on both tabs.
const FontSpec kHeading{.points = 12};
// Centred across the cell but kept at its top, so a caption starts at the cell's upper edge
// whatever the cell's height.
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// A grey line on a page, named Line followed by the index. The coin uses 1 to 5 and the die
// carries on from 6, so no two rules in the window share a name.
ControlRow rule(const QString& page, int index, LineEnds ends) {
    return {.control = {Kind::Line, QStringLiteral("Line%1").arg(index)},
            .parent = page,
            .ends = ends,
            .foreColor = colours::midGrey};
}

// A cell of a statistics table: a caption centred in a column.
ControlRow cell(const QString& page, const QString& name, const QString& caption, int columnLeft, int top,
                int height = 255) {
    // A column is 720 twips wide; the caption is inset 30 twips and is 660 wide, leaving 30 on
    // each side (30 + 660 + 30 = 720).
    return {.control = {Kind::Label, name},
            .parent = page,
            .caption = caption,
            .rect = {columnLeft + 30, top, 660, height},
            .alignment = kCentred};
}
// A percentage fills its column from one rule to the next, on one line: see showPercent().
ControlRow percentCell(const QString& page, const QString& name, int columnLeft, int top, int height,
                       const QString& said) {
    // Wider than a caption cell: inset 15 and 690 wide (15 + 690 + 15 = 720). The spoken form puts
    // the value before " %", for example "Piles : %1 %".
    return {.control = {Kind::Label, name},
            .parent = page,
            .rect = {columnLeft + 15, top, 690, height},
            .alignment = kCentred,
            .announceAs = said + QStringLiteral(" : %1 %")};
}

// A percentage in its cell: two decimals at the table's size, the whole value in the tooltip and
// for screen readers.
void showPercent(Label& label, const NumberFormat& format, double percent) {
    // The number's full text, which goes into the tooltip and the accessible description.
    const QString whole = Form::fromUtf8(format.numberText(percent));
    label.setToolTip(whole + QStringLiteral(" %"));
    label.setAccessibleDescription(QStringLiteral("valeur complète : %1 %").arg(whole));
    // Only the caption gets the value passed through tablePercent(), so the cell keeps its width
    // while the full figure stays available.
    label.setCaption(Form::fromUtf8(format.numberText(tablePercent(percent))));
}

// Built once in a function-level static, so the returned span stays valid for the rest of the
// program. description() keeps it.
std::span<const ControlRow> controls() {
    // Built by a lambda so that the pips, the die's rules and its table can be added in loops
    // after the fixed rows.
    static const std::vector<ControlRow> rows = [] {
        const QString& coin = kCoinPage;
        const QString& die = kDiePage;
        std::vector<ControlRow> rows = {
            {.control = W::experimentTabs, .rect = {240, 240, 7815, 4335}},
            {.control = {Kind::TabPage, coin}, .parent = W::experimentTabs.name(), .caption = "Pile ou face"},
            {.control = {Kind::TabPage, die}, .parent = W::experimentTabs.name(), .caption = "Lancé d'un dé"},

            // The coin
            {.control = W::coinTossButton,
             .parent = coin,
             .caption = "Lancé",
             .rect = kUpperButton,
             .handler = call(&W::tossCoin)},
            {.control = W::coinSeriesButton,
             .parent = coin,
             .caption = "Auto",
             .rect = kLowerButton,
             .handler = call(&W::tossCoinSeries)},
            {.control = W::coinFrequenciesButton,
             .parent = coin,
             .caption = "Fréquences",
             .rect = kFrequenciesButton,
             .handler = call(&W::showCoinFrequencies)},
            {.control = shape("Shape1"),
             .parent = coin,
             .rect = {1620, 720, 1575, 1575},
             .shape = Shape::Kind::Circle},
            {.control = W::coinResultLabel,
             .parent = coin,
             .rect = {1680, 1215, 1455, 585},
             .font = {.points = 24},
             .alignment = Qt::AlignCenter,
             .accessibleName = "Résultat du lancer",
             .announceAs = "Résultat du lancer : %1"},
            {.control = label("Label2"),
             .parent = coin,
             .caption = "Historique",
             .rect = kHistoryHeading,
             .font = kHeading,
             .alignment = kCentred},
            {.control = W::coinHistoryList, .parent = coin, .rect = kHistory},
            {.control = W::coinClearButton,
             .parent = coin,
             .caption = "Effacer",
             .rect = kHistoryClear,
             .handler = call(&W::clearCoin)},
            rule(coin, 1, {0, 2880, 4680, 2880}),
            rule(coin, 2, {3240, 3360, 4680, 3360}),
            rule(coin, 3, {3240, 2880, 3240, 4320}),
            rule(coin, 4, {3960, 2880, 3960, 4320}),
            rule(coin, 5, {4680, 2880, 4680, 4320}),
            {.control = label("Label3"),
             .parent = coin,
             .caption = "Nombre de lancés",
             .rect = {120, 3000, 1545, 255}},
            {.control = W::tossCountLabel,
             .parent = coin,
             .rect = {1680, 3000, 1500, 255},
             .announceAs = "Nombre de lancés : %1"},
            {.control = label("Label4"),
             .parent = coin,
             .caption = "Nombre de piles",
             .rect = {120, 3360, 1545, 255}},
            {.control = W::pileCountLabel,
             .parent = coin,
             .rect = {1680, 3360, 1500, 255},
             .announceAs = "Nombre de piles : %1"},
            {.control = label("Label5"),
             .parent = coin,
             .caption = "Nombres de faces",
             .rect = {120, 3720, 1545, 255}},
            {.control = W::faceCountLabel,
             .parent = coin,
             .rect = {1680, 3720, 1500, 255},
             .announceAs = "Nombre de faces : %1"},
            cell(coin, "Label6", "Piles", 3240, 3030),
            percentCell(coin, W::pilePercentLabel.name(), 3240, 3420, 585, "Piles"),
            cell(coin, "Label11", "%", 3240, 4020),
            cell(coin, "Label7", "Faces", 3960, 3030),
            percentCell(coin, W::facePercentLabel.name(), 3960, 3420, 585, "Faces"),
            cell(coin, "Label10", "%", 3960, 4020),

            // The die
            {.control = W::dieThrowButton,
             .parent = die,
             .caption = "Lancé",
             .rect = kUpperButton,
             .handler = call(&W::throwDieOnce)},
            {.control = W::dieSeriesButton,
             .parent = die,
             .caption = "Auto",
             .rect = kLowerButton,
             .handler = call(&W::throwDieSeries)},
            {.control = W::dieFrequenciesButton,
             .parent = die,
             .caption = "Fréquences",
             .rect = kFrequenciesButton,
             .handler = call(&W::showDieFrequencies)},
            {.control = shape("Shape2"),
             .parent = die,
             .rect = {1800, 720, 1215, 1215},
             .shape = Shape::Kind::Square},
        };
        // The pips' colour: the window-frame colour of the usual desktop themes. Qt names no such role,
        // and the die stands on the window's fixed light grey whatever the theme.
        for (std::size_t i = 0; i < W::pips.size(); ++i)
            rows.push_back({.control = W::pips[i],
                            .parent = die,
                            .rect = {kPipCorners[i].first, kPipCorners[i].second, 255, 255},
                            .foreColor = colours::black,
                            .backColor = colours::black,
                            .shape = Shape::Kind::Circle});
        // The die's history controls come after the pips; they share the coin's rectangles.
        rows.push_back({.control = label("Label16"),
                        .parent = die,
                        .caption = "Historique",
                        .rect = kHistoryHeading,
                        .font = kHeading,
                        .alignment = kCentred});
        rows.push_back({.control = W::dieHistoryList, .parent = die, .rect = kHistory});
        rows.push_back({.control = W::dieClearButton,
                        .parent = die,
                        .caption = "Effacer",
                        .rect = kHistoryClear,
                        .handler = call(&W::clearDie)});
        // The die's rules. Three horizontal ones at y 2280, 2760 and 3120 span the table's 4320
        // twips, which is six columns of 720.
        int line = 6;
        for (int y : {2280, 2760, 3120})
            rows.push_back(rule(die, line++, {0, y, 4320, y}));
        // x takes 720, 1440, 2160, 2880 and 3600: five vertical lines between y 2760 and 4320
        // separate the six face columns.
        for (int x = 720; x <= 3600; x += 720)
            rows.push_back(rule(die, line++, {x, 2760, x, 4320}));
        // The right edge runs up to 2280, closing the count row as well as the table. This gives
        // nine die rules in all, Line6 to Line14.
        rows.push_back(rule(die, line++, {4320, 2280, 4320, 4320}));
        rows.push_back({.control = label("Label15"),
                        .parent = die,
                        .caption = "Nombre de lancés",
                        .rect = {120, 2400, 1545, 255}});
        // Only 255 twips wide at first, with "0". arrange() and showDieStatistics() fit it to its
        // text as the count gains digits.
        rows.push_back({.control = W::throwCountLabel,
                        .parent = die,
                        .caption = "0",
                        .rect = {1800, 2400, 255, 255},
                        .announceAs = "Nombre de lancés : %1"});
        // Column left edge = 720 × (face − 1); face 3, for example, starts at 1440. Each column
        // holds the face caption at 2850, the percentage at 3210 (705 high) and "%" at 3990.
        for (int face = 1; face <= 6; ++face) {
            const int left = 720 * (face - 1);
            // The face captions are Label23 to Label28 and the "%" cells Label17 to Label22. The
            // percentages take their names from facePercentLabels.
            rows.push_back(
                cell(die, QStringLiteral("Label%1").arg(22 + face), QString::number(face), left, 2850));
            rows.push_back(percentCell(die, W::facePercentLabels[std::size_t(face - 1)].name(), left, 3210,
                                       705, QStringLiteral("Face %1").arg(face)));
            rows.push_back(
                cell(die, QStringLiteral("Label%1").arg(16 + face), QStringLiteral("%"), left, 3990));
        }
        return rows;
    }();
    return rows;
}

} // namespace

// Built once. Form builds the window's controls from it each time the window is rebuilt.
const WindowDescription& SimulationWindow::description() {
    static const WindowDescription window{
        .name = windowName,
        .title = "Proba_sim",
        .border = FormWindow::Border::FixedSingle,
        .width = 8250,
        .height = 4875,
        .backColor = colours::silver,
        .accessibleName = "Jeu de hasard : pile ou face et lancer de dé",
        .controls = controls(),
    };
    return window;
}

// A reference into the program's model, so the histories live on when the window's widgets are
// discarded.
SimulationWindow::SimulationWindow(Program& program)
    : Form(program, description())
    , m_histories(program.model<SimulationHistories>()) {}

// Form calls this after the layout is settled and again after each zoom change, so the count label
// is refitted at the current font size.
void SimulationWindow::arrange() {
    get(throwCountLabel).adjustSize();
}

// Form calls this each time the controls are built, including after the pupil closes the window
// and it is opened again, so the lists are hooked to the histories again each time.
void SimulationWindow::load() {
    // The die's tab is in front when the window opens.
    get(experimentTabs).setCurrentIndex(1);
    // The lists show the histories, one byte an outcome: its code, whose text is made when a line
    // is shown. Each selects its last line as it grows.
    ListBox& coinList = get(coinHistoryList);
    // Set before the lines are attached, so the list already follows its end when the history's
    // contents arrive.
    coinList.followEnd();
    coinList.showLines(std::make_unique<HistoryLines>(
        m_histories.coin, QStringList{fromUtf8(coinText(Coin::Pile)), fromUtf8(coinText(Coin::Face))},
        coinList));
    // The texts are in the order of the bytes appended in throwDie(): face − 1, so index 0 is face
    // 1.
    QStringList faces;
    for (int face = 1; face <= 6; ++face)
        faces << fromUtf8(faceText(face));
    ListBox& dieList = get(dieHistoryList);
    dieList.followEnd();
    dieList.showLines(std::make_unique<HistoryLines>(m_histories.die, faces, dieList));
}

// Form calls this after discarding the closed window. The counts and the last outcomes are kept;
// only what was still waiting to be shown and the histories are dropped.
void SimulationWindow::afterCloseByPupil() {
    // What had still to be shown went with the closed window; the rebuilt one shows its layout
    // until the next toss or throw.
    m_coinShowPending = false;
    m_pipsShowPending = false;
    // The histories went with the window.
    m_histories.coin.clear();
    m_histories.die.clear();
}

// At most one zero-delay timer is queued at a time. However many tosses or throws happen before
// events next run, they lead to a single showNow() with the latest values.
void SimulationWindow::showLater() {
    if (m_showQueued)
        return;
    m_showQueued = true;
    // The timer is tied to this object, so the lambda does not run if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_showQueued = false;
        showNow();
    });
}

// Writes only what is pending, then clears the flag. A later call with nothing pending leaves the
// labels and pips as they are, apart from the histories' announce calls.
void SimulationWindow::showNow() {
    // A series adds throws far faster than anyone can see: whoever follows the histories reads
    // what was added when the window shows it, not at every throw.
    m_histories.coin.announce(m_seriesUnderWay);
    m_histories.die.announce(m_seriesUnderWay);
    if (m_coinShowPending) {
        m_coinShowPending = false;
        const NumberFormat& numbers = program().numbers();
        // The total is recomputed from the two counts, so the counts alone define what is shown.
        const std::int64_t total = m_pileCount + m_faceCount;
        setTextOf(coinResultLabel, coinText(m_coinResult));
        setTextOf(tossCountLabel, NumberFormat::integerText(total));
        setTextOf(pileCountLabel, NumberFormat::integerText(m_pileCount));
        setTextOf(faceCountLabel, NumberFormat::integerText(m_faceCount));
        // When coinPercent() gives no value, the percentage labels keep their previous text.
        if (const auto piles = coinPercent(m_pileCount, total))
            showPercent(get(pilePercentLabel), numbers, *piles);
        if (const auto faces = coinPercent(m_faceCount, total))
            showPercent(get(facePercentLabel), numbers, *faces);
    }
    if (m_pipsShowPending) {
        m_pipsShowPending = false;
        // Bit i of the pip set says whether pips[i] is shown, in the order given in the header.
        const std::uint8_t shown = pipsOf(m_lastFace);
        for (std::size_t i = 0; i < pips.size(); ++i)
            get(pips[i]).setVisible((shown >> i) & 1U);
        // The pips are a drawing: the throw button says in words which face they show.
        get(dieThrowButton).setAccessibleDescription(QStringLiteral("Face %1").arg(m_lastFace));
    }
}

// One draw from the program's source decides the outcome. The outcome's value, as a byte, is what
// HistoryLines turns into text with the list built in load().
void SimulationWindow::tossOnce() {
    const Coin outcome = coinToss(program().draws().draw());
    m_coinResult = outcome;
    m_histories.coin.append(std::uint8_t(outcome));
    // Increments whichever count matches the outcome.
    ++(outcome == Coin::Face ? m_faceCount : m_pileCount);
    m_coinShowPending = true;
    showLater();
}

// tossOnce() queues a deferred show; showNow() displays at once and clears the pending flag, so
// when the queued timer fires the coin's labels are already up to date.
void SimulationWindow::tossCoin() {
    tossOnce();
    showNow();
}

// Lengths of zero or below give an empty loop, and showNow() still runs.
void SimulationWindow::tossCoinSeries() {
    const QString answer =
        program().dialogs().input(QStringLiteral("Combien de lancés ?"), QStringLiteral("nombre de lancés"));
    // A cancelled box, or an answer that is not a whole number, tosses nothing.
    const std::optional<std::int32_t> length = program().numbers().toInt32(toUtf8(answer));
    if (!length)
        return;
    m_seriesLength = *length;
    Pump& pump = program().pump();
    {
        // Sets the flag for the block and restores its previous value on leaving, including on the
        // early return.
        const QScopedValueRollback underWay(m_seriesUnderWay, true);
        // The 64-bit counter can pass the largest int32 length without overflowing.
        for (std::int64_t i = 1; i <= *length; ++i) {
            // Events run before each toss: the window stays responsive and a queued show can
            // appear. If the program ended meanwhile, the loop stops without touching the window
            // again.
            pump();
            if (program().ended())
                return;
            tossOnce();
        }
    }
    // Called after the block, so the flag is back to its earlier value for this last show.
    showNow();
}

// The flush comes before the reset so the labels show the last toss and not zero counts. After
// this, percentages are taken from the next toss onwards.
void SimulationWindow::clearCoin() {
    // The labels keep what the last toss showed.
    showNow();
    m_histories.coin.clear();
    m_pileCount = 0;
    m_faceCount = 0;
}

// Only n > 1 counts as a series. An n of zero or below throws nothing. The 64-bit counter cannot
// overflow for any int32 n.
void SimulationWindow::throwDie(std::int32_t n) {
    Pump& pump = program().pump();
    Draws& draws = program().draws();
    const QScopedValueRollback underWay(m_seriesUnderWay, n > 1);
    for (std::int64_t i = 1; i <= n; ++i) {
        pump();
        if (program().ended())
            return;
        // face is taken to be 1 to 6: it indexes m_faceCounts and the history texts with face − 1.
        const int face = dieFace(draws.draw());
        m_histories.die.append(std::uint8_t(face - 1));
        ++m_faceCounts[std::size_t(face - 1)];
        m_lastFace = face;
        // During a throw only the pips are deferred; the percentages and the total wait for
        // showDieStatistics().
        m_pipsShowPending = true;
        showLater();
    }
}

// Flushes the pips, then recomputes the total from the six counts.
void SimulationWindow::showDieStatistics() {
    showNow();
    m_dieTotal = std::accumulate(m_faceCounts.begin(), m_faceCounts.end(), std::int64_t{0});
    // With no throw counted the percentages keep what they show.
    for (int face = 1; face <= 6; ++face)
        if (const auto percent = diePercent(m_faceCounts[std::size_t(face - 1)], m_dieTotal))
            showPercent(get(facePercentLabels[std::size_t(face - 1)]), program().numbers(), *percent);
    // Refitted because the caption's width grows with the total's digits.
    Label& total = get(throwCountLabel);
    total.setCaption(fromUtf8(NumberFormat::integerText(m_dieTotal)));
    total.adjustSize();
}

// A pump inside throwDie() may end the program. The statistics and the spoken face are only
// produced if it is still running.
void SimulationWindow::throwDieOnce() {
    throwDie(1);
    if (!program().ended()) {
        showDieStatistics();
        announce(QStringLiteral("Face %1").arg(m_lastFace));
    }
}

// A cancelled box or a non-integer answer throws nothing. A series ends with the statistics but,
// unlike a single throw, no spoken face.
void SimulationWindow::throwDieSeries() {
    const QString answer = program().dialogs().input(QStringLiteral("Entrer le nombre de lancés"),
                                                     QStringLiteral("Nombre de lancés"));
    const std::optional<std::int32_t> n = program().numbers().toInt32(toUtf8(answer));
    if (!n)
        return;
    throwDie(*n);
    if (!program().ended())
        showDieStatistics();
}

// The counts and the total go back to zero, and the total label is reset and refitted. The pips
// and the percentages stay as they are.
void SimulationWindow::clearDie() {
    // The pips and the percentages keep what they show.
    showNow();
    m_histories.die.clear();
    m_faceCounts = {};
    m_dieTotal = 0;
    Label& total = get(throwCountLabel);
    total.setCaption(QStringLiteral("0"));
    total.adjustSize();
}

// The frequencies window first switches to the chosen experiment, then opens beside this one. This
// window may be moved to make room, but only when the other is not yet visible.
void SimulationWindow::showFrequencies(Experiment experiment) {
    auto& frequencies = program().get<FrequenciesWindow>();
    frequencies.follow(experiment);
    frequencies.showBesideMovingAnchor(*this);
}

void SimulationWindow::showCoinFrequencies() {
    showFrequencies(Experiment::Coin);
}

void SimulationWindow::showDieFrequencies() {
    showFrequencies(Experiment::Die);
}
