/*
 * Runs a Tembrik application for tests, with its settings and state folders set to temporary
 * folders and its message boxes answered by `prompter`. The constructor redirects those folders
 * and installs the handler before anything starts. `Start` builds the application and runs
 * `InitInstance`, and the accessors in the header dereference `m_app`, so they need a successful
 * `Start` first. The remaining helpers trigger window actions or build paths in the temporary
 * folders.
 */
#include "AppFixture.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "app/WindowArguments.h"
#include "frame/MessageBox.h"
#include "tests/support/Named.h"

AppFixture::AppFixture()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    // Where the program looks at the settings files before it uses them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settingsDir.path()));
    // The recovery copies land under this folder; `RecoveryFolder` names its "tembrik" subfolder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_stateDir.path()));
    // Keeps the event loop usable after Exit or a close hides the frame.
    QApplication::setQuitOnLastWindowClosed(false);
    // The handler captures `this`, so the destructor removes it.
    SetMessageBoxHandler(
        [this](const MessageBoxRequest& request) { return prompter.Ask(request.text, request.icon, request.buttons); });
}

AppFixture::~AppFixture()
{
    // The application goes first, so anything it shows while closing still reaches `prompter`
    // before the handler is cleared.
    m_app.reset();
    SetMessageBoxHandler({});
}

bool AppFixture::Start(const std::vector<std::string>& arguments)
{
    m_app = std::make_unique<TembrikApp>(prompter);
    // The table of the build, not of an installed program.
    m_app->Holidays().SetTablePath(TEMBRIK_TEST_HOLIDAY_TABLE);
    return m_app->InitInstance(ParseWindowArguments(arguments));
}

bool AppFixture::Start(const QStringList& arguments)
{
    // `toStdString` gives UTF-8 bytes, which then take the byte overload's path.
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toStdString());
    return Start(bytes);
}

QStringList AppFixture::RecentFiles()
{
    QStringList files;
    for (const tembrik::FilePath& path : Files().Recent().Files())
        files << Text(path);
    return files;
}

void AppFixture::MarkModified()
{
    // Feeding the document its own content back leaves it modified with nothing to undo.
    QVERIFY(Doc().RestoreUnsaved(Doc().GetContent()));
}

QString AppFixture::Text(const tembrik::FilePath& path)
{
    return QString::fromStdString(path.Bytes());
}

bool AppFixture::Restart(const QStringList& arguments)
{
    // The old application is destroyed before the new one is built, so the two never exist at
    // once.
    m_app.reset();
    return Start(arguments);
}

bool AppFixture::Restart(const std::vector<std::string>& arguments)
{
    m_app.reset();
    return Start(arguments);
}

bool AppFixture::Activate()
{
    Frame().show();
    Frame().activateWindow();
    return QTest::qWaitForWindowActive(&Frame());
}

void AppFixture::Command(const char* action)
{
    NamedAction(Frame(), action)->trigger();
}

QString AppFixture::FilePath(const QString& name) const
{
    return m_filesDir.filePath(name);
}

QString AppFixture::RecoveryFolder() const
{
    return m_stateDir.filePath(QStringLiteral("tembrik"));
}

QString AppFixture::SaveCalendarAs(const QString& name, int year, int dateOrder)
{
    Doc().SetYear(year);
    Doc().SetDateOrder(dateOrder);
    const QString path = FilePath(name);
    // Queued before the command, so Save As takes this name from its file prompt.
    fileNames.append(path);
    Command("action_FileSaveAs");
    return path;
}

QString AppFixture::SettingsFile() const
{
    return m_settingsDir.filePath(QStringLiteral("Local AppWizard-Generated Applications/Tembrik.conf"));
}

QString AppFixture::WriteShortFile(const QString& name, int size)
{
    const QString path = FilePath(name);
    QFile file(path);
    // An empty path means the file could not be opened or fewer than `size` bytes were written;
    // size 12 gives twelve 0x07 bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, '\x07')) != size)
        return {};
    return path;
}
