#pragma once

#include <KVALib/_chArray.h>
#include <KVALib/_chString.h>

#include <map>
#include <string>

class QString;

struct CLangInfo
{
    chString strName;        ///< as the settings store it
    chString strDisplayName; ///< in the language itself
    chString strFile;
    chString strCode; ///< such as "en"
};

/// Turns the screens' English texts into those of the current language.
///
/// A language is a file /phone/resource/language/<name>.lang in UTF-8 with one `text = translation` to a line. The
/// texts "@name" and "@code" describe the language, and '#' starts a comment. This header needs no Qt.
/// GUI thread only.
class CLanguageHelper
{
public:
    /// False for a language without a file; texts then stay as they are.
    bool InitializeLangHelper(const char* pszName);
    void UninitializeLangHelper() { m_mapTexts.clear(); }

    /// Appends the languages in the order of their names. False when there is none.
    bool GetAllLangInfo(KVA_ArrayHelper::chObjArray<CLangInfo, true, 4>& arrLanguages) const;

    /// A text that the language lacks comes back unchanged.
    QString TranslateText(const char* pszText) const;
    QString TranslateText(const QString& strText) const;

private:
    std::map<std::string, std::string> m_mapTexts;
};

CLanguageHelper* GetLanguageHelper();
