#include "MessagePages.h"

#include <baseview/FormPage.h>
#include <board/Clock.h>
#include <lines/AccountManager.h>

namespace
{

constexpr char TO_FIELD[] = "to";
constexpr char TEXT_FIELD[] = "text";
constexpr char FROM_FIELD[] = "from";
constexpr int MAX_MESSAGE_LENGTH = 255;

/// Offers the registered accounts, and starts on the wanted one if it is among them.
FormField SenderField(int nWantedId)
{
    std::list<CAccount> listAccounts;
    Messages().GetAccountList(&listAccounts);

    const CAccount* pFallback = CAccountManager::GetInstance()->GetUsableAccount(false);
    int nChosenId = pFallback != nullptr ? pFallback->GetAccountId() : INVALID_ACCOUNT_ID;
    std::vector<FormChoice> vecChoices;
    for (const CAccount& account : listAccounts)
    {
        if (!account.IsAccountUsable())
            continue;
        vecChoices.push_back({account.GetLabel(), std::to_string(account.GetAccountId())});
        if (account.GetAccountId() == nWantedId)
            nChosenId = nWantedId;
    }
    if (vecChoices.empty())
        vecChoices.push_back({"No registered account", std::to_string(nChosenId)});
    return ChoiceField(FROM_FIELD, "From", std::to_string(nChosenId), std::move(vecChoices));
}

TextMsgSendItemData TypedMessage(const CFormPage& form)
{
    return {.m_nAccountId = form.Int(FROM_FIELD),
            .m_strText = form.Text(TEXT_FIELD),
            .m_strTarget = form.Text(TO_FIELD),
            .m_nTime = static_cast<int>(netGetLocalTime())};
}

bool Send(CFormPage& form, const std::function<void()>& fnReplace)
{
    const TextMsgSendItemData message = TypedMessage(form);
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(message.m_nAccountId);
    if (pAccount == nullptr || !pAccount->IsAccountUsable())
        return form.Refuse("No registered account", FROM_FIELD);

    form.Close();
    if (fnReplace)
        fnReplace();
    if (!Messages().SendTheMessage(message))
        Pages_ShowNote("Not sent. The message is in the outbox.");
    return true;
}

/// Going back keeps whatever has been typed, as a draft.
void Leave(CFormPage& form, const std::function<void()>& fnReplace)
{
    const bool bChanged = form.IsChanged();
    const TextMsgSendItemData message = TypedMessage(form);
    form.Close();
    if (!bChanged)
        return;

    if (fnReplace)
        fnReplace();
    Messages().AddDraftMessage(message);
    Pages_ShowNote("Saved as a draft");
}

} // namespace

void OpenComposer(const TextMsgSendItemData& start, std::function<void()> fnReplace)
{
    const auto fnFields = [start] {
        return std::vector{
            TextField(TO_FIELD, "To", start.m_strTarget, EDIT_TYPE_PHONE_NUMBER).Required(),
            TextField(TEXT_FIELD, "Text", start.m_strText, EDIT_TYPE_ANY).Required().MaxLength(MAX_MESSAGE_LENGTH),
            SenderField(start.m_nAccountId),
        };
    };
    CFormPage& page = Pages_OpenForm({
        .strTitle = "New Message",
        .fnFields = fnFields,
        .fnSave = [fnReplace](CFormPage& form) { return Send(form, fnReplace); },
        .strSaveLabel = "Send",
    });
    page.OnBack([&page, fnReplace] { Leave(page, fnReplace); });
}
