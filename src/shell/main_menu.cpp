// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu.h"

#include "shell/program.h"
#include "shell/zoom_keys.h"

#include <vector>

namespace {
using namespace ui;
using W = MainMenu;

// Frames (left, top, width, height in twips).
constexpr TwipsRect kFrame1{360, 600, 2295, 5400};
// The middle frame starts at 2880, 225 twips right of the first frame's right edge (360 + 2295 =
// 2655). Its bottom is 120 + 5880 = 6000, the same as the first frame's (600 + 5400).
constexpr TwipsRect kFrame2{2880, 120, 2895, 5880};
// The right frame starts at 6120, 345 twips past the middle frame's right edge (2880 + 2895 =
// 5775), and fills the lower part of its column. The quit button sits above it, from 120 down to
// 1095.
constexpr TwipsRect kFrame3{6120, 3120, 2775, 3780};

// Button places inside a frame: the first at 360, then every 840 twips.
constexpr int placeTop(int place) {
    // A step of 840 leaves 105 twips between buttons 735 high. Place 5 gives 360 + 4200 = 4560, so
    // its bottom is 5295, inside the 5400 twips of the first frame.
    return 360 + 840 * place;
}
// Each place function gives a button 240 twips from its frame's left edge. The width leaves the
// same 240 on the right: 240 + 1815 + 240 = 2295, the width of the first frame.
constexpr TwipsRect small(int place) {
    return {240, placeTop(place), 1815, 735};
}
// 240 + 2415 + 240 = 2895, the width of the middle frame.
constexpr TwipsRect wide(int place) {
    return {240, placeTop(place), 2415, 735};
}
// 240 + 2295 + 240 = 2775, the width of the right frame.
constexpr TwipsRect right(int place) {
    return {240, placeTop(place), 2295, 735};
}

// Only the first four buttons of the middle frame use this font. The other buttons of that frame
// keep the row's default font.
const FontSpec kBig{.points = 12, .bold = true};

// A button or menu entry that shows the window of that name.
Handler opens(const char* name, bool modal = false) {
    // The name is captured as a pointer, so it must outlive the handler. Each call passes a string
    // literal, which lasts for the whole run. The static_cast relies on these handlers being run
    // with the main menu as their target, since they appear only in its description.
    return [name, modal](ui::HandlerTarget& target) { static_cast<W&>(target).showWindow(name, modal); };
}

// The rows are built once, on the first call, and live for the whole run. Each frame row and each
// menu row comes before the rows that name it as their parent.
std::span<const ControlRow> controls() {
    static const ControlRow rows[] = {
        {.control = frame("Frame1"),
         .caption = "NOMBRES PREMIERS",
         .rect = kFrame1,
         .font = {.bold = true},
         .foreColor = Colour::system(QPalette::Base),
         .backColor = colours::brightBlue},
        {.control = button("Command6"),
         .parent = "Frame1",
         .caption = "Cours",
         .rect = small(0),
         .backColor = colours::skyBlue,
         .accessibleName = "Cours sur les nombres premiers",
         .handler = opens("b_Prem_cours")},
        {.control = button("Command4"),
         .parent = "Frame1",
         .caption = "Exercice Crible d'Eratosthene",
         .rect = small(1),
         .backColor = colours::skyBlue,
         .handler = opens("b_Prem_crible")},
        {.control = button("Command1"),
         .parent = "Frame1",
         .caption = "Vérifier",
         .rect = small(2),
         .backColor = colours::skyBlue,
         .accessibleName = "Vérifier qu'un nombre est premier",
         .handler = opens("b_Prem_verif")},
        {.control = button("Command2"),
         .parent = "Frame1",
         .caption = "Rechercher",
         .rect = small(3),
         .backColor = colours::skyBlue,
         .accessibleName = "Rechercher les nombres premiers",
         .handler = opens("b_Prem_rech")},
        {.control = button("Command3"),
         .parent = "Frame1",
         .caption = "Etude de la conjecture de Goldbach",
         .rect = small(4),
         .backColor = colours::skyBlue,
         .handler = opens("b_Prem_gold")},
        {.control = button("Command5"),
         .parent = "Frame1",
         .caption = "Programmation",
         .rect = small(5),
         .backColor = colours::skyBlue,
         .accessibleName = "Programmation du test des nombres premiers",
         .handler = opens("b_Prem_prog")},

        {.control = frame("Frame2"),
         .caption = "EQUATION, fonction",
         .rect = kFrame2,
         .font = {.bold = true},
         .foreColor = colours::yellow,
         .backColor = colours::brightBlue},
        {.control = button("Command10"),
         .parent = "Frame2",
         .caption = "Cours",
         .rect = wide(0),
         .font = kBig,
         .backColor = colours::lightYellow,
         .accessibleName = "Cours sur les équations",
         .handler = opens("c_Eq_cours", true)},
        {.control = button("Command7"),
         .parent = "Frame2",
         .caption = "Degré 1    (courbes linéaires)",
         .rect = wide(1),
         .font = kBig,
         .backColor = colours::lightYellow,
         .handler = opens("c_Eq_d1")},
        {.control = button("Command8"),
         .parent = "Frame2",
         .caption = "    Degré 2      (avec x2)",
         .rect = wide(2),
         .font = kBig,
         .backColor = colours::lightYellow,
         .handler = opens("c_Eq_d2")},
        // Stands at the fourth place of the middle frame, read with the frame's other buttons.
        {.control = button("Command_ft_reference"),
         .parent = "Frame2",
         .caption = "Les fonctions de references",
         .rect = wide(3),
         .font = kBig,
         .backColor = colours::lightYellow,
         .handler = opens("Form4")},
        {.control = button("Command9"),
         .parent = "Frame2",
         .caption = "Diophantiennes (solutions aux équations 2 inconnues, 1er degré)",
         .rect = wide(4),
         .backColor = colours::skyBlue,
         .handler = opens("c_Eq_dioph")},
        {.control = button("Command11"),
         .parent = "Frame2",
         .caption = "Exercice méthode d'Euler",
         .rect = wide(5),
         .backColor = colours::skyBlue,
         .visible = false},

        {.control = frame("Frame3"),
         .caption = "PROBABILITES",
         .rect = kFrame3,
         .font = {.bold = true},
         .foreColor = Colour::system(QPalette::Base),
         .backColor = colours::brightBlue},
        {.control = button("Command15"),
         .parent = "Frame3",
         .caption = "Cours",
         .rect = right(0),
         .backColor = colours::skyBlue,
         .accessibleName = "Cours de probabilités",
         .handler = opens("d_Proba_cours")},
        {.control = button("Command12"),
         .parent = "Frame3",
         .caption = "Nombre aléatoire",
         .rect = right(1),
         .backColor = colours::skyBlue,
         .handler = opens("d_Proba_alea")},
        {.control = button("Command13"),
         .parent = "Frame3",
         .caption = "Jeu de Hasard (statistique)",
         .rect = right(2),
         .backColor = colours::lightYellow,
         .handler = opens("d_Proba_sim")},
        {.control = button("Command14"),
         .parent = "Frame3",
         .caption = "Combinaisons",
         .rect = right(3),
         .backColor = colours::skyBlue,
         .accessibleName = "Factoriels et combinaisons",
         .handler = opens("d_Proba_comb")},

        {.control = button("Command16"),
         .rect = {8340, 120, 975, 975},
         .backColor = colours::skyBlue,
         .picture = ":/quit.svg",
         .accessibleName = "Quitter",
         .handler = call(&W::quit)},

        {.control = menu("mnuFichier"), .caption = "Fichier"},
        {.control = Ref<QAction>{"fic_reset"},
         .parent = "mnuFichier",
         .caption = "Tout effacer",
         .handler = call(&W::hideAllWindows)},
        {.control = menuSeparator("mnuBar0"), .parent = "mnuFichier"},
        {.control = Ref<QAction>{"fic_end"},
         .parent = "mnuFichier",
         .caption = "Quitter",
         .handler = call(&W::quit)},
        {.control = menu("mnuEntrainement"), .caption = "Entraînement"},
        {.control = Ref<QAction>{"Entrainement"},
         .parent = "mnuEntrainement",
         .caption = "S'entraîner…",
         .handler = opens("Frm_Entrainement")},
        {.control = Ref<QAction>{"Fiche"},
         .parent = "mnuEntrainement",
         .caption = "Fiche d'exercices…",
         .handler = opens("Frm_Fiche")},
        {.control = menu("mnuAffichage"), .caption = "Affichage"},
        {.control = Ref<QAction>{"zoomIn"},
         .parent = "mnuAffichage",
         .caption = "Agrandir",
         .shortcuts = zoomKeys::larger(),
         .handler = call(&W::zoomIn)},
        {.control = Ref<QAction>{"zoomOut"},
         .parent = "mnuAffichage",
         .caption = "Réduire",
         .shortcuts = zoomKeys::smaller(),
         .handler = call(&W::zoomOut)},
        {.control = Ref<QAction>{"zoomReset"},
         .parent = "mnuAffichage",
         .caption = "Taille normale",
         .shortcuts = zoomKeys::normal(),
         .handler = call(&W::resetZoom)},
        {.control = menu("mnuAide"), .caption = "Aide"},
        {.control = Ref<QAction>{"Programmes"},
         .parent = "mnuAide",
         .caption = "Programmes",
         .handler = opens("Frm_Aide")},
        {.control = Ref<QAction>{"Lexique"},
         .parent = "mnuAide",
         .caption = "Lexique",
         .handler = opens("Frm_Lexique")},
        {.control = Ref<QAction>{"Python"},
         .parent = "mnuAide",
         .caption = "Algorithmes en Python",
         .handler = opens("Frm_Python")},
    };
    // The span points into the function-static array, so it stays valid after the return.
    return rows;
}

// The windows "Tout effacer" hides, in this order.
constexpr const char* kResetOrder[] = {
    "b_Prem_verif", "b_Prem_rech", "b_Prem_gold",  "b_Prem_crible",    "b_Prem_prog",
    "b_Prem_cours", "c_Eq_d1",     "c_Eq_d2",      "c_Eq_dioph",       "c_Eq_cours",
    "d_Proba_alea", "d_Proba_sim", "d_Proba_comb", "d_Proba_cours",    "Frm_Aide",
    "Frm_Lexique",  "Frm_Python",  "d_Proba_freq", "Frm_Entrainement", "Frm_Fiche",
};

} // namespace

// Form keeps a reference to its description rather than a copy. This one is function-static, so it
// outlives the main menu. Its size, 9435 by 7170 twips, holds the right frame's right edge (8895)
// and the quit button's right edge (8340 + 975 = 9315).
const WindowDescription& MainMenu::description() {
    static const WindowDescription window{
        .name = windowName,
        .title = "Niveau Seconde",
        .border = FormWindow::Border::FixedDialog,
        .width = 9435,
        .height = 7170,
        .backColor = colours::skyBlue,
        .controls = controls(),
    };
    return window;
}

void MainMenu::showWindow(const char* name, bool modal) {
    // A name the program does not have gives a null pointer, and the click then does nothing.
    Form* f = program().form(name);
    if (!f)
        return;
    // A window that opens never covers the menu, nor the others if it can help it.
    f->placeBeside(*this);
    // In the table above, only the equations course ("c_Eq_cours") is opened this way, which
    // blocks the other windows until it is hidden or closed.
    if (modal)
        f->showModal();
    else
        f->show();
}

// The main menu is not in the list, so it stays on screen.
void MainMenu::hideAllWindows() {
    // Names the program does not have are skipped. Form::hide builds a window's controls if they
    // are absent, so a window never opened is built here and left hidden.
    for (const char* name : kResetOrder)
        if (Form* f = program().form(name))
            f->hide();
}

// Shared by the quit button and the "Quitter" entry of the "Fichier" menu.
void MainMenu::quit() {
    program().endProgram();
}

// The three zoom handlers only forward to the program, which zooms every window together. The zoom
// keys are registered both as these menu entries' shortcuts and through the zoom-key helpers.
void MainMenu::zoomIn() {
    program().zoomIn();
}

void MainMenu::zoomOut() {
    program().zoomOut();
}

void MainMenu::resetZoom() {
    program().resetZoom();
}

// Form calls this after the menu's controls are destroyed, so it touches only the program and no
// control. It gives the title bar's close box the same effect as "Quitter".
void MainMenu::afterCloseByPupil() {
    program().endProgram();
}
