/*
 * Runs the six conversions in turn and ignores their results, so one that fails does not keep the
 * later ones from running.
 */
#include "XmlTranslation.h"

void TranslateXmlFiles()
{
    ContactKapixToSigma("/config/data/contactData.xml", "/config/data/contact_list.xml",
                        "/config/data/contact_group_list.xml");
    // The two names differ only in case.
    DialPlanKapixToSigma("/config/data/dialplan.xml", "/config/data/DialPlan.xml");
    DialNowKapixToSigma("/config/data/dialnow.xml", "/config/data/DialNow.xml");
    DSSKeyKapixToSigma("/config/data/dsskey.xml", "/config/data/memkey.xml");
    DoorPhoneKapixToSigma("/config/data/doorphonedata.xml", "/config/data/doorphonedata.xml");
    RemoteBookKapixToSigma("/config/data/remotebook.xml", "/config/data/remote_phonebook_list.xml");
}
