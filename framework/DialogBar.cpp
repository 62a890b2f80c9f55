/*
 * Builds a bar's controls from a dialog template and, in the frame overload, docks the bar in a
 * frame and passes its push-button clicks to the frame as commands. The single-argument Create
 * builds the controls and connects each button to commandSent. The frame overload calls it first,
 * then wraps the bar in a dock and connects commandSent to the frame's OnCommand.
 */
#include "framework/DialogBar.h"

#include <QDockWidget>
#include <QPushButton>
#include <stdexcept>

#include "framework/FrameWnd.h"

CDialogBar::CDialogBar(QWidget* parent) : QWidget(parent) {}

bool CDialogBar::Create(int templateId)
{
    const res::DialogTemplate* dialogTemplate = nullptr;
    try {
        dialogTemplate = &res::GetDialogTemplate(templateId);
    } catch (const std::out_of_range&) {
        return false;
    }
    m_controls = CreateDialogControls(*dialogTemplate, this);
    for (const auto& [id, widget] : m_controls.Items()) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The id is copied into each lambda, so every button sends its own id, not the last
            // one in the loop.
            const int buttonId = id;
            connect(button, &QPushButton::clicked, this, [this, buttonId, button] { emit commandSent(buttonId, button); });
        }
    }
    return true;
}

bool CDialogBar::Create(CFrameWnd* frame, int templateId, Qt::DockWidgetArea side, int barId)
{
    if (!Create(templateId))
        return false;
    // A dock with no features and no title: it stays where the frame's layout
    // puts it, and nothing lets the user move, float or close it.
    auto* dock = new QDockWidget(frame);
    // CreateDialogControls gave the bar its template's name, so a template named Tools gives the
    // dock ToolsDock.
    dock->setObjectName(objectName() + QStringLiteral("Dock"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(side);
    // An empty widget as the title bar hides the dock's default title.
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(this);
    frame->addDockWidget(side, dock);
    frame->AddControlBar(barId, this);
    connect(this, &CDialogBar::commandSent, frame, [frame](int id, QWidget* control) { frame->OnCommand(id, control); });
    return true;
}
