// The Holidays dialog: which weekdays are holidays, and for which dates.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "calendar/HolidayChoice.h"
#include "framework/Dialog.h"

class CHolidaysDlg : public CDialog {
public:
    explicit CHolidaysDlg(QWidget* parent = nullptr);
    ~CHolidaysDlg() override;

    static constexpr int kMaxDateChars = 10;

    // Sets the boxes and the scope to the choice a new dialog opens with; the
    // period texts stay as they were last typed. A new dialog starts preset.
    void Preset();
    // The choice shown when the dialog was last confirmed.
    tembrik::HolidayChoice Choice() const;

    std::array<std::int32_t, tembrik::kWeekdays> m_weekdays{};  // Sunday first
    std::int32_t m_nScope = tembrik::kScopeShownYear;
    QString m_strFrom;
    QString m_strTo;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // Enables or disables the From and To boxes.
    void EnablePeriod(bool enable);
    void OnApplyPeriod();
    void OnApplyYears();
};
