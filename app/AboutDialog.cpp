#include "app/AboutDialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "calendar/PublicHolidays.h"
#include "frame/DialogUnits.h"

namespace {

// Makes a label work as a link: a left click on it, or Enter or Space while it
// has the keyboard focus, calls `onActivate`. Its text is underlined while it
// has the focus, so that the focus can be seen.
class LinkBehaviour : public QObject {
public:
    LinkBehaviour(QLabel* label, std::function<void()> onActivate)
        : QObject(label), m_onActivate(std::move(onActivate))
    {
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Not a label any more while it is being destroyed (it loses the
        // focus then): nothing to do.
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
                m_onActivate();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                m_onActivate();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            QFont font = label->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            label->setFont(font);
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onActivate;
};

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("aboutDialog"));
    const DialogUnits units(QStringLiteral("System"), 8);
    units.setUp(this, 200, 132);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    units.place(ok, 150, 113, 40, 11);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("aboutGroupBox"));
    units.place(box, 10, 7, 142, 63);
    box->lower();
    box->setFocusPolicy(Qt::NoFocus);
    units.addText(this, QStringLiteral("Tembrik"), 21, 16, 125, 8)->setObjectName(QStringLiteral("productNameLabel"));
    units.addText(this, QStringLiteral("Version " TEMBRIK_VERSION), 21, 28, 48, 8)->setObjectName(QStringLiteral("versionLabel"));
    units.addText(this, QStringLiteral("Copyright \u00a9 2026 Tembrik developers"), 21, 40, 125, 8)
        ->setObjectName(QStringLiteral("copyrightLabel"));
    QLabel* link = units.addText(this, QString(), 21, 52, 65, 8);
    // The credit of the public-holiday table below the box, as wide as its address needs.
    QLabel* source = units.addText(this, QString::fromUtf8(tembrik::kPublicHolidaySource), 10, 73, 180, 34);
    source->setObjectName(QStringLiteral("holidaySourceLabel"));
    source->setWordWrap(true);
    source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    link->setObjectName(QStringLiteral("manualLink"));
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);

    link->setText(manualLinkText());
    FitStaticText(link);
    // The link is drawn in blue, in the dialog's font, not underlined.
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->setAccessibleName(QString(manualLinkText()).remove(QLatin1Char('&')));
    link->setAccessibleDescription(QStringLiteral("Opens the manual installed with Tembrik"));
    // Its mnemonic brings the focus to the link itself; Enter then opens the manual.
    link->setBuddy(link);
    new LinkBehaviour(link, [] { openManual(); });
    setWindowTitle(QStringLiteral("About"));
    units.moveIntoOwner(this, owner, 22, 17);
    ok->setFocus(Qt::TabFocusReason);
}

QUrl AboutDialog::manualAddress()
{
    return QUrl::fromLocalFile(QStringLiteral(TEMBRIK_MANUAL_PATH));
}

QString AboutDialog::manualLinkText()
{
    return QStringLiteral("Tembrik &manual");
}

void AboutDialog::openManual()
{
    // The address goes to the desktop's URL handler; it never becomes part of a
    // command line.
    const QUrl address = manualAddress();
    if (address.isValid())
        QDesktopServices::openUrl(address);
}
