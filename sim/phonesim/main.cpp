#include "DeviceImage.h"
#include "Simulator.h"

#include <common/Locations.h>

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    std::string strRoot;
    bool bHeadless = false;
    bool bManual = false;
    bool bFactory = false;
    std::vector<std::string> phoneArguments;

    CLI::App app("Runs the phone with stand-ins for its SIP stack, voice service and provisioning program.\n"
                 "Prints \"ready\" when the first screen is up, and ends on SIGINT or SIGTERM.",
                 "phonesim");
    app.add_option("--root", strRoot, "The device root; an existing one keeps its data")->type_name("DIR");
    app.add_flag("--headless", bHeadless, "Open no window");
    app.add_flag("--manual", bManual, "The far end registers accounts and otherwise does nothing by itself");
    app.add_flag("--factory", bFactory, "Put no demo data into a new root");
    app.add_option("options", phoneArguments, "For phoneapp, after \"--\"");
    CLI11_PARSE(app, argc, argv);

    ChooseDeviceRoot(strRoot);
    if (bHeadless)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const bool bInOrder = PrepareDeviceRoot(bFactory ? InitialData::Factory : InitialData::Demo) &&
                          Simulator(bManual, phoneArguments).Run();
    return bInOrder ? EXIT_SUCCESS : EXIT_FAILURE;
}
