// The Holidays dialog: which weekdays are holidays, and for which dates.
// Its data members are the holiday choice, kept by the document between uses.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/Dialog.h"

class CHolidaysDlg : public CDialog {
public:
    explicit CHolidaysDlg(QWidget* parent = nullptr);
    ~CHolidaysDlg() override;

    // Scopes of the choice.
    static constexpr std::int32_t kScopeNone = -1;
    static constexpr std::int32_t kScopeShownYear = 0;
    static constexpr std::int32_t kScopeAllYears = 1;
    static constexpr std::int32_t kScopePeriod = 2;
    static constexpr int kMaxDateChars = 10;

    std::int32_t m_bTuesday = 0;
    std::int32_t m_bSunday = 0;
    std::int32_t m_bMonday = 0;
    std::int32_t m_bWednesday = 0;
    std::int32_t m_bThursday = 0;
    std::int32_t m_bFriday = 0;
    std::int32_t m_bSaturday = 0;
    std::int32_t m_nScope = kScopeNone;
    QString m_strFrom;
    QString m_strTo;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    int OnCreate() override;
    bool OnInitDialog() override;

private:
    // Enables or disables the From and To boxes.
    void EnablePeriod(bool enable);
    void OnApplyPeriod();
    void OnApplyYears();
};
