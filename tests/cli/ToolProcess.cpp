#include "ToolProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtEndian>

ToolResult RunProgram(const QString& program, const QStringList& arguments, const QString& workDir,
                      const QString& outputFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No runtime folder either, as in a cron job or a bare container: the
    // program prints none of the toolkit's warnings about it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    ToolResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

ToolResult RunTembrik(const QStringList& arguments, const QString& workDir, const QString& outputFile)
{
    return RunProgram(QStringLiteral(TEMBRIK_EXE), arguments, workDir, outputFile);
}

namespace {
void Append(QByteArray& bytes, std::int32_t value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}
}  // namespace

QByteArray CalendarFileBytes(std::int32_t year, char separator, std::int32_t order, const std::vector<FileRule>& rules)
{
    QByteArray bytes;
    Append(bytes, year);
    bytes.append(separator);
    Append(bytes, order);
    Append(bytes, static_cast<std::int32_t>(rules.size()) - 1);
    for (const FileRule& rule : rules) {
        for (std::int32_t field :
             {rule.startDay, rule.startMonth, rule.startYear, rule.endDay, rule.endMonth, rule.endYear})
            Append(bytes, field);
        for (std::int32_t flag : rule.weekdays)
            Append(bytes, flag);
    }
    return bytes;
}

QByteArray Weekends2015Calendar()
{
    return CalendarFileBytes(2015, '/', 1,
                             {kSundaysRule,
                              {1, 1, 2015, 31, 12, 2015, {1, 0, 0, 0, 0, 0, 1}},
                              {1, 3, 2015, 31, 3, 2015, {0, 0, 0, 0, 0, 0, 0}}});
}
