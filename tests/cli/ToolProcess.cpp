/*
 * Starts the tembrik program, or any program, for the command-line tests with an environment
 * stripped of display variables and pinned to the C locale, and gathers its exit status and output
 * into a ToolResult. RunProgram goes through QProcess and decodes output as local 8-bit text.
 * RunTembrikBytes forks and execs by hand, so arguments and environment stay raw bytes, a
 * file-size limit can be set on the child alone, and a callback can kill it early. Both run in
 * workDir with XDG_CONFIG_HOME pointed at it, and RecordForSnapshot writes a result where
 * TEMBRIK_SNAPSHOT_OUT says.
 */
#include "ToolProcess.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <csignal>
#include <string_view>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The locale's variables, which the tests set themselves.
bool IsLocaleVariable(std::string_view name)
{
    // The "LC_" prefix takes in LC_ALL and every LC_ category, so none of them can outweigh the
    // LANG the tests set.
    return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_");
}

// The locale a program runs in unless a test gives another: the C locale, in
// UTF-8 as the toolkit wants it, whatever the machine's.
constexpr const char* kTestLocale = "LANG=C.UTF-8";

}  // namespace

ToolResult RunProgram(const QString& program, const QStringList& arguments, const QString& workDir,
                      const QString& outputFile, const QStringList& extraEnvironment)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No runtime folder either, as in a cron job or a bare container: the
    // program prints none of the toolkit's warnings about it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    // keys() returns a list by value, so removing entries inside this loop does not disturb the
    // iteration.
    for (const QString& name : environment.keys()) {
        if (IsLocaleVariable(name.toStdString()))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir);
    // kTestLocale goes in first, so an extra "LANG=..." entry replaces it. section splits at the
    // first '=' only: "A=b=c" gives name A and value "b=c".
    for (const QString& entry : QStringList{kTestLocale} + extraEnvironment)
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    ToolResult result;
    // The wait is 60000 ms. A timeout, a failed start or a crash returns the default result:
    // status -1, empty out and err.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    // With outputFile set, standard output went to the file, so out stays empty here.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

namespace {
QByteArray TembrikProgram()
{
    const QByteArray chosen = qgetenv("TEMBRIK_TEST_PROGRAM");
    // Unset or empty, the variable falls back to TEMBRIK_EXE, a compile-time definition.
    return chosen.isEmpty() ? QByteArray(TEMBRIK_EXE) : chosen;
}
}  // namespace

ToolResult RunTembrik(const QStringList& arguments, const QString& workDir, const QString& outputFile,
                      const QStringList& extraEnvironment)
{
    return RunProgram(QString::fromLocal8Bit(TembrikProgram()), arguments, workDir, outputFile, extraEnvironment);
}

void RecordForSnapshot(const QString& name, const ToolResult& result)
{
    const QString folder = qEnvironmentVariable("TEMBRIK_SNAPSHOT_OUT");
    if (folder.isEmpty())
        return;
    QFile file(folder + '/' + name + ".txt");
    const QByteArray text = "status " + QByteArray::number(result.status) + "\n--- standard output\n" +
                            result.out.toUtf8() + "--- standard error\n" + result.err.toUtf8();
    // An open failure, a short write or a failed flush stops the whole test run through qFatal
    // rather than leaving a partial snapshot.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        qFatal("cannot write the snapshot of %s", qPrintable(name));
}

namespace {

// The environment of RunProgram, with `extra` added, as "NAME=value" entries.
std::vector<std::string> ChildEnvironment(const std::string& workDir, const std::vector<std::string>& extra)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // An entry with no '=' makes find return npos, so the whole entry counts as its name.
        const std::string name = text.substr(0, text.find('='));
        bool dropped = name == "XDG_CONFIG_HOME" || IsLocaleVariable(name);
        for (const char* gone : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            dropped = dropped || name == gone;
        // Any name that an extra entry sets is dropped here, so each name appears once in the
        // result.
        for (const std::string& added : extra)
            dropped = dropped || added.substr(0, added.find('=')) == name;
        if (!dropped)
            entries.push_back(text);
    }
    entries.push_back("XDG_CONFIG_HOME=" + workDir);
    // LANG=C.UTF-8 is added only when no extra entry sets LANG; the extra entries go last.
    if (std::none_of(extra.begin(), extra.end(), [](const std::string& added) { return added.starts_with("LANG="); }))
        entries.push_back(kTestLocale);
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The pointers point into the strings of `texts`, which must stay alive and unchanged until
// execve; the trailing null ends argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Moves what the pipe holds now into `text`.
void Drain(int pipe, std::string& text)
{
    char buffer[4096];
    ssize_t got = 0;
    // The loop stops when read returns 0 at end of file, or -1 when a non-blocking pipe is empty.
    while ((got = ::read(pipe, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
}

}  // namespace

ToolResult RunTembrikBytes(const ByteRun& run, const std::string& workDir, const std::function<bool()>& cutOffWhen)
{
    std::vector<std::string> arguments{TembrikProgram().toStdString()};
    arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(workDir, run.environment);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    // Pipes, not files: the file-size limit would cut a file short.
    int out[2];
    int err[2];
    // O_CLOEXEC closes these ends in the child at exec, while the copies dup2 makes on 1 and 2
    // stay open. If either pipe fails, the default result has status -1.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{static_cast<rlim_t>(run.fileSizeLimit), RLIM_INFINITY};
        // Every setup failure and a failed execve exit with 127, so 127 also means the program
        // never ran.
        if (::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0 || ::chdir(workDir.c_str()) != 0 ||
            (run.fileSizeLimit >= 0 && ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
            ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    std::string outText;
    std::string errText;
    int status = 0;
    pid_t ended = 0;
    // 6000 turns of about 10 ms give roughly 60 s. waitpid with WNOHANG returns 0 while the child
    // is still running.
    for (int waited = 0; waited < 6000 && (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++waited) {
        Drain(out[0], outText);
        Drain(err[0], errText);
        if (cutOffWhen && cutOffWhen())
            break;
        ::usleep(10000);
    }
    // ended is still 0 after a timeout or a cut-off. The child is killed and then reaped with a
    // blocking wait.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    // A last drain picks up whatever the child wrote between the final loop turn and its end.
    Drain(out[0], outText);
    Drain(err[0], errText);
    ::close(out[0]);
    ::close(err[0]);
    ToolResult result;
    result.out = QString::fromUtf8(outText.data(), static_cast<qsizetype>(outText.size()));
    result.err = QString::fromUtf8(errText.data(), static_cast<qsizetype>(errText.size()));
    // Status is -1 when the child was killed or ended by a signal, such as SIGXFSZ when it passes
    // the file-size limit without catching it.
    result.status = ended != 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

QByteArray CalendarFileData(std::int32_t year, char separator, std::int32_t order, const std::vector<FileRule>& rules)
{
    return QByteArray::fromStdString(CalendarFileBytes(year, separator, order, rules));
}

QByteArray Weekends2015Calendar()
{
    return CalendarFileData(2015, '/', 1,
                            {kSundaysRule,
                             {1, 1, 2015, 31, 12, 2015, {1, 0, 0, 0, 0, 0, 1}},
                             {1, 3, 2015, 31, 3, 2015, {0, 0, 0, 0, 0, 0, 0}}});
}
