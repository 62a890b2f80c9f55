// Builds Qt widgets from a dialog template, placing them at the template's
// positions converted from dialog units with the template font's metrics.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

#include "resources/DialogTemplates.h"

class QWidget;

// The template's font: its face (or the nearest one installed) at its point size
// on a 96 dpi screen.
QFont DialogFont(const res::DialogTemplate& dialogTemplate);

// Dialog base units of a font: average character width and character height.
QSize DialogBaseUnits(const QFont& font);

// A rectangle in dialog units converted to pixels.
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, QSize baseUnits);

// The controls of one built template, in template order.
class DialogControls {
public:
    void Add(int id, QWidget* widget) { m_items.emplace_back(id, widget); }
    // The first control with this id, or nullptr.
    QWidget* Item(int id) const;
    const std::vector<std::pair<int, QWidget*>>& Items() const { return m_items; }

private:
    std::vector<std::pair<int, QWidget*>> m_items;
};

// Widens a static text that its font makes longer than its template width, up to
// the right edge of its parent, so that no text is cut off.
void FitStaticText(QWidget* label);

// Creates the template's controls as children of `parent`, gives `parent` the
// template's font and fixed size, and sets the tab order to the template order.
// A static text right above an edit box gets the box as its buddy, so that it
// names the box.
DialogControls CreateDialogControls(const res::DialogTemplate& dialogTemplate, QWidget* parent);
