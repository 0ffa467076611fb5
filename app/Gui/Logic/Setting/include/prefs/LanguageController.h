#pragma once

#include <KVALib/_chArray.h>
#include <kvamsg/KvaMsgHandler.h>
#include <prefs/PageController.h>

#include <list>

/// Notification: the screens should translate their texts again.
inline constexpr unsigned SETTING_NOTIFY_LANGUAGE_CHANGED = 1618;

struct CLangInfo;

struct LanguageItemData
{
    std::string m_strName; ///< as it is stored
    std::string m_strDisplayName;
    std::string m_strFile;

    void Reset() { *this = {}; }
};

struct LanguageItemListData
{
    std::list<LanguageItemData> m_listData;
};

namespace NS_SETTING
{

class CLanguageModel;

/// Chooses the language of the screens, and follows a change that another program announces as ST_LANGUAGE.
class CLanguageController : public CPageController<CLanguageController, CLanguageModel>
{
public:
    using LanguageArray = KVA_ArrayHelper::chObjArray<CLangInfo, true, 4>;

    CLanguageController();
    bool MyInit();

    std::string GetCurrentLanguage() const;
    void SetCurrentLanguage(const std::string& strName);
    bool GetLanguageList(LanguageItemListData* pList) const;

    /// Replaces a stored language that the phone does not have by English, or else by the first that it has.
    void VeryfyLanguage();
    static bool FindLanguage(const LanguageArray& arrLanguages, const std::string& strName);

private:
    void OnConfigChange(const msgObject& msg) const;

    CMsgSubscription m_onConfigChange;
};

extern template class CPageController<CLanguageController, CLanguageModel>;

} // namespace NS_SETTING
