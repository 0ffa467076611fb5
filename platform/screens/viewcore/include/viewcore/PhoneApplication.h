#pragma once

#include <QApplication>

/// The application object. Its event loop also drives the GUI thread's messages and timers, so
/// `KvaMsgHandler_Init` must have succeeded before it is built.
class QPhoneApplication : public QApplication
{
public:
    QPhoneApplication(int& argc, char** argv);
};
