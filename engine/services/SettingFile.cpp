/*
 * Resolves the file name given in a setting and reads that file under a size limit, handing over
 * the text only on success.
 */
#include "engine/services/SettingFile.h"

#include <fstream>

#include "engine/core/Application.h"

namespace engine {

std::string SettingFile::Path(const std::string& file) {
    if (!file.empty() && file.front() == '/') return file;
    return Application::contentPath() + "/../" + file;
}

bool SettingFile::Read(const std::string& path, size_t cap, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // Room for one byte over the cap reveals an oversize file: with a cap of 4, a 9-byte file
    // yields 5 bytes and is refused.
    std::string text(cap + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > cap) {
        error = path + " is larger than " + std::to_string(cap) + " bytes";
        return false;
    }
    out = std::move(text);
    return true;
}

}  // namespace engine
