/*
 * Moves RGBA pictures between memory and PNG files through libpng's simplified API, with both
 * directions fixed to four bytes a pixel so that what one writes the other can read.
 */
#include "platform/desktop/png_image.h"

#include <png.h>

#include <cstring>

namespace plat::desktop {

uint32_t Image::pixel(int x, int y) const {
    // The cast comes before the multiplication so that a large picture is indexed in size_t, not
    // int. Coordinates are not checked; the caller keeps them inside the picture.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

std::string writePng(const std::filesystem::path& file, const Image& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr)) return "";
    std::string error = png.message;
    png_image_free(&png);
    return error.empty() ? "cannot write " + file.string() : error;
}

std::optional<Image> readPng(const std::filesystem::path& file) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    // Set before PNG_IMAGE_SIZE, which works out the buffer's size from the format.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace plat::desktop
