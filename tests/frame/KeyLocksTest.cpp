// The lock panes read the keyboard's real lock states from the X server. Runs
// on its own X display (xvfb-run), where the test may switch the locks.
#include <QApplication>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include "FrameFixture.h"
#include "tests/support/Named.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

Display* XDisplay()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Locks or unlocks the modifier of `keysym` (Caps Lock, Num Lock) on the core keyboard.
void SetLock(Display* display, unsigned keysym, bool on)
{
    const unsigned mask = keysym == XK_Caps_Lock ? LockMask : XkbKeysymToModifiers(display, keysym);
    XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(display, 0);
}

}  // namespace

class KeyLocksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!XDisplay())
            QSKIP("needs an X display");
    }

    void locksFollowTheKeyboard()
    {
        Display* display = XDisplay();
        SetLock(display, XK_Caps_Lock, true);
        SetLock(display, XK_Num_Lock, false);
        QTRY_VERIFY(QueryKeyLocks().caps);
        QVERIFY(!QueryKeyLocks().num);

        FrameFixture f;
        f.frame.UpdateKeyLocks();
        QCOMPARE(PaneText(f.frame, "capsLockPane"), QStringLiteral("CAP"));
        QCOMPARE(PaneText(f.frame, "numLockPane"), QString());

        SetLock(display, XK_Caps_Lock, false);
        SetLock(display, XK_Num_Lock, true);
        QTRY_VERIFY(!QueryKeyLocks().caps);
        QVERIFY(QueryKeyLocks().num);
        f.frame.UpdateKeyLocks();
        QCOMPARE(PaneText(f.frame, "capsLockPane"), QString());
        QCOMPARE(PaneText(f.frame, "numLockPane"), QStringLiteral("NUM"));
        SetLock(display, XK_Num_Lock, false);
    }
};

QTEST_MAIN(KeyLocksTest)
#include "KeyLocksTest.moc"
