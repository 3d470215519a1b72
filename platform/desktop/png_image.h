// RGBA pictures to and from PNG files (the window's screenshots).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::desktop {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;           // rows top to bottom, 4 bytes a pixel
    uint32_t pixel(int x, int y) const;  // 0xRRGGBB
};

// Empty on success, else what went wrong.
std::string writePng(const std::filesystem::path& file, const Image& image);
std::optional<Image> readPng(const std::filesystem::path& file);

}  // namespace plat::desktop
