// A modal dialog built from a dialog template, with data exchange between the
// dialog object's members and its controls. The object lives as long as its
// owner; its window exists only while DoModal runs.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/DialogBuilder.h"

class QDialog;
class QWidget;
class CDialog;

// One transfer between a dialog's members and its controls.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to members; false: members to controls

    // The control about to be exchanged; a failing validation puts the focus there.
    QWidget* PrepareCtrl(int id);
    // Stops the transfer: focus to the prepared control with its text selected.
    void Fail();
    bool Failed() const { return m_bFailed; }
    // The control prepared last, or nullptr.
    QWidget* LastControl() const { return m_pLastControl; }

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

void DDX_Check(CDataExchange& dx, int id, std::int32_t& value);
// Index of the checked radio button of the group that starts at firstId, or -1.
void DDX_Radio(CDataExchange& dx, int firstId, std::int32_t& value);
void DDX_Text(CDataExchange& dx, int id, QString& value);
// Limits the edit box to maxChars; on saving, a longer text shows
// "Please enter no more than <maxChars> characters." and fails the transfer.
void DDV_MaxChars(CDataExchange& dx, const QString& value, int maxChars);

class CDialog {
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Shows the dialog modally: IDOK after a successful transfer from the
    // controls, IDCANCEL for Cancel, Esc or the close box.
    virtual int DoModal();
    // The dialog's window while DoModal runs, else nullptr.
    QDialog* GetWindow() const { return m_pWindow; }
    QWidget* GetDlgItem(int id) const;
    // The controls of the window while DoModal runs, in template order.
    const DialogControls& Controls() const { return m_controls; }
    // Runs DoDataExchange in one direction; false when a validation failed.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);

protected:
    // The window exists but its controls do not yet; -1 refuses the creation.
    virtual int OnCreate() { return 0; }
    // After the controls exist: transfers the members to the controls.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx) { (void)dx; }
    virtual void OnOK();
    virtual void OnCancel();

private:
    void ConnectStandardButtons();
    // Puts the window at the template's position from the owner's client origin.
    void PlaceWindow(const res::DialogTemplate& dialogTemplate, const QWidget* owner);
    void FocusFirstTabStop();

    int m_nTemplateId;
    QWidget* m_pParent;
    QDialog* m_pWindow = nullptr;
    DialogControls m_controls;
};
