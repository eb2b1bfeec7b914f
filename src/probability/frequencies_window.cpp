// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "probability/frequencies_window.h"

#include "probability/rules/combination_steps.h"
#include "shell/input_filters.h"
#include "shell/program.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/chart_view.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/keyboard_access.h"

#include <QTimer>

#include <array>
#include <chrono>
#include <vector>

namespace {
using namespace ui;
using namespace probability;
using W = FrequenciesWindow;
using Clock = std::chrono::steady_clock;

// Bold headings for the two parts of the window.
const FontSpec kHeading{.points = 12, .bold = true};
constexpr Qt::Alignment kMiddleLeft = Qt::AlignLeft | Qt::AlignVCenter;
// A run of samples shows how far it has gone once it has taken this long, then this often.
constexpr auto kProgressAfter = std::chrono::milliseconds(250);
// So a run shorter than kProgressAfter shows no progress at all.
constexpr auto kProgressEvery = std::chrono::milliseconds(200);
// While a series runs, the law's chart and sentence show a change a while after it came (the
// pace, kLawShowPace: ten pictures a second at most), or later when painting the chart would take more
// than a 25th of the time: the throws come first. A series of a million die throws (about 60 ms)
// is shown once, when it ends.
constexpr int kLawChartCostShare = 25;

std::span<const ControlRow> controls() {
    // Static rows: the returned span stays valid for the program's life.
    static const ControlRow rows[] = {
        {.control = label("Label3"),
         .caption = "Loi des grands nombres",
         .rect = {240, 120, 4200, 330},
         .font = kHeading,
         .alignment = kMiddleLeft},
        {.control = W::successLabel,
         .caption = "Succès :",
         .rect = {4440, 135, 1860, 300},
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.control = W::faceBox,
         .rect = {6420, 120, 2310, 330},
         .accessibleName = "Face comptée comme succès"},
        {.control = W::lawChart, .rect = {240, 540, 8490, 2700}, .accessibleName = "Loi des grands nombres"},
        {.control = W::lastFrequencyLabel, .rect = {240, 3300, 6060, 300}, .alignment = kMiddleLeft},
        {.control = W::logScaleBox,
         .caption = "Échelle logarithmique",
         .rect = {6420, 3300, 2310, 300},
         .handler = call(&W::chooseScale)},
        {.control = label("Label5"),
         .caption = "Fluctuation d'échantillonnage",
         .rect = {240, 3720, 5000, 330},
         .font = kHeading,
         .alignment = kMiddleLeft},
        {.control = label("Label6"),
         .caption = "Nombre d'échantillons N",
         .rect = {240, 4140, 2340, 300},
         .alignment = kMiddleLeft},
        {.control = W::sampleCountBox,
         .caption = "100",
         .rect = {2580, 4110, 1200, 330},
         .handler = call(&W::checkSampleCount)},
        {.control = label("Label7"),
         .caption = "Taille des échantillons n",
         .rect = {3960, 4140, 2280, 300},
         .alignment = kMiddleLeft},
        {.control = W::sampleSizeBox,
         .caption = "100",
         .rect = {6240, 4110, 1200, 330},
         .handler = call(&W::checkSampleSize)},
        {.control = W::simulateButton,
         .caption = "Simuler",
         .rect = {7620, 4080, 1110, 390},
         .handler = call(&W::simulateSamples)},
        {.control = W::samplesChart,
         .rect = {240, 4560, 8490, 2700},
         .accessibleName = "Fluctuation d'échantillonnage"},
        {.control = W::detailButton,
         .caption = "Détail",
         .rect = {7620, 3660, 1110, 390},
         .accessibleName = "Détail du calcul",
         .handler = call(&W::showDetails)},
        {.control = W::proportionLabel, .rect = {240, 7320, 8490, 540}, .wordWrap = true, .announceAs = "%1"},
    };
    return rows;
}

} // namespace

const WindowDescription& FrequenciesWindow::description() {
    // Built once; the simulate button is the main button and F1 presses the detail button.
    static const WindowDescription window{
        .name = windowName,
        .title = "Fréquences",
        .border = FormWindow::Border::FixedSingle,
        .width = 8970,
        .height = 7980,
        .backColor = colours::silver,
        .accessibleName = "Fréquences des échantillons",
        .mainButton = W::simulateButton,
        .f1Presses = W::detailButton,
        .controls = controls(),
    };
    return window;
}

// The window reads the program's shared histories and never owns them.
FrequenciesWindow::FrequenciesWindow(Program& program)
    : Form(program, description())
    , m_histories(program.model<SimulationHistories>()) {
    // The pictures point at the window's own trace and samples, so a refresh draws their latest
    // state without any copy.
    m_lawPicture.trace = &m_trace;
    m_lawPicture.decimalSeparator = program.numbers().decimalSeparator();
    m_samplesPicture.samples = &m_samples;
    m_samplesPicture.decimalSeparator = program.numbers().decimalSeparator();
    // Single-shot: only one paced picture waits at a time, and showLaw starts the timer only while
    // it is idle.
    m_lawShowTimer.setSingleShot(true);
    connect(&m_lawShowTimer, &QTimer::timeout, this, [this] {
        // The timer can fire after the controls are gone; the trace stays current, but nothing is
        // drawn then.
        if (hasControls())
            showLaw();
    });
}

// A window still followed leaves its history's observers, so the history never calls a destroyed
// window.
FrequenciesWindow::~FrequenciesWindow() {
    if (m_followed)
        m_followed->removeObserver(this);
}

void FrequenciesWindow::load() {
    // The six faces, fixed by the list and not typed.
    ComboBox& faces = get(faceBox);
    faces.setEditable(false);
    for (int face = 1; face <= 6; ++face)
        faces.addItem(QStringLiteral("Face %1").arg(face));
    // Faces run from 1 to 6 and items from 0, so face 3 is item 2.
    faces.setCurrentIndex(m_face - 1);
    // Screen readers say the box by its label, « Succès : », in place of the face it shows: the
    // label's spoken name carries the face too.
    Label& success = get(successLabel);
    success.setBuddy(&faces);
    // Names the label « Succès : Face 3 », say, whenever the face shown changes.
    const auto nameLabel = [&success, &faces] {
        success.setAccessibleName(success.caption() + QLatin1Char(' ') + faces.currentText());
    };
    nameLabel();
    // The label is the connection's context, so the connection ends with the label.
    connect(&faces, &QComboBox::currentIndexChanged, &success, nameLabel);
    // Changing the face re-reads the history through chooseFace.
    connect(&faces, &QComboBox::currentIndexChanged, this, [this](int index) { chooseFace(index); });
    // The scale follows the box, which a window built afresh shows unticked.
    followScaleBox();
    get(lawChart).setPicture(&m_lawPicture);
    get(samplesChart).setPicture(&m_samplesPicture);
    // Tab stops on the charts, so that screen readers say what they show (their descriptions).
    new KeyboardAccess(&get(lawChart), {});
    new KeyboardAccess(&get(samplesChart), {});
    // The first pictures, drawn from the state the window already holds.
    showLaw();
    showSamples();
}

// A finished run's samples are left as they are; only a run still going is stopped and dropped.
void FrequenciesWindow::afterCloseByPupil() {
    // Closing the window stops a run of samples; what it had drawn goes with it.
    if (m_running) {
        // Bumping m_run makes the running loop in simulateSamples return after its next pump().
        stopSampling();
        m_samples = {};
    }
}

// Following the same history again does nothing; otherwise the window moves its observer from the
// old history to the new one.
void FrequenciesWindow::follow(Experiment experiment) {
    OutcomeHistory& history = m_histories.of(experiment);
    if (m_followed == &history)
        return;
    if (m_followed)
        m_followed->removeObserver(this);
    m_followed = &history;
    history.addObserver(this);
    // Samples depend on the experiment's chance, so they are dropped only when the experiment
    // changes.
    if (m_experiment != experiment) {
        // The samples were of the other experiment.
        stopSampling();
        m_samples = {};
    }
    m_experiment = experiment;
    // The new history is read from its first throw.
    readHistory();
    if (hasControls())
        showSamples();
}

// For a coin the success is Pile's code; for a die it is the face's index, so face 3 has code 2.
std::uint8_t FrequenciesWindow::successCode() const {
    return m_experiment == Experiment::Coin ? std::uint8_t(Coin::Pile) : std::uint8_t(m_face - 1);
}

// Reduced fractions: a coin's side has 1/2, a die's face 1/6.
Chance FrequenciesWindow::chance() const {
    return m_experiment == Experiment::Coin ? Chance{1, 2} : Chance{1, 6};
}

QString FrequenciesWindow::successName() const {
    return m_experiment == Experiment::Coin ? QStringLiteral("PILE")
                                            : QStringLiteral("la face %1").arg(m_face);
}

// The counts behind the sentence: the success and the other outcomes, their frequencies as
// fractions, and the band p ± 1/√n.
void FrequenciesWindow::explainLaw(std::int64_t throws, std::int64_t successes, Chance p) {
    // Two outcomes only: the success, and all the rest with the remaining probability, 5/6 for a
    // die and 1/2 for a coin.
    const bool coin = m_experiment == Experiment::Coin;
    const std::string success = successName().toStdString();
    std::vector<probability::Outcome> outcomes{{.name = coin ? "PILE" : "La face " + std::to_string(m_face),
                                                .count = successes,
                                                .probabilityNum = p.numerator,
                                                .probabilityDen = p.denominator},
                                               {.name = coin ? "FACE" : "Les autres faces",
                                                .count = throws - successes,
                                                .probabilityNum = p.denominator - p.numerator,
                                                .probabilityDen = p.denominator}};
    explain(probability::frequencySteps(
        program().numbers(), "Fréquence de " + success + " après " + std::to_string(throws) + " lancers",
        outcomes));
}

// A full re-read, needed whenever what counts as a success changes, since the trace counts
// successes as it reads.
void FrequenciesWindow::readHistory() {
    m_trace.clear();
    m_throwsRead = 0;
    readNewThrows();
    if (hasControls())
        showLaw();
}

// True when the trace changed; only codes past m_throwsRead are read, so a growing history costs
// no more than its new throws.
bool FrequenciesWindow::readNewThrows() {
    const std::size_t length = m_followed ? m_followed->size() : 0;
    if (length == m_throwsRead)
        return false;
    // A history shorter than what was read cannot be extended, so the trace is rebuilt from its
    // start.
    if (length < m_throwsRead) { // emptied without a word: start again
        m_trace.clear();
        m_throwsRead = 0;
    }
    if (length > m_throwsRead) {
        // The history's codes, a block at a time.
        std::vector<std::uint8_t> block(std::min<std::size_t>(length - m_throwsRead, 1 << 16));
        const std::uint8_t success = successCode();
        while (m_throwsRead < length) {
            // For 150,000 new codes from 0 the blocks are [0, 65,536), [65,536, 131,072) and
            // [131,072, 150,000).
            const std::size_t end = std::min(length, m_throwsRead + block.size());
            m_followed->copy(m_throwsRead, end, block.data());
            m_trace.add(std::span(block).first(end - m_throwsRead), success);
            m_throwsRead = end;
        }
    }
    return true;
}

// The trace is brought up to date even while the window has no controls, so it is current when the
// window opens again.
void FrequenciesWindow::historyGrew(const OutcomeHistory&, bool seriesGoesOn) {
    const bool changed = readNewThrows();
    if (!hasControls())
        return;
    // With nothing new, a paced picture still waiting is drawn at once when the series ends,
    // rather than after its delay.
    if (changed || (!seriesGoesOn && m_lawShowTimer.isActive())) // a series' end is shown at once
        showLaw(seriesGoesOn);
}

// The trace restarts empty, matching the emptied history.
void FrequenciesWindow::historyCleared(const OutcomeHistory&) {
    m_trace.clear();
    m_throwsRead = 0;
    if (hasControls())
        showLaw();
}

// Index −1 is what a combo box reports with no current item; choosing the face already shown
// re-reads nothing.
void FrequenciesWindow::chooseFace(int index) {
    if (index < 0 || index > 5 || index + 1 == m_face)
        return;
    m_face = index + 1;
    readHistory();
}

// The scale is read from the box before the chart is drawn with it.
void FrequenciesWindow::chooseScale() {
    followScaleBox();
    showLaw();
}

void FrequenciesWindow::followScaleBox() {
    // The chart's scale is stored in its picture and used at the next refresh.
    m_lawPicture.scale = get(logScaleBox).isChecked() ? AxisScale::Logarithmic : AxisScale::Linear;
}

// When paced, only a timer is started: its delay is the larger of the pace and kLawChartCostShare
// times the chart's last paint cost, and a timer already running keeps its own delay.
void FrequenciesWindow::showLaw(bool paced) {
    if (paced) {
        if (!m_lawShowTimer.isActive()) {
            const auto every =
                std::max<Clock::duration>(m_lawShowPace, kLawChartCostShare * m_lawPicture.paintCost);
            // Rounded up to whole milliseconds, so the delay is never shorter than the one
            // computed.
            m_lawShowTimer.start(std::chrono::ceil<std::chrono::milliseconds>(every));
        }
        return;
    }
    // A direct show draws the latest state, so a paced one still waiting is cancelled.
    m_lawShowTimer.stop();
    const bool die = m_experiment == Experiment::Die;
    Label& success = get(successLabel);
    // For a coin the face box is hidden and the label names the success itself.
    success.setCaption(die ? QStringLiteral("Succès :") : QStringLiteral("Succès : PILE"));
    get(faceBox).setVisible(die);

    const Chance p = chance();
    QString sentence;
    // No frequency without throws; the sentence then tells the pupil where to throw.
    if (const auto f = m_trace.frequency()) {
        const std::int64_t n = m_trace.throws();
        sentence = QStringLiteral("Après %1 %2 : fréquence de %3 : %4")
                       .arg(groupedText(n), n == 1 ? QStringLiteral("lancer") : QStringLiteral("lancers"),
                            successName(), decimalText(*f, 4, program().numbers().decimalSeparator()));
        // The detail follows each picture, so it always matches the sentence.
        explainLaw(n, m_trace.successes(), p);
    } else {
        sentence = die ? QStringLiteral("Aucun lancer : lancez le dé dans la fenêtre de simulation.")
                       : QStringLiteral("Aucun lancer : lancez la pièce dans la fenêtre de simulation.");
    }
    get(lastFrequencyLabel).setCaption(sentence);
    m_lawPicture.p = p.value();
    // What screen readers say of the chart: the sentence, p, the band, and the scale when it is
    // logarithmic.
    m_lawPicture.said = sentence + QStringLiteral(" ; probabilité p = %1 ; la fréquence se rapproche de p, "
                                                  "entre les courbes p − 1/√n et p + 1/√n%2.")
                                       .arg(die ? QStringLiteral("1/6") : QStringLiteral("1/2"),
                                            m_lawPicture.scale == AxisScale::Logarithmic
                                                ? QStringLiteral(" ; n en échelle logarithmique")
                                                : QString());
    get(lawChart).refresh();
}

void FrequenciesWindow::showSamples() {
    QString sentence;
    const char separator = program().numbers().decimalSeparator();
    // With no percent the sentence stays empty, which empties the label.
    if (const auto percent = wholePercent(m_samples.inside, m_samples.count())) {
        const double p = m_samples.chance.value();
        const double n = double(m_samples.size);
        // Four decimals, or as many more as it takes to tell the band's ends apart.
        int decimals = 4;
        // At most 12 decimals, so a band too narrow to tell apart still ends the loop.
        while (decimals < 12 && decimalText(bandLow(p, n), decimals, separator) ==
                                    decimalText(bandHigh(p, n), decimals, separator))
            ++decimals;
        sentence = QStringLiteral("%1 % des échantillons ont une fréquence dans l'intervalle [p − 1/√n ; p + "
                                  "1/√n]\n(%2 sur %3 ; p = %4 et n = %5 : [%6 ; %7])")
                       .arg(*percent)
                       .arg(groupedText(m_samples.inside), groupedText(m_samples.count()),
                            m_samples.chance.denominator == 2 ? QStringLiteral("1/2") : QStringLiteral("1/6"),
                            groupedText(m_samples.size), decimalText(bandLow(p, n), decimals, separator),
                            decimalText(bandHigh(p, n), decimals, separator));
    }
    setTextOf(proportionLabel, toUtf8(sentence));
    // The spoken text is a single line: the label's line break becomes a space.
    m_samplesPicture.said = sentence.isEmpty()
                                ? QStringLiteral("Aucun échantillon : choisissez N et n, puis « Simuler ».")
                                : QString(sentence).replace(u'\n', u' ');
    get(samplesChart).refresh();
}

// Progress replaces the sentence in the label until showSamples writes it again.
void FrequenciesWindow::showProgress(std::int64_t done, std::int64_t total) {
    get(proportionLabel)
        .setCaption(QStringLiteral("Simulation en cours : %1 échantillons sur %2 (%3 %)")
                        .arg(groupedText(done), groupedText(total))
                        .arg(int(done * 100 / std::max<std::int64_t>(total, 1))));
    m_samplesPicture.said = get(proportionLabel).caption();
    get(samplesChart).refresh();
}

void FrequenciesWindow::checkSampleCount() {
    // Both boxes keep whole numbers only as they are typed.
    boxFilters::apply(*this, sampleCountBox, boxFilters::wholeNumbers);
}

void FrequenciesWindow::checkSampleSize() {
    boxFilters::apply(*this, sampleSizeBox, boxFilters::wholeNumbers);
}

// Accepts a value from 1 to `most`; anything else shows the complaint, then focuses the box and
// selects its text for retyping.
std::optional<std::int32_t> FrequenciesWindow::readWhole(const ui::Ref<TextBox>& box, std::int32_t most,
                                                         const QString& complaint) {
    const std::optional<std::int32_t> value = program().numbers().toInt32(textOf(box));
    if (value && *value >= 1 && *value <= most)
        return value;
    program().message(complaint);
    // The message let events run: the window may have been closed meanwhile.
    TextBox& reached = get(box);
    reached.setFocus();
    reached.selectAll();
    return std::nullopt;
}

void FrequenciesWindow::stopSampling() {
    // A new run number, so a loop holding the old one ends at its next check.
    ++m_run;
    m_running = false;
    if (hasControls())
        get(simulateButton).setEnabled(true);
}

void FrequenciesWindow::simulateSamples() {
    // pump() lets a press on the button run this again during a run; that press does nothing.
    if (m_running)
        return;
    // kMostSamples bounds N, and the complaint gives the range it accepts.
    const auto count =
        readWhole(sampleCountBox, kMostSamples,
                  QStringLiteral("Le nombre d'échantillons N doit être un nombre entier de 1 à 1 000 000."));
    if (!count)
        return;
    // A count is checked before the size, so a wrong count is the only complaint shown.
    const auto size = readWhole(
        sampleSizeBox, INT32_MAX,
        QStringLiteral("La taille n des échantillons doit être un nombre entier de 1 à 2 147 483 647."));
    if (!size)
        return;

    // The loop keeps its own run number and compares it with m_run after each pump().
    const int run = ++m_run;
    m_running = true;
    // The button that has the keyboard stays enabled (a press meanwhile does nothing): disabled,
    // it would send the keyboard, and the screen reader with it, to the next control.
    if (!get(simulateButton).hasFocus())
        get(simulateButton).setEnabled(false);
    // Fresh samples with this run's size and chance; reserve() fits all N before the loop.
    m_samples = {.size = *size, .chance = chance(), .successes = {}, .inside = 0};
    m_samples.successes.reserve(std::size_t(*count));
    // Shown at once, so the previous run's sentence and chart do not linger.
    showSamples();
    // The draw is set up once for the size and p, then gives one sample a call.
    const SampleDraw draw = m_sampler(*size, m_samples.chance.value());
    Pump& pump = program().pump();
    const auto start = Clock::now();
    auto shown = start;
    for (std::int32_t i = 0; i < *count; ++i) {
        // Events run only when the pump is due, not after every sample.
        if (pump.due()) {
            const auto now = Clock::now();
            // Progress appears after kProgressAfter, then at most once every kProgressEvery, and
            // only while the window has controls.
            if (now - start >= kProgressAfter && now - shown >= kProgressEvery && hasControls()) {
                showProgress(i, *count);
                shown = now;
            }
            pump();
            // Closed, ended, or the experiment changed meanwhile: this run is over.
            if (program().ended() || run != m_run)
                return;
        }
        m_samples.add(draw());
    }
    // Reached only when every sample was drawn without interruption.
    m_running = false;
    get(simulateButton).setEnabled(true);
    showSamples();
}
