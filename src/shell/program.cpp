// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include "shell/form.h"
#include "shell/rules/zoom.h"
#include "shell/splash.h"

// The zoom from the services is used only when zoom::isValid accepts it. A value such as 110,
// which is off the 25-step grid, opens every window at 100 instead. m_services is read here after
// it has been moved in, which works because it is declared before m_zoomPercent.
Program::Program(WindowFactory windows, Services services)
    : m_makeWindow(windows)
    , m_services(std::move(services))
    , m_zoomPercent(zoom::isValid(m_services.zoomPercent) ? m_services.zoomPercent : zoom::kNormal) {}

Program::~Program() {
    // Windows go first: their widgets may still refer to the services.
    m_forms.clear();
}

void Program::start() {
    m_started = true;
    get<Splash>().show();
}

Form* Program::form(std::string_view name) {
    if (auto it = m_forms.find(name); it != m_forms.end())
        return it->second.get();
    // An unknown name, or no factory at all, stores nothing and returns nullptr, so a later call
    // asks the factory again.
    std::unique_ptr<Form> made = m_makeWindow ? m_makeWindow(name, *this) : nullptr;
    if (!made)
        return nullptr;
    return m_forms.emplace(std::string(name), std::move(made)).first->second.get();
}

void Program::endProgram() {
    // m_ended is set before the windows close, so any windowClosedByPupil calls they trigger
    // return early.
    if (m_ended)
        return;
    m_ended = true;
    for (auto& [name, f] : m_forms)
        f->closeForEnd();
    if (m_services.endProcess)
        m_services.endProcess();
}

void Program::windowClosedByPupil() {
    if (!m_started || m_ended)
        return;
    // Any window still shown keeps the program running.
    for (auto& [name, f] : m_forms)
        if (f->isShown())
            return;
    endProgram();
}

void Program::setZoom(int percent) {
    // An invalid or unchanged zoom leaves every window untouched. For example, zoomIn at 300 gets
    // 300 back and stops here.
    if (!zoom::isValid(percent) || percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    for (auto& [name, f] : m_forms)
        f->followZoom();
}

void Program::zoomIn() {
    setZoom(zoom::larger(m_zoomPercent));
}

void Program::zoomOut() {
    setZoom(zoom::smaller(m_zoomPercent));
}

void Program::resetZoom() {
    setZoom(zoom::kNormal);
}
