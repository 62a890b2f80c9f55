/*
 * Tests CDialog through a probe dialog driven by WorkModalDialog, whose second callback acts on
 * the shown QDialog while DoModal blocks. The object owns a window only during DoModal, and
 * OnCreate runs before the controls exist; a negative answer from it aborts DoModal.
 * DoDataExchange fills the controls from the members at opening, and copies them back only on OK
 * or Enter. A value longer than DDV_MaxChars allows keeps the dialog open with a warning. A final
 * test checks that AfxMessageBox leaves room for its caption.
 */
#include "framework/Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/FrameWnd.h"
#include "resources/Resource.h"
#include "tests/framework/TestSupport.h"

namespace {

// A dialog on the Holidays template that exchanges one control of each kind.
class ProbeDialog : public CDialog {
public:
    // The Holidays template supplies every control id that DoDataExchange and the tests use.
    explicit ProbeDialog(QWidget* parent = nullptr) : CDialog(res::IDD_HOLIDAYS, parent) {}

    // Returned by OnCreate; -1 makes DoModal return -1 and show nothing.
    int createAnswer = 0;
    bool windowWithoutControlsAtCreate = false;
    // 0 or 1, exchanged with the Monday check box.
    std::int32_t m_bMonday = 0;
    // Index of the checked radio button in the scope group, counted from IDC_APPLY_CURRENT_YEAR;
    // -1 means none is checked.
    std::int32_t m_nScope = -1;
    QString m_strFrom;

    QLineEdit* From() const { return qobject_cast<QLineEdit*>(GetDlgItem(res::IDC_FROM)); }
    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(GetDlgItem(id)); }

protected:
    int OnCreate() override
    {
        // True only if the window already exists while the OK button cannot yet be found, showing
        // that OnCreate runs before the controls are made.
        windowWithoutControlsAtCreate = GetWindow() != nullptr && GetDlgItem(res::IDOK) == nullptr;
        return createAnswer;
    }

    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Check(dx, res::IDC_MONDAY, m_bMonday);
        DDX_Radio(dx, res::IDC_APPLY_CURRENT_YEAR, m_nScope);
        DDX_Text(dx, res::IDC_FROM, m_strFrom);
        // Runs after DDX_Text so it validates the text just exchanged; the limit of 4 both stops
        // typing and fails an OK with a longer value.
        DDV_MaxChars(dx, m_strFrom, 4);
    }
};

}  // namespace

TEST(Dialog, ObjectHasNoWindowOutsideDoModal)
{
    // Counting all widgets shows that constructing the object creates none, and that DoModal
    // destroys every widget it made.
    const auto widgetsBefore = QApplication::allWidgets().size();
    ProbeDialog dialog;
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_EQ(dialog.GetWindow(), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(res::IDOK), nullptr);

    EXPECT_TRUE(WorkModalDialog([&] { dialog.DoModal(); },
                                [&](QDialog& window) {
                                    EXPECT_EQ(dialog.GetWindow(), &window);
                                    EXPECT_EQ(window.windowTitle(), "Holidays Dialog");
                                    // Rejecting ends the modal loop so DoModal returns.
                                    window.reject();
                                }));
    EXPECT_TRUE(dialog.windowWithoutControlsAtCreate);
    EXPECT_EQ(dialog.GetWindow(), nullptr);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

TEST(Dialog, RefusedCreationShowsNothing)
{
    ProbeDialog dialog;
    dialog.createAnswer = -1;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.GetWindow(), nullptr);
}

TEST(Dialog, OwnerIsTheGivenParentOrTheMainWindow)
{
    CFrameWnd frame;
    frame.move(40, 30);
    frame.menuBar()->addMenu("File");
    // The menu bar's height offsets the expected position when the main window is the owner.
    const int menuHeight = frame.menuBar()->height();
    QWidget parent;
    parent.move(200, 100);
    // The main window is the fallback owner for a null parent; it is cleared at the end so later
    // tests do not inherit it.
    AfxSetMainWnd(&frame);
    // Runs once with an explicit parent and once with nullptr.
    for (QWidget* given : {static_cast<QWidget*>(&parent), static_cast<QWidget*>(nullptr)}) {
        ProbeDialog dialog(given);
        QWidget* owner = nullptr;
        QPoint position;
        EXPECT_TRUE(WorkModalDialog([&] { dialog.DoModal(); },
                                    [&](QDialog& window) {
                                        owner = window.parentWidget();
                                        position = window.pos();
                                        window.reject();
                                    }));
        EXPECT_EQ(owner, given ? given : &frame);
        // The template puts the dialog at 0,0 of the owner's client area, below a menu bar.
        EXPECT_EQ(position, given ? given->mapToGlobal(QPoint()) : frame.mapToGlobal(QPoint(0, menuHeight)));
    }
    AfxSetMainWnd(nullptr);
}

TEST(Dialog, OkTransfersControlsToMembers)
{
    ProbeDialog dialog;
    // The initial text must appear in the field, showing that members are written to the controls
    // at opening.
    dialog.m_strFrom = "ab";
    int result = 0;
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.DoModal(); },
                                [&](QDialog&) {
                                    EXPECT_FALSE(dialog.Button(res::IDC_MONDAY)->isChecked());
                                    EXPECT_EQ(dialog.From()->text(), "ab");
                                    dialog.Button(res::IDC_MONDAY)->click();
                                    // IDC_APPLY_PERIOD is the third radio of the group, so the
                                    // scope read back is 2.
                                    dialog.Button(res::IDC_APPLY_PERIOD)->click();
                                    dialog.From()->setText("1.2");
                                    dialog.Button(res::IDOK)->click();
                                }));
    EXPECT_EQ(result, res::IDOK);
    EXPECT_EQ(dialog.m_bMonday, 1);
    EXPECT_EQ(dialog.m_nScope, 2);
    EXPECT_EQ(dialog.m_strFrom, "1.2");
}

TEST(Dialog, EnterPressesTheDefaultButton)
{
    ProbeDialog dialog;
    int result = 0;
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.DoModal(); },
                                [&](QDialog& window) {
                                    dialog.Button(res::IDC_MONDAY)->click();
                                    // Return activates the default button, which acts as OK, so
                                    // the check is transferred and IDOK is returned.
                                    QTest::keyClick(&window, Qt::Key_Return);
                                }));
    EXPECT_EQ(result, res::IDOK);
    EXPECT_EQ(dialog.m_bMonday, 1);
}

TEST(Dialog, CancelEscapeAndCloseBoxTransferNothing)
{
    const std::vector<std::pair<const char*, std::function<void(ProbeDialog&, QDialog&)>>> ways = {
        {"Cancel", [](ProbeDialog& dialog, QDialog&) { dialog.Button(res::IDCANCEL)->click(); }},
        {"Esc", [](ProbeDialog&, QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"close box", [](ProbeDialog&, QDialog& window) { window.close(); }},
    };
    // Each way of closing must return IDCANCEL and leave the members at their defaults, even after
    // the controls were changed.
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        ProbeDialog dialog;
        int result = 0;
        EXPECT_TRUE(WorkModalDialog([&] { result = dialog.DoModal(); },
                                    [&, close = close](QDialog& window) {
                                        dialog.Button(res::IDC_MONDAY)->click();
                                        dialog.From()->setText("xy");
                                        close(dialog, window);
                                    }));
        EXPECT_EQ(result, res::IDCANCEL);
        EXPECT_EQ(dialog.m_bMonday, 0);
        EXPECT_EQ(dialog.m_strFrom, "");
    }
}

TEST(Dialog, RadioIndexMinusOneMeansNoneChecked)
{
    ProbeDialog dialog;
    // Index 1 checks the second radio button, IDC_APPLY_ALL_YEARS.
    dialog.m_nScope = 1;
    EXPECT_TRUE(WorkModalDialog([&] { dialog.DoModal(); },
                                [&](QDialog&) {
                                    EXPECT_TRUE(dialog.Button(res::IDC_APPLY_ALL_YEARS)->isChecked());
                                    dialog.m_nScope = -1;
                                    // Writing -1 to the controls clears every radio button of the
                                    // group.
                                    dialog.UpdateData(false);
                                    for (int id :
                                         {res::IDC_APPLY_CURRENT_YEAR, res::IDC_APPLY_ALL_YEARS, res::IDC_APPLY_PERIOD})
                                        EXPECT_FALSE(dialog.Button(id)->isChecked());
                                    dialog.m_nScope = 5;
                                    // Reading back with no button checked overwrites the 5 with
                                    // -1, and the exchange still succeeds.
                                    EXPECT_TRUE(dialog.UpdateData(true));
                                    EXPECT_EQ(dialog.m_nScope, -1);
                                    dialog.Button(res::IDCANCEL)->click();
                                }));
}

TEST(Dialog, TypingStopsAtTheLimit)
{
    ProbeDialog dialog;
    int result = 0;
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.DoModal(); },
                                [&](QDialog&) {
                                    QLineEdit* from = dialog.From();
                                    // Enabled explicitly so the typed keys are taken.
                                    from->setEnabled(true);
                                    QTest::keyClicks(from, "abcdefg");
                                    // The 4-character limit keeps "abcd" and drops "efg".
                                    EXPECT_EQ(from->text(), "abcd");
                                    dialog.Button(res::IDOK)->click();
                                }));
    EXPECT_EQ(result, res::IDOK);
    EXPECT_EQ(dialog.m_strFrom, "abcd");
}

TEST(Dialog, LongerTextFailsTheTransferAndKeepsTheDialogOpen)
{
    MessageBoxRecorder messages;
    ProbeDialog dialog;
    // Text set by the program is not cut to the limit, so the field opens with all six characters.
    dialog.m_strFrom = "abcdef";
    bool stayedOpen = false;
    int result = 0;
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.DoModal(); },
                                [&](QDialog& window) {
                                    QLineEdit* from = dialog.From();
                                    from->setEnabled(true);
                                    EXPECT_EQ(from->text(), "abcdef");
                                    // The failed transfer shows a warning and keeps the window
                                    // visible. It gives the focus to the offending field with its
                                    // whole text selected.
                                    dialog.Button(res::IDOK)->click();
                                    stayedOpen = window.isVisible();
                                    EXPECT_EQ(window.focusWidget(), from);
                                    EXPECT_EQ(from->selectedText(), "abcdef");

                                    // A text set by the program may be shortened, but not lengthened.
                                    from->end(false);
                                    // Backspace leaves "abcde"; the 'x' is refused because the
                                    // text is still over 4 characters.
                                    QTest::keyClick(from, Qt::Key_Backspace);
                                    QTest::keyClick(from, 'x');
                                    EXPECT_EQ(from->text(), "abcde");
                                    // Four characters pass the check, so this OK closes the dialog
                                    // and transfers "abcd".
                                    from->setText("abcd");
                                    dialog.Button(res::IDOK)->click();
                                }));
    EXPECT_EQ(result, res::IDOK);
    EXPECT_TRUE(stayedOpen);
    // Only the first, failed OK produced a message.
    EXPECT_EQ(messages.Texts(), std::vector<QString>{"Please enter no more than 4 characters."});
    EXPECT_EQ(messages.Requests()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialog.m_strFrom, "abcd");
}

TEST(MessageBox, CaptionHasRoomBesideTheTitleBarButtons)
{
    // A bold caption centred between three buttons about as wide as the title
    // bar is high with their margins on either side: under openbox, and under
    // the toolkit's own decorations on Wayland, a box any narrower cuts "Error"
    // short.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // For a title bar 20 pixels high, the box must be at least 140 pixels wider than the bold
    // caption.
    const int buttons = 7 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Covers a caption and text of similar size, a caption longer than its text, and a text long
    // enough to decide the width alone.
    const std::pair<QString, QString> boxes[] = {
        {"Error", "Error date"},
        {"A caption far longer than the text of its box", "Done."},
        {"Tembrik", "A text that is much longer than its caption, so that it decides the width alone."},
    };
    for (const auto& entry : boxes) {
        // Named copies: a lambda cannot capture a structured binding in clang 14.
        const QString caption = entry.first;
        const QString text = entry.second;
        SCOPED_TRACE(caption.toStdString());
        int width = 0;
        QString shownText;
        int answer = 0;
        EXPECT_TRUE(WorkModalDialog(
            [&] { answer = AfxMessageBox(text, QMessageBox::NoIcon, QMessageBox::Ok, caption); },
            [&](QDialog& box) {
                width = box.width();
                shownText = static_cast<QMessageBox&>(box).text();
                // Closing with Ok makes AfxMessageBox return Ok.
                box.done(QMessageBox::Ok);
            }));
        EXPECT_EQ(answer, QMessageBox::Ok);
        EXPECT_EQ(shownText, text);
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(caption) + buttons);
    }
}
