// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include "About.h"

#include <QCoreApplication>
#include <QLabel>

namespace {
// An application that sets no name still gets a title: the translated literal stands in, both for
// the label and for the window caption.
QString programTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QCoreApplication::translate("frmAbout", "Cramdeck") : name;
}
// The version macro set at build time stands in when the application sets no version.
QString programVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(CRAMDECK_VERSION) : v;
}
} // namespace

frmAbout::frmAbout(QWidget* owner) : CramdeckDialog(owner, QString(), 5040, 1620)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About ") + programTitle());
    using namespace kit;
    build(
        this,
        {
            {.name = "cmdOK",
             .kind = Kind::PictureButton,
             .caption = QT_TR_NOOP("&Okay"),
             .place = {120, 120},
             .icon = "okay",
             .into = cmdOK},
            {.name = "Picture1", .kind = Kind::Picture, .into = Picture1},
            {.name = "lblTitle",
             .kind = Kind::Label,
             .place = {2100, 120, 2820, 600},
             .boldPoints = 18,
             .into = lblTitle},
            {.name = "lblVersion", .kind = Kind::Label, .place = {2100, 780, 2820, 300}, .into = lblVersion},
            {.name = "Line1", .kind = Kind::Line, .place = {1200, 1200, 3720, 30}},
        });
    setDefaultButton(cmdOK);
    // Sized to the program's icon.
    const QPixmap icon = cramdeckIcon(QStringLiteral("cramdeck")).pixmap(twips(720), twips(720));
    Picture1->setPixmap(icon);
    // Only the corner goes through the twips conversion. The size comes from the pixmap in
    // device-independent units: a pixmap 96 pixels wide with a pixel ratio of 2 gives a label 48
    // units wide, so the icon keeps its size on a dense screen.
    Picture1->setGeometry(QRect(twipsRect(1200, 180, 0, 0).topLeft(), icon.deviceIndependentSize().toSize()));
    // The table gives these labels no caption, because their texts are known only at run time.
    lblTitle->setText(programTitle());
    lblVersion->setText(versionLine(programVersion()));

    connect(cmdOK, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdOK->setFocus();
}
