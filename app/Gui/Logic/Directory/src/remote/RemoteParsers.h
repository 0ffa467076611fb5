// Readers for the three kinds of page. They run on a worker and hand each item to the model as they find it, taking
// the tree's lock for one item at a time so that a long page does not hold up the GUI thread.
#pragma once

#include <contacts/ContactRemoteModel.h>

#include <pugixml.hpp>

#include <optional>

namespace NS_DIRECTORY
{

class CContactRemoteParserBase
{
public:
    explicit CContactRemoteParserBase(CContactRemoteModel& model) : m_model(model) {}
    virtual ~CContactRemoteParserBase() = default;

    /// False when the page was cancelled, restarted or released meanwhile.
    virtual bool Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root) = 0;

protected:
    CContactRemoteModel& m_model;
};

/// The pages that are a flat run of elements. All of them may have a title and soft keys, and end up sorted.
class CContactRemoteListParser : public CContactRemoteParserBase
{
public:
    using CContactRemoteParserBase::CContactRemoteParserBase;
    bool Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root) override;

private:
    virtual void ReadElement(pugi::xml_node element, const std::string& strUrl) = 0;
    void ReadSoftKey(pugi::xml_node element, const std::string& strUrl);
};

/// Links to further pages.
class CContactRemoteMenuParser : public CContactRemoteListParser
{
public:
    using CContactRemoteListParser::CContactRemoteListParser;

private:
    void ReadElement(pugi::xml_node element, const std::string& strUrl) override;
};

/// Directory entries, and links for paging.
class CContactRemoteUnitParser : public CContactRemoteListParser
{
public:
    using CContactRemoteListParser::CContactRemoteListParser;

private:
    void ReadElement(pugi::xml_node element, const std::string& strUrl) override;
    void ReadEntry(pugi::xml_node element, const std::string& strUrl);
    void ReadPageKey(pugi::xml_node element, const std::string& strUrl);
};

/// A whole book on one page: groups with their entries inside. A group's name is also its key in the tree.
class CContactRemoteMixedParser : public CContactRemoteParserBase
{
public:
    using CContactRemoteParserBase::CContactRemoteParserBase;
    bool Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root) override;

private:
    bool ReadGroup(pugi::xml_node element, const std::string& strPath, const std::string& strUrl);
    std::optional<std::string> AddGroup(const std::string& strName, const std::string& strUrl);
};

/// Passes a page to the parser that was chosen last; at first, to the menu parser.
class CContactRemoteParserDelegator
{
public:
    explicit CContactRemoteParserDelegator(CContactRemoteModel& model) : m_model(model) { ToMenuParser(); }

    /// Chooses by the end of the element's name; servers put their own prefix before it. False when no parser fits.
    bool SelectByRoot(pugi::xml_node root);
    void ToMenuParser() { m_pParser = std::make_unique<CContactRemoteMenuParser>(m_model); }
    void ToUnitParser() { m_pParser = std::make_unique<CContactRemoteUnitParser>(m_model); }
    void ToMixedParser() { m_pParser = std::make_unique<CContactRemoteMixedParser>(m_model); }

    bool Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root);

private:
    CContactRemoteModel& m_model;
    std::unique_ptr<CContactRemoteParserBase> m_pParser;
};

/// The first top-level node whose name ends with the mask; empty when there is none.
pugi::xml_node FindRootNodeByMask(const pugi::xml_document& document, const std::string& strMask);

} // namespace NS_DIRECTORY
