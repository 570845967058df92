/*
 * Builds the number writer from the system locale's decimal point.
 */
#include "numerictext.h"

#include <QLocale>

NumericText NumericText::system()
{
    return NumericText(QLocale::system().decimalPoint().toStdString());
}
