#include "app/program.h"
#include "platform/colordialog.h"
#include "platform/messageboxes.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drillmate"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setWindowIcon(programIcon());

    QtMessageBoxes messages;
    ClockRandomSource random;
    QtColorDialog colors;
    Program program({messages, random, colors});
    program.start();
    return QApplication::exec();
}
