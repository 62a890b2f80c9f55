/*
 * Turns a dialog template into Qt widgets. It picks the template's font, derives dialog base units
 * from that font's metrics, and converts every template rectangle from dialog units to pixels.
 * CreateDialogControls walks the controls in template order: it creates each widget, sets its
 * geometry, enabled state, id property and focus policy, groups radio buttons and chains the tab
 * order. It then links edit boxes to their labels. LinkLabelsToEdits relies on the returned
 * DialogControls holding one item per template control in the same order, so a template index is
 * also an item index.
 */
#include "framework/DialogBuilder.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "framework/FontFamily.h"

namespace {

// Scales with rounding to nearest by adding half the denominator before dividing: 9 * 96 / 72
// gives (864 + 36) / 72 = 12, and 10 * 96 / 72 gives (960 + 36) / 72 = 13.
int MulDiv(int value, int numerator, int denominator)
{
    return (value * numerator + denominator / 2) / denominator;
}

QWidget* CreateControl(const res::DialogControl& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case res::ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(true);
        return button;
    }
    case res::ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // Without autoDefault, focus on an ordinary push button does not make Enter press it, so
        // Enter keeps going to the default button.
        button->setAutoDefault(false);
        return button;
    }
    case res::ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case res::ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case res::ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case res::ControlKind::Edit:
        return new QLineEdit(text, parent);
    case res::ControlKind::StaticText: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Plain text keeps template text from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    }
    return nullptr;
}

// The static text right above an edit box, which names it: the nearest one that
// ends at most half a line above the box and starts over it.
std::optional<std::size_t> LabelAbove(const std::vector<res::DialogControl>& controls,
                                      const res::DialogControl& edit)
{
    constexpr int kMaxGap = 4;  // dialog units
    std::optional<std::size_t> label;
    int nearestGap = kMaxGap + 1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const res::DialogControl& text = controls[i];
        // Example: an edit box at y = 20 and a text at y = 10 with cy = 8 give a gap of 2, within
        // the limit. The text also needs its left edge inside the box's span [x, x + cx). The
        // strict < keeps the first of two texts with the same gap.
        const int gap = edit.y - (text.y + text.cy);
        if (text.kind == res::ControlKind::StaticText && gap >= 0 && gap < nearestGap && text.x >= edit.x &&
            text.x < edit.x + edit.cx) {
            nearestGap = gap;
            label = i;
        }
    }
    return label;
}

// Each edit box becomes the buddy of its label: the label's text names the box
// for assistive technology, and a mnemonic in it moves the focus to the box.
void LinkLabelsToEdits(const res::DialogTemplate& dialogTemplate, const DialogControls& controls)
{
    const auto& items = controls.Items();
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        if (dialogTemplate.controls[i].kind != res::ControlKind::Edit)
            continue;
        if (const auto label = LabelAbove(dialogTemplate.controls, dialogTemplate.controls[i]))
            static_cast<QLabel*>(items[*label].second)->setBuddy(items[i].second);
    }
}

}  // namespace

QFont DialogFont(const res::DialogTemplate& dialogTemplate)
{
    QFont font;
    font.setFamily(FirstInstalledFamily(
        {QString::fromUtf8(dialogTemplate.fontFace), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
    // Points to pixels at 96 per 72: 8 pt gives (768 + 36) / 72 = 11 px.
    font.setPixelSize(MulDiv(dialogTemplate.pointSize, 96, 72));
    return font;
}

QSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing the width of the 52 letters by 26 and then halving with rounding gives the average
    // letter width: 312 px gives 12, then (12 + 1) / 2 = 6. The floor of 1 keeps later conversions
    // from collapsing to zero.
    return {std::max(1, (width / 26 + 1) / 2), std::max(1, metrics.height())};
}

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, QSize baseUnits)
{
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. With base units 6 x 13, x = 10 gives (60 + 2) / 4 = 15 px and y = 16 gives (208
    // + 4) / 8 = 26 px.
    return {MulDiv(x, baseUnits.width(), 4), MulDiv(y, baseUnits.height(), 8), MulDiv(cx, baseUnits.width(), 4),
            MulDiv(cy, baseUnits.height(), 8)};
}

QWidget* DialogControls::Item(int id) const
{
    for (const auto& [itemId, widget] : m_items) {
        if (itemId == id)
            return widget;
    }
    return nullptr;
}

void FitStaticText(QWidget* label)
{
    // A label without a parent gets its own width as room, so it never grows.
    const int room = label->parentWidget() ? label->parentWidget()->width() - label->x() : label->width();
    const int wanted = std::min(label->sizeHint().width(), room);
    // Only widens: a label whose hint is narrower keeps its template width.
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

DialogControls CreateDialogControls(const res::DialogTemplate& dialogTemplate, QWidget* parent)
{
    const QFont font = DialogFont(dialogTemplate);
    parent->setObjectName(QString::fromLatin1(dialogTemplate.name));
    parent->setFont(font);
    const QSize units = DialogBaseUnits(font);
    parent->setFixedSize(DialogUnitsToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy, units).size());

    DialogControls controls;
    QButtonGroup* radioGroup = nullptr;
    QWidget* previousTabStop = nullptr;
    for (const res::DialogControl& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, parent);
        widget->setGeometry(DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, units));
        widget->setEnabled((control.styles & res::kDisabled) == 0);
        widget->setProperty("controlId", control.id);
        widget->setObjectName(QString::fromLatin1(control.name));
        if (control.kind == res::ControlKind::StaticText)
            FitStaticText(widget);

        // Radio buttons from one that starts a group up to the next group start
        // exclude each other.
        if (control.styles & res::kGroup)
            radioGroup = nullptr;
        if (control.kind == res::ControlKind::RadioButton) {
            if (!radioGroup)
                radioGroup = new QButtonGroup(parent);
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
        }

        if (control.kind == res::ControlKind::GroupBox) {
            // Lowered so that controls drawn inside the box stay above it and clickable.
            widget->lower();
            widget->setFocusPolicy(Qt::NoFocus);
        } else if (control.styles & res::kTabStop) {
            widget->setFocusPolicy(Qt::StrongFocus);
            // Chains each tab stop after the previous one, so Tab follows template order.
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else if (control.kind != res::ControlKind::StaticText) {
            // Other controls take focus only by click. Static text keeps the QLabel default.
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        controls.Add(control.id, widget);
    }
    LinkLabelsToEdits(dialogTemplate, controls);
    return controls;
}
