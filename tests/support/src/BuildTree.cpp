/*
 * Takes the folder two levels above the running executable as the build folder, and gives paths
 * under its "source" and "bin".
 */
#include <testsupport/BuildTree.h>

#include <filesystem>

namespace
{

std::filesystem::path BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace

std::string SourcePath(std::string_view relative)
{
    return BuildFolder() / "source" / relative;
}

std::string ProgramPath(std::string_view name)
{
    return BuildFolder() / "bin" / name;
}
