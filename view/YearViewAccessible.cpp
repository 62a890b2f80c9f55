#include "view/YearViewAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <optional>

#include "document/CalendarDocument.h"
#include "view/HolidayWords.h"
#include "view/YearView.h"

namespace {

constexpr int kMostDays = 366;

// A day of the year the view shows and where the view draws it.
struct ShownDay {
    tembrik::Date date;
    tembrik::GridCell cell;
    bool holiday;
    QString names;  // of its holiday; empty when it has none
};

int DayCount(const YearView& view)
{
    const CalendarDocument* document = view.GetDocument();
    return document ? (tembrik::IsLeapYear(document->GetYear()) ? kMostDays : kMostDays - 1) : 0;
}

// The place of a date in its year, 0 for 1 January.
int DayIndex(const tembrik::Date& date)
{
    return tembrik::GetDayNumber(date) - tembrik::GetDayNumber(date.year, 1, 1);
}

// Day `index` of the shown year (0 = 1 January), if the view shows it.
std::optional<ShownDay> ShownDayAt(const YearView& view, int index)
{
    const CalendarDocument* document = view.GetDocument();
    if (!document || index < 0 || index >= DayCount(view))
        return std::nullopt;
    const tembrik::Date date = tembrik::AddDays({document->GetYear(), 1, 1}, index);
    const tembrik::YearGrid& grid = document->GetYearGrid();
    const std::optional<tembrik::GridCell> cell = grid.CellOf(date.month - 1, date.day);
    if (!cell)
        return std::nullopt;
    return ShownDay{date, *cell, grid.HolidayAt(*cell) != 0, HolidayNames(*document, date)};
}

std::optional<int> OutlinedDayIndex(const YearView& view)
{
    const std::optional<tembrik::Date> outlined = view.OutlinedDay();
    return outlined ? std::optional<int>(DayIndex(*outlined)) : std::nullopt;
}

// "5 March 2000", "5 March 2000, holiday" for a holiday, and "6 January
// 2026, holiday, Epiphany" for a named one.
QString DayName(const ShownDay& day)
{
    const QString words = DateWords(day.date, QLatin1StringView(" "));
    if (!day.holiday)
        return words;
    return day.names.isEmpty() ? words + QStringLiteral(", holiday") : words + QStringLiteral(", holiday, ") + day.names;
}

// One day cell of the view: named by its date, focused while it is outlined
// and the view has the keyboard focus.
class DayAccessible : public QAccessibleInterface {
public:
    DayAccessible(YearView* view, int index) : m_view(view), m_index(index) {}

    bool isValid() const override { return m_view && m_index < DayCount(*m_view); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QWindow* window() const override
    {
        const QAccessibleInterface* view = parent();
        return view ? view->window() : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        const std::optional<ShownDay> day = Day();
        if (!day)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return DayName(*day);
        case QAccessible::Description:
            return MissingHolidayData(*m_view->GetDocument());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

    // The cell on the screen, without the line right and below it that
    // belongs to the neighbouring cells.
    QRect rect() const override
    {
        const std::optional<ShownDay> day = Day();
        if (!day)
            return {};
        const CellRect cell = m_view->GetLayout().GetDayCellRect(day->cell);
        return {m_view->mapToGlobal(QPoint(cell.left, cell.top)), QSize(cell.right - cell.left, cell.bottom - cell.top)};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.invisible = !m_view || !m_view->isVisible();
        state.focused = m_view && m_view->hasFocus() && OutlinedDayIndex(*m_view) == m_index;
        return state;
    }

    const YearView* View() const { return m_view; }
    int Index() const { return m_index; }

private:
    std::optional<ShownDay> Day() const { return m_view ? ShownDayAt(*m_view, m_index) : std::nullopt; }

    QPointer<YearView> m_view;
    int m_index;
};

// The view: named by its accessible name, with the days of the shown year as
// children and the outlined day as its value.
class YearViewAccessible : public QAccessibleWidget {
public:
    explicit YearViewAccessible(YearView* view) : QAccessibleWidget(view, QAccessible::Client) {}
    ~YearViewAccessible() override { ForgetDays(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Value)
            return QAccessibleWidget::text(kind);
        const std::optional<int> index = OutlinedDayIndex(View());
        const std::optional<ShownDay> day = index ? ShownDayAt(View(), *index) : std::nullopt;
        return day ? DayName(*day) : QString();
    }

    int childCount() const override { return DayCount(View()); }

    // Day children are made when first asked for and kept in Qt's cache, so
    // that each day keeps one identity for the listeners.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id& id = m_dayIds[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new DayAccessible(const_cast<YearView*>(&View()), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* day = dynamic_cast<const DayAccessible*>(child);
        return day && day->View() == &View() && day->isValid() ? day->Index() : -1;
    }

    // The outlined day while the view has the keyboard focus.
    QAccessibleInterface* focusChild() const override
    {
        if (View().hasFocus()) {
            if (const std::optional<int> index = OutlinedDayIndex(View()))
                return child(*index);
        }
        return QAccessibleWidget::focusChild();
    }

    void ForgetDays()
    {
        for (QAccessible::Id& id : m_dayIds) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
            id = 0;
        }
    }

private:
    const YearView& View() const { return *static_cast<const YearView*>(widget()); }

    // Qt's identities of the day children made so far; 0 where none was made.
    mutable std::array<QAccessible::Id, kMostDays> m_dayIds{};
};

QAccessibleInterface* CreateYearViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(YearView::staticMetaObject.className()) && object->isWidgetType())
        return new YearViewAccessible(static_cast<YearView*>(object));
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

void NotifyOutlinedDayChanged(YearView* view)
{
    // Pointer moves come often: nothing is made unless someone listens.
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    if (const std::optional<int> index = OutlinedDayIndex(*view)) {
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(*index);
        QAccessible::updateAccessibility(&focus);
    }
}

void NotifyDaysChanged(YearView* view)
{
    if (auto* accessible = dynamic_cast<YearViewAccessible*>(QAccessible::queryAccessibleInterface(view)))
        accessible->ForgetDays();
}
