// The About box: product name, version, copyright and a link to the manual
// installed with the program.
#pragma once

#include <QString>
#include <QUrl>

#include "framework/Dialog.h"

class CAboutBox : public CDialog {
public:
    explicit CAboutBox(QWidget* parent = nullptr);

    // The installed manual's address and the text of the link that opens it.
    static QUrl ManualAddress();
    static QString ManualLinkText();

protected:
    bool OnInitDialog() override;

private:
    // A click on the link opens the manual with the desktop's program for it.
    void OnWebLink();
};
