#include "app/WindowPrompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

#include "frame/MessageBox.h"

namespace {

const QString kFilter = QStringLiteral("All Files (*)");

// A name the dialog chose, as the system's bytes.
tembrik::FilePath Chosen(const QString& name)
{
    return tembrik::FilePath(QFile::encodeName(name).toStdString());
}

}  // namespace

QMessageBox::StandardButton WindowPrompter::Ask(const QString& text, QMessageBox::Icon icon,
                                                QMessageBox::StandardButtons buttons)
{
    return ShowMessageBox(m_window, text, icon, buttons, QCoreApplication::applicationName());
}

tembrik::FilePath WindowPrompter::AskOpenName()
{
    return Chosen(QFileDialog::getOpenFileName(m_window, QObject::tr("Open"), QString(), kFilter));
}

tembrik::FilePath WindowPrompter::AskSaveName(const tembrik::FilePath& suggested)
{
    const QString start = QFile::decodeName(QByteArray::fromStdString(suggested.Bytes()));
    return Chosen(QFileDialog::getSaveFileName(m_window, QObject::tr("Save As"), start, kFilter));
}
