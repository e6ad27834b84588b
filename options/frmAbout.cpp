#include "frmAbout.h"

#include "About.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {
QString programTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Cramdeck") : name;
}
QString programVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(CRAMDECK_VERSION) : v;
}
} // namespace

frmAbout::frmAbout(QWidget* owner) : CramdeckDialog(owner, QString(), 5040, 1620)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + programTitle());
    cmdOK = new PictureButton(QStringLiteral("cmdOK"), QStringLiteral("&Okay"), QStringLiteral("okay"), this);
    cmdOK->setGeometry(twipsRect(120, 120, 852, 852));
    setDefaultButton(cmdOK);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Program icon"));
    const QPixmap icon = cramdeckIcon(QStringLiteral("cramdeck")).pixmap(twips(720), twips(720));
    Picture1->setPixmap(icon);
    Picture1->setGeometry(QRect(twipsRect(1200, 180, 0, 0).topLeft(), icon.deviceIndependentSize().toSize()));

    lblTitle = new QLabel(programTitle(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(boldFont(18));
    lblTitle->setGeometry(twipsRect(2100, 120, 2820, 600));

    lblVersion = new QLabel(versionLine(programVersion()), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twipsRect(2100, 780, 2820, 300));

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    line1->setGeometry(twipsRect(1200, 1200, 3720, 30));

    connect(cmdOK, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdOK->setFocus();
}
