#pragma once

#include <phoneshell/CommandLine.h>

#include <memory>

class QPhoneApplication;

/// The life of the phone's GUI process, once for each process. The calling thread must be the GUI thread already
/// (`KvaMsgHandler_Init`), and `argv` must outlive the object.
class CPhoneShell
{
public:
    /// Starts every library, shows the idle screen, and picks the first screen and the log level. A library that
    /// fails to start does not hold up the others. `commandLine` is what ReadPhoneCommandLine() read from `argv`.
    CPhoneShell(int argc, char** argv, const PhoneCommandLine& commandLine);
    /// Closes the screens, stops the threads and finishes the libraries.
    ~CPhoneShell();

    /// Runs the event loop until the application quits. The control channel of <protocol/ScreenControlMessages.h> is
    /// open only when asked for, as the command line does with its option.
    void Run(bool bControlChannel);

private:
    void CreateApplication(char** argv);
    void StartWithFontsRead();

    int m_argc; ///< Qt keeps a reference to it
    std::unique_ptr<QPhoneApplication> m_pApplication;
};
