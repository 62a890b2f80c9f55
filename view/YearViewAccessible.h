// What assistive technology learns of the year view: its name and, as its
// value, the outlined day.
#pragma once

class CTembrikView;

// Makes Qt describe every year view by its accessible name, with the outlined
// day as its value. Calling it again changes nothing.
void InstallYearViewAccessible();

// Tells assistive technology, when one listens, that the outlined day of
// `view` changed.
void NotifyValueChanged(CTembrikView* view);
