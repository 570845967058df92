#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>

// A control of the given kind, named and placed as the design has it.
template <typename Control> Control* placeControl(QWidget* parent, const char* name, QRect geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// The window's client area, of a fixed size, below its menu bar.
inline QWidget* addClientArea(QMainWindow* window, QSize size)
{
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(size);
    window->setCentralWidget(client);
    return client;
}
