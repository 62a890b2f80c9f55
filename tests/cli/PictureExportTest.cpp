// --export through the real program, with no display: the PNG has the view's
// size with holidays red where the layout puts them; the SVG and the PDF are
// accepted by Debian's own tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "ToolProcess.h"
#include "tests/support/TestSupport.h"
#include "calendar/Calendar.h"
#include "picture/CalendarLayout.h"
#include "picture/CalendarPicture.h"
#include "picture/ViewFont.h"

namespace {

// What the ink of a day cell looks like.
enum class Ink { None, Black, Red };

// Runs the built program with --export in a temporary folder. Its pictures are compared with a
// CalendarLayout computed in this process from the same font measurement, so that cell rectangles
// and the picture size match.
class PictureExportTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps references to argc and argv for its whole life, so they are static
        // and outlive this call.
        static int argc = 1;
        static char name[] = "cli_picture_tests";
        static char* argv[] = {name, nullptr};
        // One application for the whole suite; it must exist before the fixture's constructor
        // measures the view font.
        s_application = std::make_unique<QGuiApplication>(argc, argv);
    }

    static void TearDownTestSuite() { s_application.reset(); }

    PictureExportTest()
    {
        // Measuring the font needs the application made in SetUpTestSuite, which runs before any
        // fixture is constructed.
        const TextUnits units = MeasureTextUnits(CreateViewFont());
        m_layout.ComputeLayout(units.w, units.h);
    }

    // Every test finds weekends2015.cal in its folder; a failed ASSERT here stops the test before
    // its body.
    void SetUp() override { ASSERT_TRUE(WriteFileBytes(Path("weekends2015.cal"), Weekends2015Calendar())); }

    QString Path(const QString& name) const { return m_folder.path() + '/' + name; }

    // A failed ASSERT inside this void helper only leaves the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test. A successful export prints nothing on either
    // stream.
    void Export(const QStringList& arguments, const QStringList& environment = {})
    {
        // The program runs in m_folder, so relative output names such as year.png land there.
        const ToolResult result = RunTembrik(QStringList{"--export"} + arguments, m_folder.path(), QString(), environment);
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(result.err, QString());
    }

    // Standard output of a Debian tool that must succeed.
    QString Tool(const QString& program, const QStringList& arguments) const
    {
        // EXPECT rather than ASSERT: a failing tool is reported, and its output is still returned
        // to the caller.
        const ToolResult result = RunProgram(program, arguments, m_folder.path());
        EXPECT_EQ(result.status, 0) << program.toStdString() << ": " << result.err.toStdString();
        return result.out;
    }

    // Checks every day cell of the year, its weeks starting on firstWeekday:
    // empty cells hold no ink, holidays red ink, other days black ink; `isRed`
    // matches a pixel of red ink.
    void ExpectDayColours(const QImage& picture, std::int32_t year,
                          const std::function<bool(int month, int weekday)>& holiday,
                          const std::function<bool(QRgb)>& isRed, int firstWeekday = tembrik::kSunday) const
    {
        tembrik::RuleTable noRules;
        noRules.lastRuleIndex = -1;
        tembrik::YearGrid grid{};
        // The grid is built with an empty rule table, so only positions come from it; which days
        // are holidays comes from the holiday predicate.
        tembrik::BuildYearGrid(noRules, year, grid, firstWeekday);  // only to know where the days stand
        for (int month = 0; month < tembrik::kMonths; ++month) {
            for (int column = 0; column < tembrik::kWeekdays; ++column) {
                // Holidays are judged by weekday, not by column, because the column of a weekday
                // moves with firstWeekday.
                const int weekday = tembrik::WeekdayAtColumn(column, firstWeekday);
                for (int row = 0; row < tembrik::kWeekRows; ++row) {
                    // A DayAt of 0 marks a cell that holds no day of that month, and such a cell
                    // must show no ink.
                    const bool hasDay = grid.DayAt({month, column, row}) != 0;
                    const Ink expected = !hasDay ? Ink::None : holiday(month, weekday) ? Ink::Red : Ink::Black;
                    EXPECT_EQ(InkOf(picture, m_layout.GetDayCellRect({month, column, row}), isRed), expected)
                        << "year " << year << ", month " << month << ", weekday " << weekday << ", row " << row;
                }
            }
        }
    }

    // Scans the cell with right and bottom exclusive. The first red pixel returns Red at once.
    // Otherwise any pixel darker than grey 96 makes it Black, and a cell with neither is None.
    static Ink InkOf(const QImage& picture, const CellRect& cell, const std::function<bool(QRgb)>& isRed)
    {
        bool dark = false;
        for (int y = cell.top; y < cell.bottom; ++y) {
            for (int x = cell.left; x < cell.right; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (isRed(pixel))
                    return Ink::Red;
                // qGray is a weighted grey level from 0 to 255; 96 takes dark text as ink and
                // leaves the lighter background out.
                dark = dark || qGray(pixel) < 96;
            }
        }
        return dark ? Ink::Black : Ink::None;
    }

    // Static: one application shared by every test of the suite, destroyed in TearDownTestSuite.
    static std::unique_ptr<QGuiApplication> s_application;
    // A fresh folder per test, removed with its contents when the fixture is destroyed.
    QTemporaryDir m_folder;
    CalendarLayout m_layout;
};

std::unique_ptr<QGuiApplication> PictureExportTest::s_application;

// Exact red, used for the program's own PNG, whose holiday ink is expected unblended.
bool IsPureRed(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// Antialiased renderers blend red into the grey background.
bool IsReddish(QRgb pixel)
{
    // For example, a pixel of 230, 60, 60 counts as red; one of 180, 60, 60 does not.
    return qRed(pixel) > 200 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

// Weekday 0 is Sunday here; without a calendar file the program's pictures mark the Sundays.
bool Sunday(int, int weekday)
{
    return weekday == 0;
}

// The rules of weekends2015.cal for 2015.
bool WeekendButMarch(int month, int weekday)
{
    // Months count from 0, so 2 is March. For example, Saturday 7 March 2015 is expected black,
    // and Saturday 14 February red.
    return month != 2 && (weekday == 0 || weekday == 6);
}

TEST_F(PictureExportTest, PngHasTheViewSizeAndItsHolidaysInRed)
{
    struct Case {
        QStringList arguments;
        std::int32_t year;
        bool (*holiday)(int, int);
    };
    // No file gives 2000 with Sundays. The 2015 file gives its own year and rules. The same file
    // with --year 2016 is expected to show only the Sundays.
    const Case cases[] = {
        {{"year.png"}, 2000, Sunday},
        {{"year.png", "weekends2015.cal"}, 2015, WeekendButMarch},
        {{"year.png", "--year", "2016", "weekends2015.cal"}, 2016, Sunday},
    };
    const QSize size = PictureSize(m_layout);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ASSERT_NO_FATAL_FAILURE(Export(c.arguments));
        // identify reads the format and size from the file's bytes, a check independent of Qt's
        // loader.
        EXPECT_EQ(Tool("identify", {"-format", "%m %w %h", "year.png"}),
                  QString("PNG %1 %2").arg(size.width()).arg(size.height()));
        const QImage picture(Path("year.png"));
        ASSERT_EQ(picture.size(), size);
        ExpectDayColours(picture, c.year, c.holiday, IsPureRed);
    }
}

// xmllint only checks that the SVG is well-formed XML. The rendering by rsvg-convert is converted
// to RGB32 so pixel reads are plain colours, and is checked with IsReddish because its edges are
// antialiased.
TEST_F(PictureExportTest, SvgRendersAtTheViewSize)
{
    ASSERT_NO_FATAL_FAILURE(Export({"year.svg"}));
    Tool("xmllint", {"--noout", "year.svg"});
    Tool("rsvg-convert", {"--format=png", "--output=rendered.png", "year.svg"});
    const QImage rendered(Path("rendered.png"));
    ASSERT_EQ(rendered.size(), PictureSize(m_layout));
    ExpectDayColours(rendered.convertToFormat(QImage::Format_RGB32), 2000, Sunday, IsReddish);
}

TEST_F(PictureExportTest, PdfIsOneLandscapePageWithTheYear)
{
    ASSERT_NO_FATAL_FAILURE(Export({"year.pdf", "weekends2015.cal"}));
    const QString info = Tool("pdfinfo", {"year.pdf"});
    // 842 by 595 points is A4 turned sideways, and the title carries the year of the file, 2015.
    for (const char* line : {"^Pages: +1$", "^Page size: +842 x 595 pts \\(A4\\)$", "^Title: +Tembrik 2015$"})
        EXPECT_TRUE(info.contains(QRegularExpression(line, QRegularExpression::MultilineOption)))
            << line << "\n" << info.toStdString();

    // The texts are text, not pictures of it.
    const QString text = Tool("pdftotext", {"year.pdf", "-"});
    // pdftotext only finds these names if the PDF holds them as text.
    for (const char* name : tembrik::kMonthNames)
        EXPECT_TRUE(text.contains(name)) << name;
    for (const char* head : kWeekdayHeads)
        EXPECT_TRUE(text.contains(head)) << head;

    // At 72 dpi one pixel is one point, so the page is about 842 by 595 pixels; -singlefile names
    // it page.png with no page number.
    Tool("pdftoppm", {"-r", "72", "-png", "-singlefile", "year.pdf", "page"});
    const QImage page = QImage(Path("page.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // The loops stop at the first reddish pixel; one is enough to show that holidays kept their
    // colour.
    bool red = false;
    for (int y = 0; y < page.height() && !red; ++y) {
        for (int x = 0; x < page.width() && !red; ++x)
            red = IsReddish(page.pixel(x, y));
    }
    EXPECT_TRUE(red);
}

// The weeks start on the day --week-start gives, or on that of the locale's
// dates (LC_ALL, LC_TIME, LANG), Sunday in C: the Sundays stand in its column.
TEST_F(PictureExportTest, WeeksStartOnTheDayAskedFor)
{
    struct Case {
        QStringList arguments, environment;
        int firstWeekday;
    };
    // A --week-start option beats the locale, and LC_ALL beats LC_TIME, which beats LANG. For
    // example, LC_ALL=C.UTF-8 with LC_TIME=de_DE gives Sunday, not Monday. POSIX gives Sunday and
    // ar_EG gives Saturday.
    const Case cases[] = {
        {{}, {}, tembrik::kSunday},
        {{"--week-start", "sat"}, {}, tembrik::kSaturday},
        {{}, {"LANG=de_DE.UTF-8"}, tembrik::kMonday},
        {{"--week-start=locale"}, {"LANG=en_US.UTF-8"}, tembrik::kSunday},
        {{}, {"LC_TIME=fr_FR.UTF-8"}, tembrik::kMonday},
        {{}, {"LC_ALL=C.UTF-8", "LC_TIME=de_DE.UTF-8"}, tembrik::kSunday},
        {{}, {"LANG=POSIX"}, tembrik::kSunday},
        {{}, {"LANG=ar_EG.UTF-8"}, tembrik::kSaturday},
        {{"--week-start", "sun"}, {"LANG=de_DE.UTF-8"}, tembrik::kSunday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.environment + c.arguments).join(' ').toStdString());
        ASSERT_NO_FATAL_FAILURE(Export(QStringList{"year.png", "--year", "2026"} + c.arguments, c.environment));
        const QImage picture(Path("year.png"));
        // These first heads fit the box's margin: the layout is the view's.
        ASSERT_EQ(picture.size(), PictureSize(m_layout));
        // With no file only the Sundays are red, so checking against firstWeekday shows which
        // column they stand in.
        ExpectDayColours(picture.convertToFormat(QImage::Format_RGB32), 2026, Sunday, IsPureRed, c.firstWeekday);
    }
}

// The month names are those of the locale's dates, as text in an SVG.
TEST_F(PictureExportTest, MonthsAreNamedInTheLocalesLanguage)
{
    struct Case {
        QStringList environment;
        QStringList names;
    };
    // LC_TIME for Polish beats LANG=C.UTF-8; Hebrew checks a right-to-left script in the SVG text.
    const Case cases[] = {
        {{}, {"January", "September"}},
        {{"LANG=de_DE.UTF-8"}, {"Januar", "Dezember"}},
        {{"LANG=C.UTF-8", "LC_TIME=pl_PL.UTF-8"}, {"styczeń", "październik"}},
        {{"LANG=he_IL.UTF-8"}, {"ינואר"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.join(' ').toStdString());
        ASSERT_NO_FATAL_FAILURE(Export({"year.svg"}, c.environment));
        Tool("xmllint", {"--noout", "year.svg"});
        QFile svg(Path("year.svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        // The angle brackets require the whole text of an element, so "Januar" in the German case
        // cannot pass by matching inside "January".
        for (const QString& name : c.names)
            EXPECT_TRUE(text.contains(">" + name + "<")) << name.toStdString();
    }
}

// --scale draws the PNG and the SVG that many times as large.
TEST_F(PictureExportTest, ScaleMultipliesTheSize)
{
    const QSize size = PictureSize(m_layout);
    // QSize times a double rounds each side, so 0.5 halves an odd width to a rounded whole number.
    for (const char* scale : {"0.5", "2", "8"}) {
        SCOPED_TRACE(scale);
        const double factor = QByteArray(scale).toDouble();
        ASSERT_NO_FATAL_FAILURE(Export({"year.png", "--scale", scale}));
        EXPECT_EQ(QImage(Path("year.png")).size(), size * factor);
    }
    // The SVG's size in millimetres at 96 pixels an inch, and its view box.
    ASSERT_NO_FATAL_FAILURE(Export({"year.svg", "--scale=2"}));
    QFile svg(Path("year.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&svg);
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name(), QStringLiteral("svg"));
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto pixels = [&](const char* name) {
        const QString millimetres = attributes.value(QLatin1String(name)).toString();
        EXPECT_TRUE(millimetres.endsWith("mm")) << millimetres.toStdString();
        // Millimetres to pixels at 96 per inch: for example, 254 mm gives 254 / 25.4 * 96 = 960
        // pixels.
        return qRound(millimetres.chopped(2).toDouble() / 25.4 * 96);
    };
    EXPECT_EQ(QSize(pixels("width"), pixels("height")), size * 2);
    // The view box is in doubled pixel units, not millimetres.
    EXPECT_EQ(attributes.value("viewBox").toString(),
              QString("0 0 %1 %2").arg(size.width() * 2).arg(size.height() * 2));
}

// Week numbers widen the picture to make room for them; its height stays.
TEST_F(PictureExportTest, WeekNumbersWidenThePicture)
{
    // Both numbering schemes add the column; "none" gives back the plain view size.
    for (const char* numbering : {"iso", "us"}) {
        SCOPED_TRACE(numbering);
        ASSERT_NO_FATAL_FAILURE(Export({"year.png", "--week-numbers", numbering}));
        const QImage picture(Path("year.png"));
        EXPECT_GT(picture.width(), PictureSize(m_layout).width());
        EXPECT_EQ(picture.height(), PictureSize(m_layout).height());
    }
    ASSERT_NO_FATAL_FAILURE(Export({"year.png", "--week-numbers", "none"}));
    EXPECT_EQ(QImage(Path("year.png")).size(), PictureSize(m_layout));
}

// A missing folder is an error with status 1, and the program must not create it.
TEST_F(PictureExportTest, FileThatCannotBeWritten)
{
    const ToolResult result = RunTembrik({"--export", "missing/year.png"}, m_folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, QString());
    EXPECT_EQ(result.err, "tembrik: missing/year.png: not found\n");
    EXPECT_FALSE(QFile::exists(Path("missing")));
}

// A pipe stays a pipe, also behind a link; nothing waits on it.
TEST_F(PictureExportTest, OnlyARegularFileIsReplaced)
{
    // Writing into a FIFO would block with no reader; the program must refuse it instead and leave
    // it a FIFO.
    ASSERT_TRUE(MakeFifo(Path("fifo.png")));
    ASSERT_TRUE(QFile::link("fifo.png", Path("link-to-fifo.svg")));
    // Through the link the message names the link as given, not the FIFO it leads to.
    for (const QString name : {"fifo.png", "link-to-fifo.svg"}) {
        SCOPED_TRACE(name.toStdString());
        const ToolResult result = RunTembrik({"--export", name}, m_folder.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "tembrik: " + name + ": not a regular file\n");
        EXPECT_TRUE(IsFifo(Path(name)));
    }
    // The refused link is still a link and was not replaced by a file.
    EXPECT_TRUE(QFileInfo(Path("link-to-fifo.svg")).isSymLink());
}

// The picture is written into the file the link leads to, and the link itself is kept.
TEST_F(PictureExportTest, ThroughALinkTheLinkStays)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("pictures"));
    ASSERT_TRUE(WriteFileBytes(Path("pictures/year.png"), "old"));
    ASSERT_TRUE(QFile::link("pictures/year.png", Path("year.png")));
    ASSERT_NO_FATAL_FAILURE(Export({"year.png"}));
    EXPECT_TRUE(QFileInfo(Path("year.png")).isSymLink());
    EXPECT_EQ(QImage(Path("pictures/year.png")).size(), PictureSize(m_layout));
}

// The name is a file name and nothing else, whatever characters it holds.
TEST_F(PictureExportTest, NameIsTakenLiterally)
{
    // Shell separators and command substitution must reach the file system as plain characters, so
    // neither extra file appears.
    const QString name = "year; touch made.png $(touch made2).png";
    ASSERT_NO_FATAL_FAILURE(Export({name}));
    EXPECT_TRUE(QFile::exists(Path(name)));
    EXPECT_FALSE(QFile::exists(Path("made.png")));
    EXPECT_FALSE(QFile::exists(Path("made2")));
}

}  // namespace
