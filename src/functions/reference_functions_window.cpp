// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/reference_functions_window.h"

#include "shell/program.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/keyboard_access.h"
#include "shell/toolkit/picture_box.h"

#include <QEvent>
#include <QKeyEvent>

#include <cmath>
#include <vector>

namespace {
using namespace ui;
using namespace functions;
using W = ReferenceFunctionsWindow;

// Shown in the help box while the pupil matches value tables to curves; load() puts it back each
// time the window is built.
const QString kMatchingHelp =
    QStringLiteral("AIDE: Cliquer sur un tableau puis sur la courbe correspondante");
// Replaces the matching help once endMatchingStage has hidden the tables and shown the labels.
const QString kDraggingHelp = QStringLiteral("AIDE: Faire glisser les fonctions sous les courbes");
// The text of the message box that closes the matching stage.
const QString kWellDone = QStringLiteral("THAT'S RIGHT !!! LET'S GO NEXT EXERCICE (without value tabs)");

// Everything the window shows of one function, in the order of the function indices.
struct FunctionControls {
    // All rectangles are in twips. The table is placed first and is moved beside its curve once
    // matched.
    TwipsRect valueTable;
    TwipsRect curve;
    TwipsRect variationTable;
    TwipsRect label;
    const char* caption;
    const char* valuePicture;
    const char* curvePicture;
    const char* variationPicture;
    // What a screen reader says of each picture. The tables are named by their function's letter
    // and the curves by their place, and the curves are described by their shape, so that nothing
    // gives the matches away; the table of variation, shown once the match is made, names its
    // function.
    const char* valueName;
    const char* values;    // the two rows of the table, cell by cell
    const char* valueNote; // the note under the table, seen once the table is matched; may be empty
    const char* curveName;
    const char* curveShape;
    const char* variationName;
    const char* variation; // the rows of the table, arrows included
    const char* labelSpoken;
};

// Entries run square, cube, square root, inverse. Every control array is indexed the same way, so
// entry i describes valueTables[i], curves[i], variationTables[i] and functionLabels[i].
const FunctionControls kFunctions[kFunctionCount] = {
    {.valueTable = {6840, 1440, 6600, 735},
     .curve = {240, 2400, 1935, 2055},
     .variationTable = {4440, 2520, 5595, 1740},
     .label = {4200, 1200, 1500, 495},
     .caption = " f(x) = x2",
     .valuePicture = ":/functions/values_square.svg",
     .curvePicture = ":/functions/curve_square.svg",
     .variationPicture = ":/functions/variation_square.svg",
     .valueName = "Tableau de valeurs de f(x)",
     .values = "x : -4 ; -3 ; -2 ; -1 ; -0,5 ; 0 ; 0,5 ; 1 ; 2 ; 3 ; 4. f(x) : 16 ; 9 ; 4 ; 1 ; 0,25 ; 0 ; "
               "0,25 ; 1 ; 4 ; 9 ; 16",
     .valueNote = "",
     .curveName = "Courbe 1",
     .curveShape =
         "Courbe en forme de U, symétrique par rapport à l'axe des ordonnées, passant par l'origine",
     .variationName = "Tableau de variation de f(x) = x au carré",
     .variation = "x de -4 à 0 : flèche descendante, f(x) décroît de 16 à 0 ; x de 0 à +4 : flèche montante, "
                  "f(x) croît de 0 à 16",
     .labelSpoken = "f(x) = x au carré"},
    {.valueTable = {0, 1440, 6600, 735},
     .curve = {360, 4680, 1695, 1815},
     .variationTable = {4320, 4680, 5730, 1530},
     .label = {3120, 480, 1500, 495},
     .caption = " f(x) = x3",
     .valuePicture = ":/functions/values_cube.svg",
     .curvePicture = ":/functions/curve_cube.svg",
     .variationPicture = ":/functions/variation_cube.svg",
     .valueName = "Tableau de valeurs de g(x)",
     .values = "x : -3 ; -2 ; -1 ; -0,5 ; 0 ; 0,5 ; 1 ; 2 ; 3. g(x) : -27 ; -8 ; -1 ; -0,13 ; 0 ; 0,13 ; 1 ; "
               "8 ; 27",
     .valueNote = "",
     .curveName = "Courbe 2",
     .curveShape =
         "Courbe toujours croissante, symétrique par rapport à l'origine, presque plate près de l'origine",
     .variationName = "Tableau de variation de g(x) = x au cube",
     .variation = "x de -3 à +3 : flèche montante, g(x) croît de -27 à +27",
     .labelSpoken = "f(x) = x au cube"},
    {.valueTable = {0, 480, 6615, 765},
     .curve = {240, 6720, 2055, 1455},
     .variationTable = {4320, 6600, 5730, 1530},
     .label = {1920, 1200, 1500, 495},
     .caption = " f(x) = Vx",
     .valuePicture = ":/functions/values_square_root.svg",
     .curvePicture = ":/functions/curve_square_root.svg",
     .variationPicture = ":/functions/variation_square_root.svg",
     .valueName = "Tableau de valeurs de h(x)",
     .values =
         "x : -2,5 ; -1 ; 0 ; 0,25 ; 1 ; 4 ; 9 ; 16. h(x) : interdite ; interdite ; 0 ; 0,5 ; 1 ; 2 ; 3 ; 4",
     .valueNote = "case barrée : valeurs interdites. Pourquoi? On ne peut pas calculer la racine carrée d’un "
                  "nombre négatif",
     .curveName = "Courbe 3",
     .curveShape =
         "Courbe partant de l'origine, croissante, de plus en plus lentement, seulement pour x positif",
     .variationName = "Tableau de variation de h(x) = racine carrée de x",
     .variation = "x de 0 à 16 : flèche montante, h(x) croît de 0 à 4",
     .labelSpoken = "f(x) = racine carrée de x"},
    {.valueTable = {6840, 480, 7320, 825},
     .curve = {240, 8400, 2175, 1695},
     .variationTable = {4320, 8520, 5730, 1530},
     .label = {3120, 1920, 1500, 495},
     .caption = " f(x) = 1/x",
     .valuePicture = ":/functions/values_inverse.svg",
     .curvePicture = ":/functions/curve_inverse.svg",
     .variationPicture = ":/functions/variation_inverse.svg",
     .valueName = "Tableau de valeurs de i(x)",
     .values = "x : -10 ; -5 ; -1 ; -0,5 ; -0,25 ; 0 ; 0,25 ; 0,5 ; 1 ; 5 ; 10. i(x) : -0,1 ; -0,2 ; -1 ; -2 "
               "; -4 ; interdite ; 4 ; 2 ; 1 ; 0,2 ; 0,1",
     .valueNote = "case barrée : valeurs interdites. Pourquoi? Car on ne sait pas diviser par zéro",
     .curveName = "Courbe 4",
     .curveShape = "Courbe en deux branches séparées par l'axe des ordonnées, l'une en haut à droite, "
                   "l'autre en bas à gauche",
     .variationName = "Tableau de variation de i(x) = 1 sur x",
     .variation = "x de -10 à 0 : flèche descendante, i(x) décroît de -0,1 à -∞ ; double barre sous 0, "
                  "valeur interdite ; x de 0 à +10 : flèche descendante, i(x) décroît de +∞ à 0,1",
     .labelSpoken = "f(x) = 1 sur x"},
};

// The reading order of the arrays' items, for Tab: the tables and the labels of the top band
// from the top left, the curves from the top down.
constexpr int kTableOrder[kFunctionCount] = {SquareRoot, Inverse, Cube, Square};
// kLabelOrder[0] is also the label that chooseCurve focuses first when the drag stage begins.
constexpr int kLabelOrder[kFunctionCount] = {Cube, SquareRoot, Square, Inverse};

// Added to each label's accessible description, for the keyboard way of placing it: choose it,
// then activate a curve.
const QString kLabelHint =
    QStringLiteral("Entrée pour la choisir, puis Entrée sur une courbe pour l'y placer.");

std::span<const ControlRow> controls() {
    // A lambda fills the vector once. The rows come in groups: the help box, then all value
    // tables, all curves, all variation tables, and all labels. Each handler is bound to its own
    // index i.
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> rows = {
            {.control = W::helpBox,
             .caption = "Text1",
             .rect = {0, 0, 9975, 375},
             .font = {.points = 12, .bold = true},
             .readOnly = true,
             .accessibleName = "Aide"},
        };
        // Clicking a value table makes it the selected one; matchCurve then checks that selection.
        for (int i = 0; i < kFunctionCount; ++i) {
            const FunctionControls& f = kFunctions[i];
            rows.push_back({.control = W::valueTables[i],
                            .rect = f.valueTable,
                            .picture = f.valuePicture,
                            .accessibleName = QString::fromUtf8(f.valueName),
                            .handler = call(&W::selectTable, i)});
        }
        // Clicking a curve tries to match the selected table to it.
        for (int i = 0; i < kFunctionCount; ++i) {
            const FunctionControls& f = kFunctions[i];
            rows.push_back({.control = W::curves[i],
                            .rect = f.curve,
                            .picture = f.curvePicture,
                            .accessibleName = QString::fromUtf8(f.curveName),
                            .handler = call(&W::matchCurve, i)});
        }
        // Variation tables start hidden; a label dropped and placed on its own curve reveals the
        // one with the same index.
        for (int i = 0; i < kFunctionCount; ++i) {
            const FunctionControls& f = kFunctions[i];
            rows.push_back({.control = W::variationTables[i],
                            .rect = f.variationTable,
                            .picture = f.variationPicture,
                            .visible = false,
                            .accessibleName = QString::fromUtf8(f.variationName)});
        }
        // Labels start hidden until the matching stage ends. The three mouse handlers feed m_drag
        // with the button and the press coordinates.
        for (int i = 0; i < kFunctionCount; ++i) {
            const FunctionControls& f = kFunctions[i];
            rows.push_back({.control = W::functionLabels[i],
                            .caption = f.caption,
                            .rect = f.label,
                            .font = {.points = 13.5, .bold = true},
                            .backColor = colours::lightYellow,
                            .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                            .visible = false,
                            .onMouseDown = call(&W::pickUpLabel, i),
                            .onMouseMove = call(&W::dragLabel, i),
                            .onMouseUp = call(&W::dropLabel, i)});
        }
        return rows;
    }();
    return rows;
}

// Returns the top-left corner in twips as floats, the units LabelDrag works in.
Point positionOf(const QWidget& w) {
    const TwipsRect r = twips::placeOf(&w);
    return {.left = float(r.left), .top = float(r.top)};
}

// Rounds to the nearest twip (std::lround rounds halves away from zero, so 1234.5 becomes 1235)
// and keeps width and height.
void moveTo(QWidget& w, Point p) {
    TwipsRect r = twips::placeOf(&w);
    r.left = int(std::lround(p.left));
    r.top = int(std::lround(p.top));
    twips::place(&w, r);
}

} // namespace

const WindowDescription& ReferenceFunctionsWindow::description() {
    static const WindowDescription window{
        .name = windowName,
        .title = "Form3",
        .border = FormWindow::Border::FixedSingle,
        .width = 14385,
        .height = 10200,
        .backColor = colours::skyBlue,
        .accessibleName = "Les fonctions de référence : exercice",
        .controls = controls(),
    };
    return window;
}

ReferenceFunctionsWindow::ReferenceFunctionsWindow(Program& program)
    : Form(program, description()) {}

// Each build of the controls starts the exercise afresh: every table back in place, none selected
// and none matched, so what the pupil sees and what the window counts agree.
void ReferenceFunctionsWindow::load() {
    // m_builds counts the builds of the controls, so endMatchingStage can tell whether the window
    // was rebuilt while its message box was open.
    ++m_builds;
    m_matching = {};
    m_drag = {};
    m_chosenLabel.reset();
    m_messageOpen = false;
    // The help box is stretched to the full client width, whatever width the control table gave
    // it.
    TextBox& help = get(helpBox);
    TwipsRect r = twips::placeOf(&help);
    r.width = window().clientWidthTwips();
    twips::place(&help, r);
    help.setText(kMatchingHelp);
    // Lets eventFilter see the window's deactivate and hide events, and so cancel a drag in
    // progress.
    window().installEventFilter(this);
    setUpKeyboard();
}

void ReferenceFunctionsWindow::setUpKeyboard() {
    // Each item gets its description and a KeyboardAccess. Value tables select on activation,
    // curves go through chooseCurve, variation tables only take focus, and labels can be chosen
    // and released with Escape.
    for (int i = 0; i < kFunctionCount; ++i) {
        const FunctionControls& f = kFunctions[i];
        get(valueTables[i]).setAccessibleDescription(QString::fromUtf8(f.values));
        new KeyboardAccess(&get(valueTables[i]), {.activate = [this, i] { selectTable(i); }});
        get(curves[i]).setAccessibleDescription(QString::fromUtf8(f.curveShape));
        new KeyboardAccess(&get(curves[i]), {.activate = [this, i] { chooseCurve(i); }});
        // Shown once placed, a table of variation takes the focus only to be read.
        get(variationTables[i]).setAccessibleDescription(QString::fromUtf8(f.variation));
        new KeyboardAccess(&get(variationTables[i]), {});
        get(functionLabels[i]).setAccessibleName(QString::fromUtf8(f.labelSpoken));
        get(functionLabels[i]).setAccessibleDescription(kLabelHint);
        new KeyboardAccess(&get(functionLabels[i]),
                           {.activate = [this, i] { chooseLabel(i); },
                            .key =
                                [this, i](const QKeyEvent& key) {
                                    // Escape only clears the choice when this label is the chosen
                                    // one; otherwise it returns false, leaving the key unhandled
                                    // here.
                                    if (key.key() != Qt::Key_Escape || m_chosenLabel != i)
                                        return false;
                                    chooseLabel(std::nullopt);
                                    return true;
                                }});
    }
    // Tab order: the help box, the tables in kTableOrder, the labels in kLabelOrder, then curves
    // and variation tables by index. Each pair is linked in turn from k = 1, so every widget
    // follows the one before it.
    std::vector<QWidget*> order{&get(helpBox)};
    for (int i : kTableOrder)
        order.push_back(&get(valueTables[i]));
    for (int i : kLabelOrder)
        order.push_back(&get(functionLabels[i]));
    for (int i = 0; i < kFunctionCount; ++i)
        order.push_back(&get(curves[i]));
    for (int i = 0; i < kFunctionCount; ++i)
        order.push_back(&get(variationTables[i]));
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

// A drag the pupil can no longer finish, the window gone to the background or out of sight, ends
// with the label back where it began.
bool ReferenceFunctionsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Reacts only to the window's own deactivate or hide, and only while its controls exist. It
    // returns false, so the event still goes on to the window.
    if ((event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide) && hasControls() &&
        watched == &window())
        cancelDrag();
    return false;
}

void ReferenceFunctionsWindow::selectTable(int i) {
    // Every table goes back to flat and unselected before the chosen one is raised, so exactly one
    // table appears selected.
    for (int k = 0; k < kFunctionCount; ++k) {
        get(valueTables[k]).setBorder(PictureBox::Border::Flat);
        if (auto* keys = KeyboardAccess::of(&get(valueTables[k])))
            keys->setSelected(k == i);
    }
    get(valueTables[i]).setBorder(PictureBox::Border::Raised);
    m_matching.selectTable(i);
    // No announcement once the drag stage has begun.
    if (!m_matching.inDragStage())
        announce(QString::fromUtf8(kFunctions[i].valueName) + QStringLiteral(" choisi"));
}

void ReferenceFunctionsWindow::matchCurve(int i) {
    // The selection and the matched state are read before clickCurve, which may change them,
    // because the announcement depends on the state before the click.
    const std::optional<int> selected = m_matching.selected();
    const bool alreadyMatched = m_matching.isMatched(i);
    const Matching::Outcome outcome = m_matching.clickCurve(i);
    // Example of the wrong-curve message: replacing the first letter turns "Tableau de valeurs de
    // f(x)" into "tableau de valeurs de f(x)", giving "Courbe 2 : ce n'est pas la courbe du
    // tableau de valeurs de f(x)".
    if (!m_matching.inDragStage() || outcome.stageOver) {
        const QString curve = QString::fromUtf8(kFunctions[i].curveName);
        if (outcome.matched)
            announce(QString::fromUtf8(kFunctions[i].valueName) + QStringLiteral(" placé à côté de la ") +
                     curve.toLower());
        else if (alreadyMatched)
            announce(curve + QStringLiteral(" : déjà associée à son tableau"));
        else if (!selected)
            announce(QStringLiteral("Choisissez d'abord un tableau de valeurs"));
        else
            announce(curve + QStringLiteral(" : ce n'est pas la courbe du ") +
                     QString::fromUtf8(kFunctions[*selected].valueName).replace(0, 1, QStringLiteral("t")));
    }
    // A matched table loses its keyboard selection and moves beside its curve through besideCurve.
    // Its accessible description grows only when it has a non-empty note, that is, when the first
    // character is not the terminator.
    if (outcome.matched) {
        if (auto* keys = KeyboardAccess::of(&get(valueTables[i])))
            keys->setSelected(false);
        PictureBox& table = get(valueTables[i]);
        moveTo(table, besideCurve(twips::placeOf(&get(curves[i]))));
        // Grows to the whole picture: the square-root and inverse tables reveal their note.
        table.setAutoSize(true);
        if (*kFunctions[i].valueNote)
            table.setAccessibleDescription(QString::fromUtf8(kFunctions[i].values) + QStringLiteral(". ") +
                                           QString::fromUtf8(kFunctions[i].valueNote));
    }
    // Runs after the match above, so the last table is already beside its curve when the message
    // appears.
    if (outcome.stageOver)
        endMatchingStage();
}

void ReferenceFunctionsWindow::endMatchingStage() {
    // Any drag is ended first, because the message box below takes the input.
    cancelDrag();
    const int build = m_builds;
    // While this flag is set, pickUpLabel, chooseLabel and dropLabelAt ignore the pupil.
    m_messageOpen = true;
    program().message(kWellDone);
    m_messageOpen = false;
    // Closed while the box was open, the window starts the exercise again when it is next built.
    if (!hasControls() || build != m_builds)
        return;
    get(helpBox).setText(kDraggingHelp);
    // From here on, labels replace the value tables on screen.
    for (int k = 0; k < kFunctionCount; ++k) {
        get(valueTables[k]).hide();
        get(functionLabels[k]).show();
    }
}

void ReferenceFunctionsWindow::pickUpLabel(int i, int button, int, double x, double y) {
    Label& label = get(functionLabels[i]);
    // The press is ignored while the message box is open or the label is still hidden. Any
    // keyboard choice is cleared, so a label is never chosen by keyboard and carried by the mouse
    // at once.
    if (m_messageOpen || label.isHidden())
        return;
    chooseLabel(std::nullopt);
    m_drag.press(i, button, positionOf(label), float(x), float(y));
    // The label is raised only if m_drag accepted the press for this label.
    if (m_drag.item() == i)
        label.raise(); // carried above the pictures
}

void ReferenceFunctionsWindow::dragLabel(int i, int button, int, double x, double y) {
    Label& label = get(functionLabels[i]);
    // The label moves only when m_drag returns a new position for this label and button.
    if (const std::optional<Point> to = m_drag.move(i, button, positionOf(label), float(x), float(y)))
        moveTo(label, *to);
}

void ReferenceFunctionsWindow::dropLabel(int i, int button, int, double, double) {
    Label& label = get(functionLabels[i]);
    // Release is given the label's current corner and the rectangle of its own curve. An empty
    // result means no drag of this label was under way.
    const std::optional<LabelDrag::Drop> drop =
        m_drag.release(i, button, positionOf(label), twips::placeOf(&get(curves[i])));
    if (!drop)
        return;
    moveTo(label, drop->position);
    // Only a drop on its own curve reveals the variation table; any other drop only repositions
    // the label.
    if (drop->placed)
        get(variationTables[i]).show();
}

void ReferenceFunctionsWindow::cancelDrag() {
    // cancel returns the dragged item and its starting corner, if a drag was under way.
    if (const std::optional<LabelDrag::Drop> back = m_drag.cancel())
        moveTo(get(functionLabels[back->item]), back->position);
}

void ReferenceFunctionsWindow::chooseCurve(int i) {
    // In the matching stage, activating a curve acts like clicking it. The matchCurve call may
    // show the closing message, during which the controls can be destroyed, hence the hasControls
    // check.
    if (!m_matching.inDragStage()) {
        const bool wasMatched = m_matching.isMatched(i);
        matchCurve(i);
        if (!hasControls())
            return;
        // The result where the pupil can hear it: the table just matched, beside its curve, or the
        // first label once the tables have gone.
        if (m_matching.inDragStage()) {
            if (get(functionLabels[kLabelOrder[0]]).isVisible())
                get(functionLabels[kLabelOrder[0]]).setFocus(Qt::OtherFocusReason);
        } else if (!wasMatched && m_matching.isMatched(i)) {
            get(valueTables[i]).setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // In the drag stage a curve does nothing until a label has been chosen. The choice is cleared
    // before the drop, whatever the outcome.
    if (!m_chosenLabel)
        return;
    const int label = *m_chosenLabel;
    chooseLabel(std::nullopt);
    // Uses the curve's top-left corner as the drop point; LabelDrag decides whether the label is
    // placed.
    dropLabelAt(label, positionOf(get(curves[i])));
    if (!hasControls())
        return;
    const QString spoken = QString::fromUtf8(kFunctions[label].labelSpoken);
    const QString curveName = QString::fromUtf8(kFunctions[i].curveName).toLower();
    // The announcement compares the label's index with the curve's index: the same index is the
    // right curve.
    if (label == i)
        announce(spoken + QStringLiteral(" placée sous la ") + curveName);
    else
        announce(QStringLiteral("Ce n'est pas la ") + curveName + QStringLiteral(" : ") + spoken +
                 QStringLiteral(" reste à sa place"));
}

void ReferenceFunctionsWindow::chooseLabel(std::optional<int> i) {
    // Choosing is refused during the message box, during a mouse drag, or on a hidden label;
    // clearing the choice (nullopt) is always allowed.
    if (i && (m_messageOpen || m_drag.dragging() || get(functionLabels[*i]).isHidden()))
        return;
    // Choosing the label already chosen does nothing, so it is not announced twice.
    if (m_chosenLabel == i)
        return;
    if (m_chosenLabel)
        if (auto* keys = KeyboardAccess::of(&get(functionLabels[*m_chosenLabel])))
            keys->setChosen(false);
    m_chosenLabel = i;
    if (i) {
        if (auto* keys = KeyboardAccess::of(&get(functionLabels[*i])))
            keys->setChosen(true);
        announce(QString::fromUtf8(kFunctions[*i].labelSpoken) + QStringLiteral(" choisie"));
    }
}

// The same steps as a drag of the mouse that ends with the label's corner at `at`, so that the
// drop follows the very same rule: on its own curve it snaps beside it and reveals its table of
// variation, anywhere else it stays where it was.
void ReferenceFunctionsWindow::dropLabelAt(int i, Point at) {
    Label& label = get(functionLabels[i]);
    // Also refused while a mouse drag is under way, so this press does not overwrite it.
    if (m_messageOpen || label.isHidden() || m_drag.dragging())
        return;
    // Simulates a press with button 1 at offset (0, 0) from the label's corner, so the release at
    // `at` puts the corner exactly there.
    m_drag.press(i, 1, positionOf(label), 0, 0);
    const std::optional<LabelDrag::Drop> drop = m_drag.release(i, 1, at, twips::placeOf(&get(curves[i])));
    if (!drop)
        return;
    moveTo(label, drop->position);
    // Focus goes to what the pupil should hear next: the revealed variation table, or the label
    // that stayed in place.
    if (drop->placed) {
        PictureBox& variation = get(variationTables[i]);
        variation.show();
        variation.setFocus(Qt::OtherFocusReason);
    } else {
        label.setFocus(Qt::OtherFocusReason);
    }
}

// The controls outlive this part of the window: their keys and focus must no longer reach it.
ReferenceFunctionsWindow::~ReferenceFunctionsWindow() {
    // Only when the controls still exist is there anything to release.
    if (hasControls())
        KeyboardAccess::releaseAll(&window());
}
