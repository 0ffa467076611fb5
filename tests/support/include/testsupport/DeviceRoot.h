#pragma once

#include <string>
#include <string_view>

/// A temporary folder with a copy of the factory image, named by $PHONE_ROOT from now on. The variable keeps its value
/// after the folder has gone, so that no late exit handler can reach the host's files.
class DeviceRoot
{
public:
    DeviceRoot();
    DeviceRoot(const DeviceRoot&) = delete;
    DeviceRoot& operator=(const DeviceRoot&) = delete;
    ~DeviceRoot();

    const std::string& HostFolder() const { return m_strFolder; }

    /// A root that a forked child makes is from now on this one, and outlasts the child.
    void ShareWithChildren() const;

    /// These take device paths. `Write` makes the folders; `Read` gives "" for a missing file.
    void Write(std::string_view path, std::string_view content) const;
    std::string Read(std::string_view path) const;

private:
    std::string m_strFolder;
};
