// The About box: caption, texts, place, the blue link with the hand pointer,
// and the click that hands the product's address to the desktop.
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "AppFixture.h"
#include "app/AboutDialog.h"
#include "calendar/PublicHolidays.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

// Receives the addresses of the product's scheme that the desktop is asked to
// open, while it lives.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler(AboutDialog::manualAddress().scheme(), this, "Open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(AboutDialog::manualAddress().scheme()); }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

namespace {

// Runs `inspect` on the About box while it is shown, then closes it with Esc.
void WithAboutBox(AppFixture& f, const std::function<void(QDialog&)>& inspect)
{
    QVERIFY2(WorkModalDialog([&f] { f.Command("action_AppAbout"); },
                             [&inspect](QDialog& dialog) {
                                 inspect(dialog);
                                 QTest::keyClick(&dialog, Qt::Key_Escape);
                             }),
             "the About box was not shown and closed with Esc");
}

QLabel* Label(QDialog& dialog, const QString& text)
{
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

}  // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsCaptionAndTexts()
    {
        AppFixture f;
        QVERIFY(f.Start());
        WithAboutBox(f, [](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
            QVERIFY(dialog.isModal());
            // The program's name and the copyright's holder, no placeholder label.
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            texts.sort();
            QStringList expected{QStringLiteral("Copyright \u00a9 2026 Tembrik developers"), QStringLiteral("Tembrik"),
                                 QStringLiteral("Tembrik &manual"), QStringLiteral("Version 1.5"),
                                 QString::fromUtf8(tembrik::kPublicHolidaySource)};
            expected.sort();
            QCOMPARE(texts, expected);
            QVERIFY(dialog.focusWidget());
            QCOMPARE(dialog.focusWidget()->objectName(), QStringLiteral("okButton"));
            QCOMPARE(qobject_cast<QPushButton*>(dialog.focusWidget())->text(), QStringLiteral("&OK"));
        });
    }

    void sitsAtItsPlaceInTheFrameNotCentred()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Frame().setWindowState(Qt::WindowNoState);
        f.Frame().setGeometry(100, 80, 600, 450);
        WithAboutBox(f, [&f](QDialog& dialog) {
            // 33 by 26 pixels into the frame's client area, as the About box has always stood.
            const QPoint offset(33, 26);
            const QPoint clientOrigin = f.Frame().mapToGlobal(QPoint(0, f.Frame().menuBar()->height()));
            QCOMPARE(dialog.pos(), clientOrigin + offset);
        });
    }

    void linkIsBlueWithTheHandPointerOnlyOverIt()
    {
        AppFixture f;
        QVERIFY(f.Start());
        WithAboutBox(f, [](QDialog& dialog) {
            QLabel* link = Label(dialog, AboutDialog::manualLinkText());
            QVERIFY(link);
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(!link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label != link) {
                    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
                    QVERIFY(label->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
                }
            }
        });
    }

    void clickOnTheLinkOpensTheProductAddress()
    {
        AppFixture f;
        QVERIFY(f.Start());
        UrlRecorder recorder;
        WithAboutBox(f, [&recorder](QDialog& dialog) {
            QTest::mouseClick(Label(dialog, QStringLiteral("Version 1.5")), Qt::LeftButton);
            QVERIFY(recorder.opened.isEmpty());
            QTest::mouseClick(Label(dialog, AboutDialog::manualLinkText()), Qt::LeftButton);
            QCOMPARE(recorder.opened, QList<QUrl>{AboutDialog::manualAddress()});
            QVERIFY(dialog.isVisible());
        });
    }

    // Help > Tembrik Manual (F1) opens the manual as the link does, without the About box.
    void helpOpensTheManual()
    {
        AppFixture f;
        QVERIFY(f.Start());
        UrlRecorder recorder;
        f.Command("action_HelpManual");
        QCOMPARE(recorder.opened, QList<QUrl>{AboutDialog::manualAddress()});
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Tab goes from OK to the link and back; Enter and Space on the link open
    // the address. The link is underlined only while it has the focus.
    void linkWorksFromTheKeyboard()
    {
        AppFixture f;
        QVERIFY(f.Start());
        UrlRecorder recorder;
        WithAboutBox(f, [&recorder](QDialog& dialog) {
            QLabel* link = Label(dialog, AboutDialog::manualLinkText());
            QWidget* ok = dialog.focusWidget();
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(ok, Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget(), link);
            QVERIFY(link->font().underline());
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
                QTest::keyClick(link, key);
            QCOMPARE(recorder.opened, (QList<QUrl>{AboutDialog::manualAddress(), AboutDialog::manualAddress()}));
            QVERIFY(dialog.isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name),
                     QStringLiteral("Tembrik manual"));
            QTest::keyClick(link, Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget(), ok);
            QVERIFY(!link->font().underline());
            // Alt+M, the link's mnemonic, brings the focus to it.
            QTest::keyClick(ok, Qt::Key_M, Qt::AltModifier);
            QCOMPARE(dialog.focusWidget(), link);
            QVERIFY(recorder.opened.size() == 2);
        });
    }

    void closesWithOk()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY2(WorkModalDialog([&f] { f.Command("action_AppAbout"); },
                                 [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }),
                 "Enter did not close the About box");
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
