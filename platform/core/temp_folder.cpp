#include "platform/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace plat {

TempFolder::TempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "morninghouse-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path_ = templ;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace plat
