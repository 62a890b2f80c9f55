#include "app/AboutBox.h"

#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "resources/Resource.h"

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

CAboutBox::CAboutBox(QWidget* parent) : CDialog(res::IDD_ABOUTBOX, parent) {}

QUrl CAboutBox::ManualAddress()
{
    return QUrl::fromLocalFile(QStringLiteral(TEMBRIK_MANUAL_PATH));
}

QString CAboutBox::ManualLinkText()
{
    return QStringLiteral("Tembrik manual");
}

bool CAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* link = qobject_cast<QLabel*>(GetDlgItem(res::IDC_WEBLINK))) {
        link->setText(ManualLinkText());
        FitStaticText(link);
        // The link is drawn in blue, in the dialog's font, not underlined.
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        link->setAccessibleDescription(QStringLiteral("Opens the manual installed with Tembrik"));
        new LinkBehaviour(link, [this] { OnWebLink(); });
    }
    GetWindow()->setWindowTitle(QStringLiteral("About"));
    return true;
}

void CAboutBox::OnWebLink()
{
    // The address goes to the desktop's URL handler; it never becomes part of a
    // command line.
    const QUrl address = ManualAddress();
    if (address.isValid())
        QDesktopServices::openUrl(address);
}
