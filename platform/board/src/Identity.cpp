/*
 * Answers questions about the phone's identity from the simulator's inputs, which are fetched
 * again at each call and not kept here.
 */
#include <board/BoardSimulator.h>
#include <board/Device.h>

#include <cctype>

using BoardSimulator::GetInputs;

int dev_phone_type()
{
    return GetInputs().nPhoneType;
}

int dev_special_id()
{
    return GetInputs().nSpecialId;
}

std::string dev_get_hardware_type()
{
    return GetInputs().strModel;
}

std::string dev_get_hardware_version()
{
    return GetInputs().strHardwareVersion;
}

std::string str_dev_get_hardware_version()
{
    return dev_get_hardware_version();
}

std::string netGetMACText(char chSeparator, int /*nPort*/)
{
    std::string strText;
    int nDigits = 0;
    for (const char ch : GetInputs().strMac)
    {
        // Stored separators are dropped and new ones set before each later pair: "02-00-5e" with
        // ':' gives "02:00:5E", and with 0 "02005E".
        if (!std::isxdigit(static_cast<uint8_t>(ch)))
            continue;
        if (chSeparator != '\0' && nDigits > 0 && nDigits % 2 == 0)
            strText += chSeparator;
        strText += static_cast<char>(std::toupper(static_cast<uint8_t>(ch)));
        ++nDigits;
    }
    return strText;
}
