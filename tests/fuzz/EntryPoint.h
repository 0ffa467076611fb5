#pragma once

#include "FuzzPhone.h"

#include <functional>

/// One way in which outside bytes reach the phone. libFuzzer drives it (`./test fuzz`), and the ordinary tests replay
/// corpus/<name>/: a few well-formed seeds, and every input that once did harm.
struct EntryPoint
{
    using Feed = std::function<void(FuzzPhone& phone, const std::string& strInput)>;

    std::string strName;
    Feed feed;
    /// Settings and files that the entry point needs, before the phone starts.
    std::function<void(FuzzPhone& phone)> prepare = nullptr;
};

/// The table of all entry points. Each file of entries/ adds its rows by defining one of these.
struct EntryPoints
{
    EntryPoints(std::initializer_list<EntryPoint> rows);

    static const std::vector<EntryPoint>& All();
    /// Null when there is none of that name.
    static const EntryPoint* Find(std::string_view name);
};

/// The input is the extra bytes of a message to the GUI thread.
EntryPoint::Feed AsMessage(unsigned uMessage, int wParam = 0, int lParam = 0);
/// The input is a file that the phone reads again when this configuration section is announced.
EntryPoint::Feed AsFile(const std::string& strPath, int nSection, int lParam = 0);

/// Deals an input out to an entry point that needs more than one value. Past the end it gives zeros and empty texts.
class InputReader
{
public:
    explicit InputReader(std::string_view input) : m_rest(input) {}

    bool AtEnd() const { return m_rest.empty(); }
    uint8_t Byte();
    int SignedByte() { return static_cast<int8_t>(Byte()); }
    /// Up to the next line end, which is dropped.
    std::string Line();
    std::string Rest();

private:
    std::string_view m_rest;
};
