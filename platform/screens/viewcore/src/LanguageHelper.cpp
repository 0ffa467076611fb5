#include <viewcore/LanguageHelper.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>

#include <QStringList>

#include <algorithm>

namespace
{

const std::string LANGUAGE_FOLDER = "/phone/resource/language/";
const std::string LANGUAGE_SUFFIX = ".lang";

std::vector<std::string> ListLanguageFiles()
{
    return DeviceFiles::List(LANGUAGE_FOLDER, DeviceFiles::Kind::Files, ("*" + LANGUAGE_SUFFIX).c_str());
}

std::map<std::string, std::string> ReadTexts(const std::string& strFile)
{
    std::map<std::string, std::string> mapTexts;
    const QString strContent = QString::fromStdString(DeviceFiles::Read(LANGUAGE_FOLDER + strFile).value_or(""));
    for (const QString& strLine : strContent.split('\n'))
    {
        const qsizetype nEquals = strLine.indexOf('=');
        if (nEquals > 0 && !strLine.startsWith('#'))
            mapTexts[strLine.left(nEquals).trimmed().toStdString()] = strLine.mid(nEquals + 1).trimmed().toStdString();
    }
    return mapTexts;
}

} // namespace

bool CLanguageHelper::InitializeLangHelper(const char* pszName)
{
    UninitializeLangHelper();

    // The name is a setting, so it is looked for among the files instead of being opened as a path.
    const std::string strFile = std::string(TextOrEmpty(pszName)) + LANGUAGE_SUFFIX;
    const std::vector<std::string> vecFiles = ListLanguageFiles();
    if (std::find(vecFiles.begin(), vecFiles.end(), strFile) == vecFiles.end())
        return false;

    m_mapTexts = ReadTexts(strFile);
    return true;
}

bool CLanguageHelper::GetAllLangInfo(KVA_ArrayHelper::chObjArray<CLangInfo, true, 4>& arrLanguages) const
{
    const std::vector<std::string> vecFiles = ListLanguageFiles();
    for (const std::string& strFile : vecFiles)
    {
        const std::string strName = strFile.substr(0, strFile.size() - LANGUAGE_SUFFIX.size());
        std::map<std::string, std::string> mapTexts = ReadTexts(strFile);
        mapTexts.emplace("@name", strName);
        arrLanguages.Add({strName, mapTexts["@name"], LANGUAGE_FOLDER + strFile, mapTexts["@code"]});
    }
    return !vecFiles.empty();
}

QString CLanguageHelper::TranslateText(const char* pszText) const
{
    const std::string strText(TextOrEmpty(pszText));
    const auto it = m_mapTexts.find(strText);
    return QString::fromStdString(it != m_mapTexts.end() ? it->second : strText);
}

QString CLanguageHelper::TranslateText(const QString& strText) const
{
    return TranslateText(strText.toUtf8().constData());
}

CLanguageHelper* GetLanguageHelper()
{
    static CLanguageHelper s_helper;
    return &s_helper;
}
