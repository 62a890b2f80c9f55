/*
 * Runs a modal dialog built from a resource template and moves values between its controls and its
 * members. DoModal makes the window, creates the controls, hooks up OK and Cancel, places the
 * window, lets OnInitDialog fill the controls through UpdateData(false), and then runs the loop.
 * OnOK reads the controls back through UpdateData(true) and closes only when no exchange failed.
 * The DDX and DDV helpers skip their work once an earlier one has failed. DDV_MaxChars works on
 * the control the previous DDX call prepared, so it must follow the DDX call of its field.
 */
#include "framework/Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <functional>
#include <memory>

#include "framework/FrameWnd.h"
#include "framework/Prompts.h"
#include "resources/Resource.h"

namespace {

// The dialog's window: OK and Enter go to the owner's OnOK; Cancel, Esc and the
// close box to its OnCancel.
class DialogWindow : public QDialog {
public:
    DialogWindow(QWidget* parent, std::function<void()> onOK, std::function<void()> onCancel)
        : QDialog(parent), m_onOK(std::move(onOK)), m_onCancel(std::move(onCancel))
    {
    }

    // Overriding accept and reject stops the window from closing by itself: it ends only when the
    // owner calls EndDialog.
    void accept() override { m_onOK(); }
    void reject() override { m_onCancel(); }

private:
    std::function<void()> m_onOK;
    std::function<void()> m_onCancel;
};

// Refuses typing and pasting that would make the text longer than the limit,
// but lets a longer text that was set by the program be shortened.
class TextLimitValidator : public QValidator {
public:
    TextLimitValidator(QLineEdit* edit, int maxChars)
        : QValidator(edit), m_nMaxChars(maxChars), m_nAcceptedLength(edit->text().size())
    {
        // Follows each change of the text, so the length an over-long text may keep shrinks with
        // every edit.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_nAcceptedLength = text.size(); });
    }

    State validate(QString& input, int& pos) const override
    {
        (void)pos;
        if (input.size() <= m_nMaxChars)
            return Acceptable;
        // With limit 5 and an 8-character text, deleting one character leaves 7, which is shorter
        // and stands as Intermediate. Typing a ninth is Invalid and refused, and once 7 is taken,
        // 8 is refused as well.
        return input.size() < m_nAcceptedLength ? Intermediate : Invalid;
    }

private:
    int m_nMaxChars;
    qsizetype m_nAcceptedLength;
};

// The client origin of a window: below its menu bar when it has one.
QPoint ClientOrigin(const QWidget* window)
{
    int top = 0;
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(window)) {
        // A hidden menu bar takes no room, so the origin stays at the window's top.
        if (const QWidget* menu = mainWindow->menuWidget(); menu && !menu->isHidden())
            top = menu->height();
    }
    // The result is in global coordinates, ready for moving a top-level dialog.
    return window->mapToGlobal(QPoint(0, top));
}

// The radio buttons of the group that starts at firstId, in template order.
std::vector<QAbstractButton*> RadioGroup(const DialogControls& controls, int firstId)
{
    std::vector<QAbstractButton*> buttons;
    const auto* first = qobject_cast<QRadioButton*>(controls.Item(firstId));
    if (!first)
        return buttons;
    bool inGroup = false;
    // Counting starts at the first button. Later radios join only when they share its button
    // group, so a radio of another group is skipped but does not end the run. Radios without a
    // group all share the null group.
    for (const auto& [id, widget] : controls.Items()) {
        inGroup = inGroup || widget == first;
        auto* radio = qobject_cast<QRadioButton*>(widget);
        if (inGroup && radio && radio->group() == first->group())
            buttons.push_back(radio);
    }
    return buttons;
}

void SetRadioIndex(const std::vector<QAbstractButton*>& buttons, std::int32_t index)
{
    if (buttons.empty())
        return;
    // An exclusive group would keep its checked button; index -1 clears them all.
    QButtonGroup* group = buttons.front()->group();
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    // Any index outside the buttons, -1 among them, leaves every button unchecked.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<std::int32_t>(i) == index);
    if (group)
        group->setExclusive(exclusive);
}

std::int32_t CheckedRadioIndex(const std::vector<QAbstractButton*>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            return static_cast<std::int32_t>(i);
    }
    // No button checked gives -1.
    return -1;
}

}  // namespace

// ---- Data exchange ---------------------------------------------------------

QWidget* CDataExchange::PrepareCtrl(int id)
{
    // Remembered so that Fail and DDV_MaxChars know the control of the last exchange.
    m_pLastControl = m_pDlgWnd->GetDlgItem(id);
    return m_pLastControl;
}

void CDataExchange::Fail()
{
    m_bFailed = true;
    if (!m_pLastControl)
        return;
    // Focusing the failed control and selecting all of an edit's text lets the user retype it at
    // once.
    m_pLastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl))
        edit->selectAll();
}

void DDX_Check(CDataExchange& dx, int id, std::int32_t& value)
{
    if (dx.Failed())
        return;
    auto* button = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(id));
    if (!button)
        return;
    // Any nonzero value checks the box, and reading back gives only 1 or 0. Without such a control
    // the value is left alone.
    if (dx.m_bSaveAndValidate)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}

void DDX_Radio(CDataExchange& dx, int firstId, std::int32_t& value)
{
    // Without a window there are no buttons to read or set.
    if (dx.Failed() || !dx.m_pDlgWnd->GetWindow())
        return;
    // Prepared only so that a later Fail puts the focus on the group's first button.
    dx.PrepareCtrl(firstId);
    const auto buttons = RadioGroup(dx.m_pDlgWnd->Controls(), firstId);
    if (dx.m_bSaveAndValidate)
        value = CheckedRadioIndex(buttons);
    else
        SetRadioIndex(buttons, value);
}

void DDX_Text(CDataExchange& dx, int id, QString& value)
{
    if (dx.Failed())
        return;
    auto* edit = qobject_cast<QLineEdit*>(dx.PrepareCtrl(id));
    if (!edit)
        return;
    if (dx.m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
}

void DDV_MaxChars(CDataExchange& dx, const QString& value, int maxChars)
{
    if (dx.Failed())
        return;
    if (!dx.m_bSaveAndValidate) {
        auto* edit = qobject_cast<QLineEdit*>(dx.LastControl());
        // The check keeps repeated UpdateData(false) calls from stacking validators. The validator
        // is a child of the edit and goes with it.
        if (edit && !dynamic_cast<const TextLimitValidator*>(edit->validator()))
            edit->setValidator(new TextLimitValidator(edit, maxChars));
        return;
    }
    // On reading, a value that is too long shows a warning and fails the exchange, so OnOK leaves
    // the dialog open on this field.
    if (value.size() > maxChars) {
        AfxMessageBox(QStringLiteral("Please enter no more than %1 characters.").arg(maxChars), QMessageBox::Warning);
        dx.Fail();
    }
}

// ---- Dialog ----------------------------------------------------------------

CDialog::CDialog(int templateId, QWidget* parent) : m_nTemplateId(templateId), m_pParent(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    const res::DialogTemplate& dialogTemplate = res::GetDialogTemplate(m_nTemplateId);
    QWidget* owner = m_pParent ? m_pParent : AfxGetMainWnd();
    // The window belongs to this call and goes when it returns; its accept and reject call back
    // into this object.
    auto window = std::make_unique<DialogWindow>(owner, [this] { OnOK(); }, [this] { OnCancel(); });
    window->setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    m_pWindow = window.get();
    int result = -1;
    // When OnCreate returns -1 the whole dialog is skipped, and DoModal returns -1.
    if (OnCreate() != -1) {
        m_controls = CreateDialogControls(dialogTemplate, window.get());
        ConnectStandardButtons();
        PlaceWindow(dialogTemplate, owner);
        // When OnInitDialog returns false, the first tab stop is not focused.
        if (OnInitDialog())
            FocusFirstTabStop();
        result = window->exec();
    }
    // Cleared before the window is destroyed, so no item pointer outlives its control.
    m_controls = DialogControls();
    m_pWindow = nullptr;
    return result;
}

void CDialog::ConnectStandardButtons()
{
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(res::IDOK)))
        QObject::connect(ok, &QPushButton::clicked, m_pWindow, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QPushButton*>(GetDlgItem(res::IDCANCEL)))
        QObject::connect(cancel, &QPushButton::clicked, m_pWindow, [this] { OnCancel(); });
}

void CDialog::PlaceWindow(const res::DialogTemplate& dialogTemplate, const QWidget* owner)
{
    const QSize units = DialogBaseUnits(m_pWindow->font());
    const QPoint offset = DialogUnitsToPixels(dialogTemplate.x, dialogTemplate.y, 0, 0, units).topLeft();
    // The template offset is in dialog units. It is turned into pixels with the base units of the
    // window font and counted from the owner's client origin, or from the screen origin when there
    // is no owner.
    m_pWindow->move((owner ? ClientOrigin(owner) : QPoint()) + offset);
}

void CDialog::FocusFirstTabStop()
{
    for (const auto& [id, widget] : m_controls.Items()) {
        // Tab stops are tried in the order of the control table, and a disabled one is passed
        // over.
        if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* CDialog::GetDlgItem(int id) const
{
    return m_controls.Item(id);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(dx);
    // False when any exchange called Fail.
    return !dx.Failed();
}

void CDialog::EndDialog(int result)
{
    // Does nothing once the dialog is not running.
    if (m_pWindow)
        m_pWindow->done(result);
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    // A failed exchange keeps the dialog open, with the focus already on the bad control.
    if (UpdateData(true))
        EndDialog(res::IDOK);
}

void CDialog::OnCancel()
{
    // Cancel reads nothing back from the controls.
    EndDialog(res::IDCANCEL);
}
