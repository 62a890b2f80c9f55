// The About box: the program's name, version, copyright and a link to the manual
// installed with the program. Laid out in dialog units of its font, near the
// top left of the owner's client area.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

    // The installed manual's address and the text of the link that opens it.
    static QUrl manualAddress();
    static QString manualLinkText();
    // Opens the manual with the desktop's program for it, as a click on the
    // link or Help > Tembrik Manual does.
    static void openManual();
};
