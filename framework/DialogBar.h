// A bar along one side of the frame, built from a dialog template. It cannot be
// moved, floated or closed.
#pragma once

#include <QWidget>

#include "framework/DialogBuilder.h"

class CDialogBar : public QWidget {
    Q_OBJECT
public:
    explicit CDialogBar(QWidget* parent = nullptr);

    // Builds the controls of the template. False when it fails.
    bool Create(int templateId);
    // The control with this id, or nullptr.
    QWidget* GetDlgItem(int id) const { return m_controls.Item(id); }

private:
    DialogControls m_controls;
};
