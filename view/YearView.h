// The year view: twelve month boxes of the shown year, holidays in red. It
// outlines the day under the pointer and reports that date for the status bar,
// and reports clicked dates for the date bar. The keyboard does the same: the
// arrow, page and Home/End keys move the outline and Space or Enter picks the
// outlined day.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/Calendar.h"
#include "document/CalendarDocument.h"
#include "picture/CalendarLayout.h"
#include "picture/DeviceContext.h"

// "<day><gap><month name><gap><year>": "5  March  2000" in the date pane,
// "5 March 2000" for assistive technology. Built without a format parser: the
// date pane gets it at every pointer move.
QString DateWords(const tembrik::Date& date, QLatin1StringView gap);

class YearView : public QWidget {
    Q_OBJECT
public:
    explicit YearView(QWidget* parent = nullptr);
    ~YearView() override;

    CalendarDocument* GetDocument() const { return m_document; }
    // Shows `document` (or none): its updates reach OnUpdate from now on.
    void SetDocument(CalendarDocument* document);
    const CalendarLayout& GetLayout() const { return m_layout; }

    // Schedules a repaint of the whole calendar; draws nothing itself.
    void OnUpdate();
    // Paints the calendar picture to `painter` at the client origin, light grey
    // beyond it, and the hover frame while it is shown; only what lies within
    // `area` needs to be right.
    void OnDraw(QPainter& painter, const QRect& area);

    void OnMouseMove(std::int32_t x, std::int32_t y);
    void OnLButtonUp(std::int32_t x, std::int32_t y);
    // Left/Right move the outline to the previous or next day, Up/Down by a
    // week, Page Up/Page Down by a month, Home/End to the first or last day of
    // its month, Ctrl+Home/Ctrl+End to 1 January or 31 December; across
    // months but not beyond the shown year. With no day outlined they outline
    // the first of the month last outlined, or at first today when the shown
    // year holds it, else 1 January. Space and Enter put the outlined day into
    // a date field as a click does; the Menu key and Shift+F10 ask for the
    // outlined day's menu. Answers whether the key was one of these.
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Outlines the day where the keys start, as Tab into the view does, unless
    // a day is outlined: the focus shows.
    void ShowKeyboardStart();
    // Makes the cell the hover cell and outlines it, unless it already is.
    void DrawHoverFrame(const tembrik::GridCell& cell);
    // Takes the hover frame off the window, if one is drawn, and forgets the hover cell.
    void EraseHoverFrame();

    // Whether today's date carries its mark (a blue outline) while the shown
    // year is this year; off until turned on.
    void ShowToday(bool shown);
    bool IsTodayShown() const { return m_todayShown; }
    // Takes today's date from the clock again and moves the mark when the day
    // changed; runs by itself just after each midnight.
    void RefreshToday();

    // Days drawn with the mark of planned leave, a green tint over their
    // cells, until other days (or none) are given; each shows while its year does.
    void MarkLeaveDays(std::vector<tembrik::Date> days);
    const std::vector<tembrik::Date>& LeaveDays() const { return m_leaveDays; }
    // The day outlined in magenta as the answer of a working-day sum, while
    // its year shows; none for no answer.
    void MarkResultDay(std::optional<tembrik::Date> day);
    std::optional<tembrik::Date> ResultDay() const { return m_resultDay; }

    // The outlined day, none while no day is outlined.
    std::optional<tembrik::Date> OutlinedDay() const;
    // The outlined day while the keys put the outline there, none while it
    // follows the pointer or no day is outlined.
    std::optional<tembrik::Date> KeyOutlinedDay() const;
    // The day last picked by a click or the keyboard, none before the first
    // or since New.
    std::optional<tembrik::Date> PickedDay() const { return m_pickedDay; }
    // The day in the cell at (x, y), none outside the days of the year.
    std::optional<tembrik::Date> DayAtPoint(std::int32_t x, std::int32_t y) const;

    QSize sizeHint() const override;
    // The twelve month boxes with their margins: a smaller window scrolls.
    QSize minimumSizeHint() const override;

signals:
    // Today's mark was turned on or off.
    void todayShownChanged(bool shown);
    // The outlined day changed: another day, or none.
    void outlinedDayChanged();
    // The text for the status bar's date pane: the date under the pointer or the
    // outline ("5  March  2000"), empty where there is none.
    void datePaneTextChanged(const QString& text);
    // A cell was picked, by a click or the keyboard: the date of its day, none
    // for an empty cell of a month box.
    void dayPicked(const std::optional<tembrik::Date>& day);
    // The menu of a day was asked for, with the right button on the day or with
    // the Menu key or Shift+F10 on the outlined day, to show at `globalPosition`.
    void dayMenuRequested(const tembrik::Date& date, const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The pointer arrived without moving (it jumped onto the view, or the view
    // appeared under it): the same as a move to that point.
    void enterEvent(QEnterEvent* event) override;
    // The pointer left: its outline and its date in the status bar go; an
    // outline the keys put stays.
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Measures the view font and computes the layout; done once, at creation.
    void OnCreate();
    // The pixels of the outline around a day cell.
    QRegion OutlinePixels(const tembrik::GridCell& cell) const;
    // Forgets the hover cell; answers where its outline was drawn (empty when none).
    QRegion TakeOffHoverFrame();
    // Outlines the day in the cell as the pointer over it does, or erases the
    // outline when the cell is empty; answers the date pane text.
    QString TrackCell(const tembrik::GridCell& cell);
    // Writes the day in the cell into the date field whose turn it is, as a
    // click on it does.
    void PickCell(const tembrik::GridCell& cell);
    // Moves the outline as `key` with `modifiers` asks, within the shown year.
    void MoveOutline(int key, Qt::KeyboardModifiers modifiers);
    // The day the keys outline when none is outlined.
    tembrik::Date KeyboardStartDay() const;
    // Asks for the menu of the outlined day, if a day is outlined, below it.
    void RequestOutlinedDayMenu();
    // The four lines around a day cell in `color`.
    void DrawCellOutline(QPainter& painter, const tembrik::GridCell& cell, const QColor& color) const;
    // The cell of a date of the shown year; none for a date of another year.
    std::optional<tembrik::GridCell> ShownCell(const tembrik::Date& date) const;
    // The cell of today's date while its mark is shown and the shown year holds it.
    std::optional<tembrik::GridCell> TodayCell() const;
    // The pixels of today's mark; empty when none is drawn.
    QRegion TodayMarkPixels() const;
    // Wakes RefreshToday just after the next midnight.
    void ScheduleMidnight();
    // The cell at (x, y), also an empty one; none outside the day areas.
    std::optional<tembrik::GridCell> CellAtPoint(std::int32_t x, std::int32_t y) const;
    // The date of the day in the cell of the shown year.
    tembrik::Date DateAt(const tembrik::GridCell& cell) const;
    std::int32_t ShownYear() const;
    const tembrik::YearGrid& Grid() const;

    // The hover cell: the day the pointer or the arrow keys last outlined, kept
    // while the pointer stays on it; none over an empty cell or outside a month.
    std::optional<tembrik::GridCell> m_hoverCell;
    // Which date field the next picked day goes to.
    std::optional<tembrik::Date> m_pickedDay;
    CalendarLayout m_layout;
    QFont m_font;
    // The texts of the picture, laid out at the first paint and kept.
    TextRunCache m_textRuns;
    // Whether paints draw the hover frame, and in which colour. An update hides
    // the frame until the pointer moves to another day.
    bool m_outlineShown = false;
    // Whether the keys, not the pointer, put the outline where it is.
    bool m_outlineByKeys = false;
    QColor m_outlineColor = kBlack;
    // Where the arrow keys start when no day is outlined: the month last
    // outlined, none before the first.
    std::optional<int> m_lastHoverMonth;
    std::vector<tembrik::Date> m_leaveDays;
    std::optional<tembrik::Date> m_resultDay;
    bool m_todayShown = false;
    tembrik::Date m_today;
    QTimer m_midnightTimer;
    QPointer<CalendarDocument> m_document;
    QMetaObject::Connection m_documentUpdate;
    QMetaObject::Connection m_documentRenewed;
};
