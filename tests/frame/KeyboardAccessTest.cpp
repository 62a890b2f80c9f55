// The frame without a mouse: Tab reaches every control in reading order, the
// whole date-picking path works from the keyboard, and every control has a
// name for assistive technology.
#include <QToolBar>
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "FrameFixture.h"
#include "tests/support/Named.h"

namespace {

QString AccessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The view's outlined day as assistive technology reads it.
QString OutlinedDay(QWidget* view)
{
    return QAccessible::queryAccessibleInterface(view)->text(QAccessible::Value);
}

// The widgets that get the focus at each press of `key`, until the focus comes
// back to where it started.
QList<QWidget*> FocusCycle(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> cycle;
    for (int i = 0; i < 30 && (cycle.isEmpty() || cycle.last() != start); ++i) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        cycle << QApplication::focusWidget();
    }
    return cycle;
}

}  // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

private:
    static QWidget* ToolbarButton(MainWindow& frame, const char* id)
    {
        return Named<QToolBar>(frame, "toolBar")->widgetForAction(NamedAction(frame, id));
    }

    static QWidget* DateBarItem(MainWindow& frame, const char* id) { return Named(frame, id); }

private slots:
    // From the view, Tab goes through the toolbar, the date bar and back to
    // the view; Shift+Tab goes the other way. The focus that
    // the view starts with outlines nothing.
    void tabVisitsEveryControlInReadingOrder()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QWidget* view = f.frame.GetActiveView();
        QCOMPARE(QApplication::focusWidget(), view);
        const QList<QWidget*> order = {
            ToolbarButton(f.frame, "action_FileOpen"),   ToolbarButton(f.frame, "action_FileSave"),
            ToolbarButton(f.frame, "action_FilePrint"),  Named<QLineEdit>(f.frame, "yearEdit"),
            ToolbarButton(f.frame, "action_AppAbout"),
            DateBarItem(f.frame, "firstDateEdit"),   DateBarItem(f.frame, "secondDateEdit"),
            DateBarItem(f.frame, "calculatePeriodButton"),  DateBarItem(f.frame, "workingDaysSpinBox"),
            DateBarItem(f.frame, "addWorkingDaysButton"),   view,
        };
        QCOMPARE(OutlinedDay(view), QString());
        QCOMPARE(FocusCycle(Qt::Key_Tab), order);
        // Reached with Tab, the view outlines the day the arrow keys start from.
        QCOMPARE(OutlinedDay(view), QStringLiteral("15 June 2000"));
        QList<QWidget*> reversed(order.rbegin() + 1, order.rend());
        reversed << view;
        QCOMPARE(FocusCycle(Qt::Key_Backtab, Qt::ShiftModifier), reversed);
    }

    void clickGivesTheViewTheFocus()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QWidget* firstDate = DateBarItem(f.frame, "firstDateEdit");
        firstDate->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), firstDate);
        QWidget* view = f.frame.GetActiveView();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(OutlinedDay(view), QString());
    }

    // Two days picked with the arrow keys and Enter, then Tab to "Calculate
    // Period" and Space: the period without touching the mouse.
    void periodFromTheKeyboardAlone()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QWidget* view = f.frame.GetActiveView();
        QCOMPARE(QApplication::focusWidget(), view);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(view, key);
        QCOMPARE(qobject_cast<QLineEdit*>(DateBarItem(f.frame, "firstDateEdit"))->text(), QStringLiteral("6.15.2000"));
        QCOMPARE(qobject_cast<QLineEdit*>(DateBarItem(f.frame, "secondDateEdit"))->text(),
                 QStringLiteral("6.22.2000"));
        // Back from the view: Add, the number of working days, By Month (the
        // two dates count at once), then Calculate Period.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), DateBarItem(f.frame, "calculatePeriodButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(qobject_cast<QLabel*>(DateBarItem(f.frame, "daysLabel"))->text(), QStringLiteral("7 days from 6.15.2000 to 6.22.2000"));
    }

    void controlsAreNamed()
    {
        FrameFixture f;
        const std::pair<QWidget*, const char*> names[] = {
            {ToolbarButton(f.frame, "action_FileOpen"), "Open"},
            {ToolbarButton(f.frame, "action_FileSave"), "Save"},
            {ToolbarButton(f.frame, "action_FilePrint"), "Print"},
            {ToolbarButton(f.frame, "action_AppAbout"), "About"},
            {Named<QLineEdit>(f.frame, "yearEdit"), "Year"},
            {Named<QToolButton>(f.frame, "yearUpButton"), "Up"},
            {Named<QToolButton>(f.frame, "yearDownButton"), "Down"},
            {DateBarItem(f.frame, "firstDateEdit"), "First Date"},
            {DateBarItem(f.frame, "secondDateEdit"), "Second Date"},
            {DateBarItem(f.frame, "calculatePeriodButton"), "Calculate Period"},
            {DateBarItem(f.frame, "workingDaysSpinBox"), "Working days to add"},
            {DateBarItem(f.frame, "addWorkingDaysButton"), "Add"},
            {DateBarItem(f.frame, "useAsSecondDateButton"), "Use as Second Date"},
            {f.frame.GetActiveView(), "Year calendar"},
        };
        for (const auto& [control, name] : names)
            QCOMPARE(AccessibleName(control), QString::fromUtf8(name));
    }

    // No control is left without a name: whatever takes the focus or is a button.
    void everyControlHasAName()
    {
        FrameFixture f;
        f.frame.show();
        const QList<QWidget*> widgets = f.frame.findChildren<QWidget*>();
        int controls = 0;
        for (QWidget* widget : widgets) {
            const bool control = (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(widget);
            if (!control || !widget->isVisibleTo(&f.frame))
                continue;
            ++controls;
            QVERIFY2(!AccessibleName(widget).isEmpty(), widget->metaObject()->className());
        }
        QVERIFY(controls >= 11);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
