// The About box: product name, version, copyright and a link to the product's
// web site.
#pragma once

#include <QString>
#include <QUrl>

#include "framework/Dialog.h"

class CAboutBox : public CDialog {
public:
    explicit CAboutBox(QWidget* parent = nullptr);

    // The product's web address and the site name the link shows.
    static QUrl WebAddress();
    static QString WebName();

protected:
    bool OnInitDialog() override;

private:
    // A click on the link opens the product's web address in the user's browser.
    void OnWebLink();
};
