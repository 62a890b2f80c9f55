#include "app/AboutBox.h"

#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "resources/Resource.h"

namespace {

// Calls `onClick` when the left button is released over the watched widget.
class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* widget, std::function<void()> onClick) : QObject(widget), m_onClick(std::move(onClick))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* widget = static_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
                m_onClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

}  // namespace

CAboutBox::CAboutBox(QWidget* parent) : CDialog(res::IDD_ABOUTBOX, parent) {}

QUrl CAboutBox::WebAddress()
{
    return QUrl(QStringLiteral(TEMBRIK_WEB_ADDRESS));
}

QString CAboutBox::WebName()
{
    return QStringLiteral(TEMBRIK_WEB_NAME);
}

int CAboutBox::OnCreate()
{
    return CDialog::OnCreate() == -1 ? -1 : 0;
}

bool CAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* link = qobject_cast<QLabel*>(GetDlgItem(res::IDC_WEBLINK))) {
        link->setText(WebName());
        // The site name is drawn in blue, in the dialog's font, not underlined.
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        new ClickFilter(link, [this] { OnWebLink(); });
    }
    GetWindow()->setWindowTitle(QStringLiteral("About"));
    return true;
}

void CAboutBox::OnWebLink()
{
    // The address goes to the desktop's URL handler; it never becomes part of a
    // command line.
    const QUrl address = WebAddress();
    if (address.isValid())
        QDesktopServices::openUrl(address);
}
