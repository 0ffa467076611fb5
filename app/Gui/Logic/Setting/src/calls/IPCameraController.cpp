#include <prefs/IPCameraController.h>

#include "Page.h"

#include <misc/ClickAction.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace NS_SETTING
{
namespace
{

constexpr char CAMERA_FILE[] = "/config/data/ipcameradata.xml";
constexpr char ROOT_ELEMENT[] = "IPCamera";
constexpr char ITEM_ELEMENT[] = "item";

/// Hands each attribute's name and field to the visitor, in the order of the file.
template <class Camera, class Visitor>
void ForEachAttribute(Camera& camera, Visitor visit)
{
    visit("id_name", camera.m_strIdName);
    visit("device_model", camera.m_iDeviceModel);
    visit("display_name", camera.m_strDisplayName);
    visit("phone_number", camera.m_strPhoneNumber);
    visit("account", camera.m_iAccount);
    visit("access_pin", camera.m_strAccessPin);
    visit("not_send_audio", camera.m_bNotSendAudio);
    visit("not_send_video", camera.m_bNotSendVideo);
    visit("full_screen", camera.m_bFullScreen);
}

struct AttributeReader
{
    void operator()(const char* pszName, std::string& strValue) const { strValue = item.attribute(pszName).value(); }
    void operator()(const char* pszName, int& nValue) const { nValue = item.attribute(pszName).as_int(); }
    void operator()(const char* pszName, bool& bOn) const { bOn = item.attribute(pszName).as_int() == 1; }

    pugi::xml_node item;
};

struct AttributeWriter
{
    void operator()(const char* pszName, const std::string& strValue)
    {
        item.append_attribute(pszName) = strValue.c_str();
    }
    void operator()(const char* pszName, int nValue) { item.append_attribute(pszName) = nValue; }

    pugi::xml_node item;
};

} // namespace

class CIPCameraModel
{
public:
    CIPCameraModel() : m_bLoaded(MyLoadXmlFile()) {}

    ~CIPCameraModel()
    {
        // A file that could not be read is left for somebody to repair.
        if (m_bLoaded)
            MySaveXmlFile();
    }

    bool GetDataByClickAction(IPCameraData* pData, const std::string& strClickAction)
    {
        const IPCameraData* pCamera = FindCamera(strClickAction);
        if (pCamera != nullptr)
            *pData = *pCamera;
        return pCamera != nullptr;
    }

    void SetDataByClickAction(IPCameraData data, const std::string& strClickAction)
    {
        IPCameraData* pCamera = FindCamera(strClickAction);
        if (pCamera == nullptr)
            return;

        if (data.m_strIdName.empty())
            data.m_strIdName = pCamera->m_strIdName;
        *pCamera = std::move(data);
        MySaveXmlFile();
    }

private:
    static std::string MyId2Name(int nId) { return "IPCamera" + std::to_string(nId); }

    IPCameraData* FindCamera(const std::string& strClickAction)
    {
        const int nId = CommonAPI_ParseIdByClickAction(strClickAction, "setting_x");
        return nId >= 0 ? GetDataByIDName(MyId2Name(nId)) : nullptr;
    }

    IPCameraData* GetDataByIDName(const std::string& strIdName)
    {
        const auto itCamera = std::ranges::find(m_vecCameras, strIdName, &IPCameraData::m_strIdName);
        return itCamera != m_vecCameras.end() ? &*itCamera : nullptr;
    }

    bool MyLoadXmlFile()
    {
        pugi::xml_document document;
        LoadXmlFile(document, CAMERA_FILE);
        for (const pugi::xml_node item : document.child(ROOT_ELEMENT).children(ITEM_ELEMENT))
            ForEachAttribute(m_vecCameras.emplace_back(), AttributeReader{item});
        return !m_vecCameras.empty();
    }

    bool MySaveXmlFile() const
    {
        pugi::xml_document document;
        pugi::xml_node root = StartXmlDocument(document, ROOT_ELEMENT);
        for (const IPCameraData& camera : m_vecCameras)
            ForEachAttribute(camera, AttributeWriter{root.append_child(ITEM_ELEMENT)});
        return SaveXmlFile(document, CAMERA_FILE);
    }

    std::vector<IPCameraData> m_vecCameras;
    const bool m_bLoaded;
};

bool CIPCameraController::GetIPCameraDataByClickAction(IPCameraData* pData, const std::string& strClickAction) const
{
    return CanFill(pData) && m_pModel->GetDataByClickAction(pData, strClickAction);
}

void CIPCameraController::SetIPCameraDataByClickAction(const IPCameraData& data, const std::string& strClickAction)
{
    if (m_pModel)
        m_pModel->SetDataByClickAction(data, strClickAction);
}

template class CPageController<CIPCameraController, CIPCameraModel>;

} // namespace NS_SETTING
