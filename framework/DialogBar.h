// A bar along one side of the frame, built from a dialog template. It cannot be
// moved, floated or closed.
#pragma once

#include <QWidget>

#include "framework/DialogBuilder.h"

class CFrameWnd;

class CDialogBar : public QWidget {
    Q_OBJECT
public:
    explicit CDialogBar(QWidget* parent = nullptr);

    // Builds the controls of the template. False when it fails.
    bool Create(int templateId);
    // Builds the controls and docks the bar along `side` of `frame`, under the
    // bar id `barId`. The bar's push buttons send their ids to the frame as
    // commands. False when it fails.
    bool Create(CFrameWnd* frame, int templateId, Qt::DockWidgetArea side, int barId);
    // The control with this id, or nullptr.
    QWidget* GetDlgItem(int id) const { return m_controls.Item(id); }
    const DialogControls& GetControls() const { return m_controls; }

signals:
    // A push button of the bar was clicked.
    void commandSent(int id, QWidget* control);

private:
    DialogControls m_controls;
};
