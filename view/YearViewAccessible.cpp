#include "view/YearViewAccessible.h"

#include <QAccessibleWidget>

#include "view/TembrikView.h"

namespace {

class YearViewAccessible : public QAccessibleWidget {
public:
    explicit YearViewAccessible(CTembrikView* view) : QAccessibleWidget(view, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const CTembrikView*>(widget())->OutlinedDayText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* CreateYearViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(CTembrikView::staticMetaObject.className()) && object->isWidgetType())
        return new YearViewAccessible(static_cast<CTembrikView*>(object));
    return nullptr;
}

}  // namespace

void InstallYearViewAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateYearViewAccessible);
        return true;
    }();
    (void)installed;
}

void NotifyValueChanged(CTembrikView* view)
{
    // The text is made only for a listener: pointer moves come often.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(view, view->OutlinedDayText());
    QAccessible::updateAccessibility(&event);
}
