#pragma once

#include <kva/IniFile.h>

#include <functional>
#include <memory>
#include <string_view>

namespace KVA_RegistryHelper
{

enum class UpdateResult
{
    Unchanged,
    Stored,
    Failed
};

/// Whole ini files, as the phone's processes share them. Safe on any thread.
class regDocumentManager
{
public:
    /// The file as it is at this moment; later writes do not show in it. Never null: a missing file has no items.
    static std::shared_ptr<const iniDocument> Snapshot(std::string_view file);

    /// Lets `edit` change the latest content while other writers wait, and stores all of its changes or none.
    /// `edit` answers whether it changed anything, and must not write ini files itself.
    static UpdateResult Update(std::string_view file, const std::function<bool(iniDocument&)>& edit);

    /// Deletes what writers that died in the middle of an update left beside the file. It waits for the writers of
    /// this and other processes, so that none loses a file that it is about to store. Gives how many it deleted.
    static size_t RemoveLeftovers(std::string_view file);
};

} // namespace KVA_RegistryHelper

using KVA_RegistryHelper::regDocumentManager;
