// A window that shows a document.
#pragma once

#include <QWidget>

#include "framework/CommandTarget.h"

class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);

    // Called once when the view shows a document anew, and whenever it is updated.
    virtual void OnInitialUpdate() { OnUpdate(); }
    virtual void OnUpdate() = 0;
};
