#include "frame/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace {

// A title bar shows a window menu or icon and up to three buttons beside the
// caption, each about as wide as the title bar is high. Decorations drawn by
// the toolkit itself (Wayland without server-side decorations) centre the
// caption over the whole width and cut it at the buttons, so the room of the
// three buttons and their margins is needed on both sides of it.
constexpr int kTitleBarButtons = 7;

// The width a message box needs for its caption to show beside the buttons.
int CaptionWidth(const QString& caption)
{
    // Window managers write captions in a bold face, mostly of the desktop's size.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleBarHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarButtons * titleBarHeight;
}

// A message box sizes itself to its text; a short text with a caption would
// leave the caption hidden behind the title bar's buttons. An empty row as
// wide as the caption needs makes the box that wide from its first showing.
class CaptionedMessageBox : public QMessageBox {
public:
    CaptionedMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                        QWidget* parent)
        : QMessageBox(icon, caption, text, buttons, parent)
    {
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            int left = 0;
            int right = 0;
            grid->getContentsMargins(&left, nullptr, &right, nullptr);
            const int width = std::max(0, CaptionWidth(caption) - left - right);
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                          1, grid->columnCount());
        }
    }
};

MessageBoxHandler& MessageHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons, const QString& caption,
                                           const QMap<QMessageBox::StandardButton, QString>& texts)
{
    CaptionedMessageBox box(icon, caption, text, buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    for (auto named = texts.begin(); named != texts.end(); ++named) {
        if (QAbstractButton* button = box.button(named.key()))
            button->setText(named.value());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString& caption)
{
    const QString title = caption.isNull() ? QCoreApplication::applicationName() : caption;
    if (MessageHandler())
        return MessageHandler()({text, title, icon, buttons});
    return ShowMessageBox(owner, text, icon, buttons, title);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(MessageHandler(), std::move(handler));
}
