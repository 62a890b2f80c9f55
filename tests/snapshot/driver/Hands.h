// What the snapshot driver does to the running window program, through Qt's
// public interfaces only: widgets and actions found by object name, the
// pointer and the keys as the window system would deliver them, and modal
// dialogs and popup menus answered as they show.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QMainWindow;

namespace snapshot {

// Ends the program at once with `why` on standard error: the step cannot be done.
[[noreturn]] void Fail(const QString& why);

// The main window, by its object name "mainWindow".
QMainWindow& MainWindow();

// The widget called `name` below `root` (any class), or failure.
QWidget& Named(const QWidget& root, const QString& name);
template <class Widget>
Widget& Named(const QWidget& root, const QString& name)
{
    auto* widget = qobject_cast<Widget*>(&Named(root, name));
    if (!widget)
        Fail(name + QStringLiteral(" is not a ") + QLatin1String(Widget::staticMetaObject.className()));
    return *widget;
}

// The main window's action called `name`, or failure.
QAction& NamedAction(const QString& name);

// Lets the program handle what is pending, timers of up to a tenth of a
// second included.
void Settle();

// The pointer moved to `point` of `widget`, clicked there with `button`.
void MoveTo(QWidget& widget, QPoint point);
void Click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
// A button pressed at `point` of `widget`, and released: a press that opens a
// menu waits until it closes, the release goes to the menu.
void MouseDown(QWidget& widget, QPoint point, Qt::MouseButton button);
void MouseUp(QWidget& widget, QPoint point, Qt::MouseButton button);
// Clicked in the middle of `widget`.
void Click(QWidget& widget);
// The pointer taken out of every window.
void MoveAway();
// A key pressed and released while `widget` has the keyboard focus; text
// typed into it.
void Key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(QWidget& widget, const QString& text);
// The Menu key on `widget`: the context menu the window system asks for then.
void MenuKey(QWidget& widget);

// The modal dialog or popup menu in front, if any.
QWidget* FrontModal();

// From now on, `answer` is called with the first modal dialog or popup menu
// that shows in front and was not shown when this was called; `answer`
// closes it. Fails when none shows in time.
void Expect(const QString& what, const std::function<void(QWidget&)>& answer);
// `answer` on the first modal dialog that shows, even one shown already: a
// question of the program's start.
void ExpectAtStart(const QString& what, const std::function<void(QWidget&)>& answer);
// Calls `open`, which shows a modal dialog or popup menu (and may wait until it
// closes), with `answer` expected on it, and waits until every answer
// expected so far has been given and the dialog has closed.
void WithModal(const QString& what, const std::function<void()>& open, const std::function<void(QWidget&)>& answer);
// Waits until every answer expected so far has been given.
void AwaitAnswers(const QString& what);
// Fails when a dialog or menu shows that no answer is expected for.
void WatchForStrayDialogs();
// Calls `run` once the program's main event loop runs with no modal dialog in
// front: after the start, and after any question the start asked.
void WhenStarted(const std::function<void()>& run);

// The message box's `button` clicked.
void Answer(QWidget& messageBox, QMessageBox::StandardButton button);

}  // namespace snapshot
