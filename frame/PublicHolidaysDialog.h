// The Public Holidays dialog: the country, then one of its regions (or the
// whole country), each from a list that a text above it filters, with the
// local name beside the English one; the kinds of days that count (public
// holidays at first); and None, which takes the calendar's region away.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/PublicHolidays.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class PublicHolidaysDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the calendar's region `code` (none when empty) and `types`,
    // with the codes of `directory` to choose from.
    PublicHolidaysDialog(const std::vector<tembrik::HolidayRegion>& directory, const std::string& code,
                         std::uint8_t types, QWidget* owner);

    // The code chosen: the region's, else the country's; empty after None.
    std::string code() const;
    // The kinds of days chosen to count.
    std::uint8_t types() const;

private:
    // OK is enabled while a country and at least one kind of day are chosen.
    void enableOk();
    // Lists the regions of the chosen country, the whole country first.
    void showRegions();
    // The code of the list's current row; empty when none.
    static std::string currentCode(const QListWidget& list);
    void chooseNone();

    const std::vector<tembrik::HolidayRegion>& m_directory;
    QLineEdit* m_countryFilter = nullptr;
    QListWidget* m_countries = nullptr;
    QLineEdit* m_regionFilter = nullptr;
    QListWidget* m_regions = nullptr;
    std::array<QCheckBox*, 5> m_types{};
    QPushButton* m_ok = nullptr;
    bool m_none = false;
};
