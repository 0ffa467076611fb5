#pragma once

#include <sundry/Status.h>
#include <testsupport/RuntimeFixture.h>

/// The common units and the logic below them, started as the phone starts them, but without screens.
class SundryFixture : public RuntimeFixture
{
protected:
    static constexpr char DEFAULT_CONTACT_IMAGE[] = "/phone/resource/default/contact.png";

    SundryFixture();
    ~SundryFixture() override;

    /// Sets the account up on pbx.example, and has the SIP stack report it registered.
    void Register(int nAccountId);

    /// The status list, newest first.
    static std::vector<PhoneStateData> Statuses(int nCount = TopPhoneStateList::MAX_COUNT);
};
