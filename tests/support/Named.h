// Finding the window's widgets and actions by object name, as a user's tools
// and the snapshot tool find them: tests never reach into the window's members.
//
// The object names of the window. They are kept as the program is
// restructured; the Qt class each widget is or derives from stays, the
// program's own class names do not.
//   mainWindow                         the main window
//   menuBar                            its menu bar; menus menu_File, menu_Edit,
//                                      menu_View, menu_Options, menu_DateFormat,
//                                      menu_Help
//   action_FileNew, action_FileOpen, action_FileSave, action_FileSaveAs,
//   action_FilePrint, action_FilePrintPreview, action_FilePrintSetup,
//   action_RecentFile1 .. action_RecentFile4, action_AppExit,
//   action_EditUndo, action_EditRedo, action_EditCut, action_EditCopy,
//   action_EditPaste, action_NextPane, action_PrevPane,
//   action_ViewToolbar, action_ViewStatusBar, action_ViewToday,
//   action_DateFormatDMY, action_DateFormatMDY, action_DateFormatYMD,
//   action_OptionsHolidays, action_OptionsHolidayRules,
//   action_OptionsPublicHolidays, action_FileImportHolidays, action_ToolsPlanLeave,
//   action_HelpManual,
//   action_AppAbout
//                                      one action per command
//   toolBar                            the toolbar; its buttons toolButton_FileOpen,
//                                      toolButton_FileSave, toolButton_FilePrint,
//                                      toolButton_AppAbout
//   yearField                          the year field on the toolbar: yearEdit (the
//                                      text), yearSpin (the arrows: yearUpButton,
//                                      yearDownButton)
//   dateBarDock, dateBar               the date bar on the left: firstDateLabel,
//                                      firstDateEdit, secondDateLabel, secondDateEdit,
//                                      calculatePeriodButton, daysLabel,
//                                      holidaysCounterLabel, byMonthButton,
//                                      workingDaysLabel, workingDaysSpinBox,
//                                      addWorkingDaysButton, workingDaysResultLabel,
//                                      useAsSecondDateButton
//   statusBar                          the status bar: messagePane, datePane,
//                                      capsLockPane, numLockPane, scrollLockPane
//   viewEdge, yearView                 the sunken edge in the middle and the year view
//   dayMenu                            a day's menu: action_DayHoliday,
//                                      action_DayWorkingDay
//   holidaysDialog                     okButton, cancelButton, weekdaysGroupBox,
//                                      sundayCheckBox .. saturdayCheckBox,
//                                      currentYearRadioButton, allYearsRadioButton,
//                                      periodRadioButton, fromLabel, fromEdit,
//                                      toLabel, toEdit
//   holidayRulesDialog                 introLabel, ruleList, dayLabel, buttonBox,
//                                      removeButton, resetButton, closeButton
//   monthCountsDialog                  periodLabel, monthTable, buttonBox, closeButton
//   planLeaveDialog                    leaveDaysSpinBox, shownYearRadioButton,
//                                      betweenRadioButton, fromEdit, toEdit,
//                                      keepWorkingEdit, planButton, summaryLabel,
//                                      breakList, buttonBox, applyButton, closeButton
//   aboutDialog                        okButton, aboutGroupBox, productNameLabel,
//                                      versionLabel, copyrightLabel, manualLink,
//                                      holidaySourceLabel
//   importDialog                       the file dialog of File > Import Holidays
//   publicHolidaysDialog               countryFilter, countryList, regionFilter,
//                                      regionList, typesGroupBox, publicCheckBox,
//                                      bankCheckBox, optionalCheckBox,
//                                      schoolCheckBox, observanceCheckBox,
//                                      okButton, noneButton, cancelButton
//   messageBox                         every message box of the window
//   printDialog, printPreviewDialog, printSetupDialog   the toolkit's print dialogs
#pragma once

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QStatusBar>
#include <QWidget>
#include <QtGlobal>

// The descendant of `root` of type T with this object name; a missing one ends
// the test program with its name, so a renamed control fails loudly.
template <class T = QWidget>
T* Named(const QObject& root, const char* name)
{
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s under %s", T::staticMetaObject.className(), name, qPrintable(root.objectName()));
    return found;
}

// The window's action with this object name.
inline QAction* NamedAction(const QObject& window, const char* name)
{
    return Named<QAction>(window, name);
}

// The status bar's message pane as it reads now: the prompt shown, else its
// standing text.
inline QString StatusMessage(const QObject& window)
{
    const QString prompt = Named<QStatusBar>(window, "statusBar")->currentMessage();
    return prompt.isEmpty() ? Named<QLabel>(window, "messagePane")->text() : prompt;
}

// The text of the status bar's pane with this name.
inline QString PaneText(const QObject& window, const char* pane)
{
    return Named<QLabel>(window, pane)->text();
}
