/*
 * Builds a dialog that picks a holiday region code and a set of day kinds from a directory. Codes
 * without a hyphen fill the country list; choosing a country runs showRegions, which refills the
 * region list with that country's hyphenated codes, and enableOk. Each row keeps its code in its
 * user data, which selection, filtering and code() read back. The results are read after the
 * dialog closes: code() prefers the region row, then the country row, and is empty after None,
 * while types() ORs the bits of the checked boxes.
 */
#include "frame/PublicHolidaysDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/DialogUnits.h"
#include "view/HolidayWords.h"

namespace {

// One check box: the holiday bit it stands for, its object name and its label. The array's order
// fixes both its place in the grid and its index in m_types.
struct TypeBox {
    tembrik::HolidayType type;
    const char* name;
    const char* text;
};
constexpr std::array<TypeBox, 5> kTypeBoxes = {{
    {tembrik::kPublicHoliday, "publicCheckBox", "&Public holidays"},
    {tembrik::kBankHoliday, "bankCheckBox", "&Bank holidays"},
    {tembrik::kOptionalHoliday, "optionalCheckBox", "O&ptional holidays"},
    {tembrik::kSchoolHoliday, "schoolCheckBox", "&School holidays"},
    {tembrik::kObservance, "observanceCheckBox", "Obser&vances"},
}};

// The list's width and height in dialog units.
constexpr int kListWidth = 120;
constexpr int kListHeight = 110;

// A code with no hyphen is a country: "DE" is one, "DE-BY" is not.
bool IsCountry(const tembrik::HolidayRegion& region)
{
    return region.code.find('-') == std::string::npos;
}

// The country part of a code: "DE" of "DE-BY".
std::string CountryOf(const std::string& code)
{
    // With no hyphen, find gives npos and substr keeps the whole code, so "DE" maps to itself.
    return code.substr(0, code.find('-'));
}

// The code rides in the user data for SelectCode, Filter and currentCode, and also shows as the
// tooltip.
void AddRow(QListWidget& list, const QString& text, const std::string& code)
{
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, QString::fromStdString(code));
    item->setToolTip(QString::fromStdString(code));
}

void SelectCode(QListWidget& list, const std::string& code)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(Qt::UserRole).toString() == QString::fromStdString(code)) {
            list.setCurrentRow(row);
            return;
        }
    }
}

// Hides the rows whose text and code do not hold `filter` (any case).
void Filter(QListWidget& list, const QString& filter)
{
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        item->setHidden(!item->text().contains(filter, Qt::CaseInsensitive) &&
                        !item->data(Qt::UserRole).toString().contains(filter, Qt::CaseInsensitive));
    }
}

QLineEdit* MakeFilter(const char* name, const QString& placeholder, QListWidget* list)
{
    auto* filter = new QLineEdit;
    filter->setObjectName(QLatin1String(name));
    filter->setPlaceholderText(placeholder);
    filter->setClearButtonEnabled(true);
    // The list is the connection's context, so the filter stops updating once the list is
    // destroyed; each keystroke rescans every row.
    QObject::connect(filter, &QLineEdit::textChanged, list, [list](const QString& text) { Filter(*list, text); });
    return filter;
}

QListWidget* MakeList(const char* name, const DialogUnits& units)
{
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    const QRect size = units.toPixels(0, 0, kListWidth, kListHeight);
    list->setFixedSize(size.size());
    return list;
}

QVBoxLayout* Column(const QString& label, QLineEdit* filter, QListWidget* list)
{
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(label);
    // The label's mnemonic, such as Alt+C for "&Country:", moves the focus to the filter field
    // rather than to the list.
    title->setBuddy(filter);
    column->addWidget(title);
    column->addWidget(filter);
    column->addWidget(list);
    return column;
}

}  // namespace

PublicHolidaysDialog::PublicHolidaysDialog(const std::vector<tembrik::HolidayRegion>& directory,
                                           const std::string& code, std::uint8_t types, QWidget* owner)
    : QDialog(owner), m_directory(directory)
{
    setObjectName(QStringLiteral("publicHolidaysDialog"));
    setWindowTitle(QStringLiteral("Public Holidays"));
    const DialogUnits units(QStringLiteral("MS Sans Serif"), 8);
    setFont(units.font());

    m_countries = MakeList("countryList", units);
    m_countryFilter = MakeFilter("countryFilter", QStringLiteral("Search countries"), m_countries);
    m_regions = MakeList("regionList", units);
    m_regionFilter = MakeFilter("regionFilter", QStringLiteral("Search regions"), m_regions);
    for (const tembrik::HolidayRegion& region : directory) {
        if (IsCountry(region))
            AddRow(*m_countries, NameWithLocal(region.name, region.localName), region.code);
    }
    auto* lists = new QHBoxLayout;
    lists->addLayout(Column(QStringLiteral("&Country:"), m_countryFilter, m_countries));
    lists->addLayout(Column(QStringLiteral("&Region:"), m_regionFilter, m_regions));

    auto* typeBox = new QGroupBox(QStringLiteral("Days that count as holidays"));
    typeBox->setObjectName(QStringLiteral("typesGroupBox"));
    auto* typeGrid = new QGridLayout(typeBox);
    // Five boxes fill three rows per column: Public, Bank and Optional stand in the first column,
    // School and Observances in the second.
    for (std::size_t index = 0; index < kTypeBoxes.size(); ++index) {
        auto* check = new QCheckBox(QLatin1String(kTypeBoxes[index].text));
        check->setObjectName(QLatin1String(kTypeBoxes[index].name));
        // The box is set before toggled is connected, so the starting state does not call enableOk
        // while m_ok is still null.
        check->setChecked((types & kTypeBoxes[index].type) != 0);
        connect(check, &QCheckBox::toggled, this, &PublicHolidaysDialog::enableOk);
        typeGrid->addWidget(check, static_cast<int>(index % 3), static_cast<int>(index / 3));
        m_types[index] = check;
    }

    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    QPushButton* none = buttons->addButton(QStringLiteral("&None"), QDialogButtonBox::ResetRole);
    none->setObjectName(QStringLiteral("noneButton"));
    none->setToolTip(QStringLiteral("No public holidays: only the holiday rules and the calendar's own days count"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(none, &QPushButton::clicked, this, &PublicHolidaysDialog::chooseNone);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(typeBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected before the first selection below, so that picking the country fills the region
    // list in time for SelectCode to find the region. For "DE-BY", "DE" is picked, its regions are
    // listed with the whole country first, and then "DE-BY" is made current.
    connect(m_countries, &QListWidget::currentRowChanged, this, &PublicHolidaysDialog::showRegions);
    connect(m_countries, &QListWidget::currentRowChanged, this, &PublicHolidaysDialog::enableOk);
    if (!code.empty()) {
        SelectCode(*m_countries, CountryOf(code));
        SelectCode(*m_regions, code);
    }
    enableOk();
    units.moveIntoOwner(this, owner, 0, 0);
    m_countryFilter->setFocus(Qt::TabFocusReason);
}

void PublicHolidaysDialog::showRegions()
{
    // The list and its filter are reset together, so no old filter text stands over rows it was
    // never applied to. Clearing the filter runs Filter on the already empty list.
    m_regions->clear();
    m_regionFilter->clear();
    const std::string country = currentCode(*m_countries);
    if (country.empty())
        return;
    AddRow(*m_regions, QStringLiteral("(the whole country)"), country);
    for (const tembrik::HolidayRegion& region : m_directory) {
        if (!IsCountry(region) && CountryOf(region.code) == country)
            AddRow(*m_regions, NameWithLocal(region.name, region.localName), region.code);
    }
    // Row 0, the whole country, is the default, so code() falls back to the country's own code.
    m_regions->setCurrentRow(0);
}

std::string PublicHolidaysDialog::currentCode(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void PublicHolidaysDialog::enableOk()
{
    bool anyType = false;
    for (const QCheckBox* check : m_types)
        anyType = anyType || check->isChecked();
    // No region is needed: once a country is current, the region list holds at least its
    // whole-country row.
    m_ok->setEnabled(anyType && !currentCode(*m_countries).empty());
}

void PublicHolidaysDialog::chooseNone()
{
    // The flag is set before accepting so that code() reads empty once the dialog has returned.
    // The country and kinds shown stay as they were.
    m_none = true;
    QDialog::accept();
}

std::string PublicHolidaysDialog::code() const
{
    if (m_none)
        return {};
    const std::string region = currentCode(*m_regions);
    return region.empty() ? currentCode(*m_countries) : region;
}

std::uint8_t PublicHolidaysDialog::types() const
{
    std::uint8_t types = 0;
    for (std::size_t index = 0; index < kTypeBoxes.size(); ++index) {
        if (m_types[index]->isChecked())
            types |= kTypeBoxes[index].type;
    }
    return types;
}
