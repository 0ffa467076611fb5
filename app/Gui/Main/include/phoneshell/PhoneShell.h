#pragma once

#include <memory>

class QPhoneApplication;

/// The life of the phone's GUI process, once for each process. The calling thread must be the GUI thread already
/// (`KvaMsgHandler_Init`), and `argv` must outlive the object.
class CPhoneShell
{
public:
    /// Starts every library, shows the idle screen, and picks the first screen and the log level. A library that
    /// fails to start does not hold up the others.
    CPhoneShell(int argc, char** argv);
    /// Closes the screens, stops the threads and finishes the libraries.
    ~CPhoneShell();

    /// Runs the event loop until the application quits. The control channel of <protocol/ScreenControlMessages.h> is
    /// open only when the command line holds its option.
    void Run();

private:
    void CreateApplication(char** argv);
    void StartWithFontsRead();

    int m_argc; ///< Qt keeps a reference to it
    bool m_bControlChannel;
    std::unique_ptr<QPhoneApplication> m_pApplication;
};
