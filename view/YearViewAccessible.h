// What assistive technology learns of the year view: its name, one child per
// day of the shown year named by its date, and the outlined day as the view's
// value and, while the view has the keyboard focus, as its focused child.
#pragma once

class YearView;

// Makes Qt describe every year view this way. Calling it again changes nothing.
void InstallYearViewAccessible();

// Tells assistive technology, when one listens, that the outlined day of
// `view` changed: the day's child takes the focus while the view has it, so
// that a screen reader announces the day.
void NotifyOutlinedDayChanged(YearView* view);

// The view shows other days (another year or other holidays): the day children
// handed out so far are dropped, so that no listener keeps their old names.
void NotifyDaysChanged(YearView* view);
