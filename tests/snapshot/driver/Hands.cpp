#include "Hands.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QStringList>
#include <QTest>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace snapshot {

namespace {

// How long a dialog may take to show or to close.
constexpr int kDialogDeadlineMs = 20000;
// Answers expected and not yet given, and answers being given now.
int g_expected = 0;
int g_answering = 0;
// How long a dialog nobody expects may stay before the scenario fails.
constexpr int kStrayDialogMs = 3000;

// The window of `widget` as the window system knows it, and `point` of the
// widget in that window's coordinates.
QWindow& WindowOf(QWidget& widget, QPoint& point)
{
    QWidget* top = widget.window();
    point = widget.mapTo(top, point);
    QWindow* window = top->windowHandle();
    if (!window)
        Fail(QStringLiteral("%1 has no window").arg(widget.objectName()));
    return *window;
}

QStringList NamesBelow(const QWidget& root)
{
    QStringList names;
    for (const QObject* child : root.findChildren<QObject*>()) {
        if (!child->objectName().isEmpty())
            names << child->objectName();
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

// A window manager gives the keys back to the window under a dialog that
// closed; the offscreen platform leaves no window active.
void ActivateAfterModal(QWidget* front)
{
    if (!QApplication::activeWindow())
        (front ? front : &MainWindow())->activateWindow();
    Settle();
}

}  // namespace

void Fail(const QString& why)
{
    std::fprintf(stderr, "snapshot driver: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(3);
}

QMainWindow& MainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->objectName() == "mainWindow")
            return *window;
    }
    Fail(QStringLiteral("no main window called mainWindow"));
}

QWidget& Named(const QWidget& root, const QString& name)
{
    const QList<QWidget*> found = root.findChildren<QWidget*>(name);
    if (found.size() != 1) {
        Fail(QStringLiteral("%1 widgets called %2 in %3, which holds: %4")
                 .arg(found.size())
                 .arg(name, root.objectName(), NamesBelow(root).join(QLatin1Char(' '))));
    }
    return *found.front();
}

QAction& NamedAction(const QString& name)
{
    const QList<QAction*> found = MainWindow().findChildren<QAction*>(name);
    if (found.size() != 1)
        Fail(QStringLiteral("%1 actions called %2 in the main window").arg(found.size()).arg(name));
    return *found.front();
}

void Settle()
{
    QTest::qWait(120);
    // qWait may end after a sleep with a timer due: it runs now.
    QCoreApplication::processEvents();
}

void MoveTo(QWidget& widget, QPoint point)
{
    QWindow& window = WindowOf(widget, point);
    QTest::mouseMove(&window, point);
    Settle();
}

void Click(QWidget& widget, QPoint point, Qt::MouseButton button)
{
    QWindow& window = WindowOf(widget, point);
    QTest::mouseMove(&window, point);
    QTest::mouseClick(&window, button, Qt::NoModifier, point);
    Settle();
}

void MouseDown(QWidget& widget, QPoint point, Qt::MouseButton button)
{
    QWindow& window = WindowOf(widget, point);
    QTest::mouseMove(&window, point);
    QTest::mousePress(&window, button, Qt::NoModifier, point);
}

void MouseUp(QWidget& widget, QPoint point, Qt::MouseButton button)
{
    QWindow& window = WindowOf(widget, point);
    QTest::mouseRelease(&window, button, Qt::NoModifier, point);
    Settle();
}

void Click(QWidget& widget)
{
    Click(widget, widget.rect().center());
}

void MoveAway()
{
    QMainWindow& main = MainWindow();
    QPoint outside(-10, -10);
    QTest::mouseMove(&WindowOf(main, outside), outside);
    Settle();
}

void Key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, key, modifiers);
    Settle();
}

void MenuKey(QWidget& widget)
{
    const QPoint middle = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, widget.mapToGlobal(middle));
    QCoreApplication::sendEvent(&widget, &event);
    Settle();
}

void Type(QWidget& widget, const QString& text)
{
    QTest::keyClicks(&widget, text);
    Settle();
}

QWidget* FrontModal()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

namespace {

// Calls `answer` with the first modal dialog or popup menu in front that is
// none of `shown`.
void Watch(const QString& what, const QList<QPointer<QWidget>>& shown, const std::function<void(QWidget&)>& answer)
{
    ++g_expected;
    auto* watch = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(watch, &QTimer::timeout, [=] {
        QWidget* front = FrontModal();
        if (front && front->isVisible() && !shown.contains(front)) {
            watch->stop();
            watch->deleteLater();
            --g_expected;
            ++g_answering;
            Settle();
            answer(*front);
            --g_answering;
        } else if (clock.elapsed() > kDialogDeadlineMs) {
            Fail(what + QStringLiteral(": nothing showed"));
        }
    });
    watch->start(5);
}

}  // namespace

void Expect(const QString& what, const std::function<void(QWidget&)>& answer)
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    Watch(what, shown, answer);
}

void ExpectAtStart(const QString& what, const std::function<void(QWidget&)>& answer)
{
    Watch(what, {}, answer);
}

void AwaitAnswers(const QString& what)
{
    if (!QTest::qWaitFor([] { return g_expected == 0; }, kDialogDeadlineMs))
        Fail(what + QStringLiteral(": nothing showed"));
}

void WithModal(const QString& what, const std::function<void()>& open, const std::function<void(QWidget&)>& answer)
{
    QWidget* const before = FrontModal();
    Expect(what, answer);
    open();
    AwaitAnswers(what);
    if (!QTest::qWaitFor([before] { return FrontModal() == before; }, kDialogDeadlineMs))
        Fail(what + QStringLiteral(": it stayed open"));
    ActivateAfterModal(before);
}

void WatchForStrayDialogs()
{
    auto* watch = new QTimer(qApp);
    auto* since = new QElapsedTimer;
    QObject::connect(watch, &QTimer::timeout, [=] {
        QWidget* front = FrontModal();
        if (!front || g_expected > 0 || g_answering > 0) {
            since->invalidate();
            return;
        }
        if (!since->isValid())
            since->start();
        if (since->elapsed() < kStrayDialogMs)
            return;
        const auto* box = qobject_cast<const QMessageBox*>(front);
        Fail(QStringLiteral("a dialog showed that the scenario did not expect: %1 \"%2\" %3")
                 .arg(front->objectName(), front->windowTitle(), box ? box->text() : QString()));
    });
    watch->start(50);
}

void WhenStarted(const std::function<void()>& run)
{
    auto* watch = new QTimer(qApp);
    auto* calmTicks = new int(0);
    QObject::connect(watch, &QTimer::timeout, [=] {
        // Level 1 is the main event loop, or the loop of a question the start
        // asks before it: that one ends in the pass of the timers that answer
        // it, so the second calm tick in a row is the main loop's.
        const bool calm = QThread::currentThread()->loopLevel() == 1 && !FrontModal() && g_expected == 0 &&
                          g_answering == 0;
        *calmTicks = calm ? *calmTicks + 1 : 0;
        if (*calmTicks < 2)
            return;
        watch->stop();
        watch->deleteLater();
        delete calmTicks;
        ActivateAfterModal(nullptr);
        run();
    });
    watch->start(10);
}

void Answer(QWidget& messageBox, QMessageBox::StandardButton button)
{
    auto* box = qobject_cast<QMessageBox*>(&messageBox);
    QAbstractButton* pressed = box ? box->button(button) : nullptr;
    if (!pressed)
        Fail(QStringLiteral("%1 is no message box with that button").arg(messageBox.objectName()));
    Click(*pressed);
}

}  // namespace snapshot
